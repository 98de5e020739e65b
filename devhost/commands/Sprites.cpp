// The sprite example: a saucer, steered by the arrow keys, among balloons that bounce off it and off each other, over
// an endless sea of islands.

#include <algorithm>
#include <cmath>

#include "devhost/Control.h"
#include "devhost/Picture.h"
#include "devhost/commands/Commands.h"
#include "devhost/commands/SpriteArt.h"

namespace devhost {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kSavedFrame = 150;

constexpr int32_t kCollidesWithAll = -1;
constexpr double kSaucerSpeed = 4;

// The host's key codes.
enum Key : int32_t { kEscape = 0x35, kLeft = 0x7B, kRight = 0x7C, kDown = 0x7D, kUp = 0x7E };

// Something that flies, in screen coordinates.
struct Body {
    double x;  // Of its centre.
    double y;
    double dx;
    double dy;
    int radius;
    Object sprite = {};
    Object shadow = {};
};

class Game {
public:
    explicit Game(Window& window) : surface(window, "SpriteSurface", {0, 0, kWidth, kHeight}) {
        surface.Set("Depth", 32);
        surface.Set("Backdrop", NewPicture(SeaArt()));
        // Column and row count tiles of 64 pixels in the world, so tile (3, 2) has its corner at
        // (192, 128). The pixels already in the graphics are read first, because the islands are
        // painted over them and the result then replaces the whole tile.
        surface.On("PaintTile", [](Object graphics, int32_t column, int32_t row) {
            Image tile = ReadPixels(DcOf(graphics), {0, 0, kTileSize, kTileSize});
            PaintIslands(tile, column * kTileSize, row * kTileSize);
            DrawImage(DcOf(graphics), tile, 0, 0);
        });
        // The handlers hold `this`, so the game must stay at its address for as long as the
        // surface can raise events.
        surface.On("NextFrame", [this] { Advance(); });
        surface.On("Collision", [this](Object first, Object second) { Bounce(BodyOf(first), BodyOf(second)); });
        surface.Open();

        Launch({kWidth / 2, kHeight / 2, 0, 0, kSaucerRadius}, SaucerArt());
        constexpr Color kColors[] = {0xE63946, 0xFFB703, 0x9B5DE5, 0xFB7A1E, 0xF15BB5, 0x3A6FF7, 0x2EC4A6};
        for (const Color color : kColors) {
            // The saucer is already in the list, so the balloons are numbered 1 to 7. Number 3
            // gets the angle 2.7 and the radius 18 + 15 % 13 = 20. Sine and cosine of the same
            // angle, each times 2, give every balloon a speed of 2 pixels a frame.
            const int number = bodies.size();
            const double angle = 0.9 * number;
            const int radius = 18 + number * 5 % 13;
            Launch({kWidth / 2 + 230 * std::cos(angle), kHeight / 2 + 140 * std::sin(angle), 2 * std::sin(3 * angle),
                    2 * std::cos(3 * angle), radius},
                   BalloonArt(radius, color));
        }
    }

    const Control surface;

private:
    void Launch(Body body, const Image& art) {
        body.sprite = surface.Call<Object>("NewSprite", NewPicture(art), 0, 0);
        body.sprite.Set("Group", kCollidesWithAll);
        body.shadow = surface.Call<Object>("NewSprite", NewPicture(ShadowArt(art)), 0, 0);
        body.shadow.Set("Priority", -1);
        bodies.push_back(std::move(body));
    }

    // The sprite must be one that Launch stored in `sprite`: shadows aren't searched, and the
    // result is used without a test for the end.
    Body& BodyOf(const Object& sprite) { return *std::ranges::find(bodies, sprite, &Body::sprite); }
    bool IsDown(Key key) const { return surface.Call<bool>("KeyTest", int32_t{key}); }

    void Advance() {
        if (IsDown(kEscape)) surface.Call("Stop");
        surface.Call("Scroll", 1, 0);
        Body& saucer = bodies.front();
        // A key that is down counts as 1, so opposite keys cancel out: 4 * (1 - 1) = 0. The
        // saucer's speed is set anew in each frame, which replaces whatever a bounce or an edge
        // made of it.
        saucer.dx = kSaucerSpeed * (IsDown(kRight) - IsDown(kLeft));
        saucer.dy = kSaucerSpeed * (IsDown(kDown) - IsDown(kUp));
        for (Body& body : bodies) Move(body);
    }

    static void MoveAlong(double& position, double& speed, double least, double most) {
        // With least = 23, a position of 24 and a speed of -2 would lead to 22, so the speed
        // becomes 2 and the position 26. The clamp catches a reversed step that would still end
        // outside.
        if (position + speed < least || position + speed > most) speed = -speed;
        position = std::clamp(position + speed, least, most);
    }

    static void Move(Body& body) {
        constexpr int kShadowOffset = 14;
        // The limits apply to the centre. The saucer's x stays within 36 and 604, so that its edge
        // just touches the window's.
        MoveAlong(body.x, body.dx, body.radius, kWidth - body.radius);
        MoveAlong(body.y, body.dy, body.radius, kHeight - body.radius);
        for (const auto& [sprite, offset] : {std::pair{body.sprite, 0}, {body.shadow, kShadowOffset}}) {
            sprite.Set("ScreenX", int32_t(body.x) - body.radius + offset);
            sprite.Set("ScreenY", int32_t(body.y) - body.radius + offset);
        }
    }

    // Each leaves straight away from the other, as fast as it came.
    static void Bounce(Body& a, Body& b) {
        // The angle points from b to a, hence the sign of -1 for b. With a at (100, 50) and b at
        // (60, 50) it is 0: a leaves to the right and b to the left. Each speed must be taken
        // before its dx and dy are overwritten.
        const double angle = std::atan2(a.y - b.y, a.x - b.x);
        for (const auto& [body, sign] : {std::pair{&a, 1}, {&b, -1}}) {
            const double speed = sign * std::hypot(body->dx, body->dy);
            body->dx = speed * std::cos(angle);
            body->dy = speed * std::sin(angle);
        }
    }

    std::vector<Body> bodies;  // The saucer comes first.
};

void SaveFrame(const std::string& path) {
    Window window(kWidth, kHeight);
    const Game game(window);
    for (int frame = 0; frame < kSavedFrame; ++frame) game.surface.Call("Update");
    SavePng(window.Pixels(), path);
}

void Play() {
    if (!Window::kCanBeSeen) throw Error("only the Windows build has a window to play in; try --out FILE.png");
    Window window(kWidth, kHeight, "Flickard: the arrow keys steer, Escape ends");
    const Game game(window);
    game.surface.Set("FrameSpeed", 1);
    game.surface.Set("ClickToStop", false);
    game.surface.Call("Run");
}

}  // namespace

int SpritesCommand(Arguments arguments) {
    const std::optional<std::string> out = arguments.TakeOption("--out");
    arguments.Finish();

    // Declared here so that it outlives the window and the game, which are gone when SaveFrame or
    // Play returns.
    Host host;
    host.Load("Flickard");
    out ? SaveFrame(*out) : Play();
    return 0;
}

}  // namespace devhost
