// Flickard beside SDL2's software surfaces, which repaint everything. Prints rows of a Markdown table:
// workload, our time, the peer's time, their ratio, the target.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "bench/Timing.h"
#include "devhost/Control.h"
#include "devhost/Picture.h"

using namespace devhost;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSpriteCount = 500;
constexpr int kSpriteSize = 32;
constexpr int kPictureCount = 8;
constexpr int kFramesPerRound = 100;
constexpr int kRounds = 15;

Image Backdrop() {
    return Image::Generate(kWidth, kHeight, [](int x, int y) { return (x ^ y) & 0x7F7F7F; });
}

Image Ball(int number) {
    constexpr double kRadius = kSpriteSize / 2;
    return Image::Generate(kSpriteSize, kSpriteSize, [number](int x, int y) -> Color {
        const bool inside = std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius) <= kRadius;
        // The largest channels of a ball are 7 * 30 = 210 and 31 * 7 = 217, so no pixel inside is
        // white. SdlScene makes white the transparent colour, and a white pixel inside would be a
        // hole.
        return inside ? number * 30 << 16 | x * 7 << 8 | y * 7 : kWhite;
    });
}

// The sprites' positions. Every flock moves in the same way.
struct Flock {
    struct Axis {
        int32_t position;
        int32_t speed;

        // Turns round before a step that would leave the range from 0 to length - 32, then takes
        // the step the other way. With a length of 640, a sprite at 607 with speed 3 would pass
        // 608, so it goes to 604.
        void Move(int length) {
            if (position + speed < 0 || position + speed > length - kSpriteSize) speed = -speed;
            position += speed;
        }
    };

    Flock() {
        // The generator keeps its default seed, so each Flock starts with the same positions and
        // speeds. With differing seeds the scenes' pictures could not be compared.
        std::mt19937 random;
        const auto anyAxis = [&](int length) {
            // The speed is -3, -1, 1 or 3 and never 0, so a moving frame changes both coordinates
            // of each sprite.
            return Axis{int32_t(random() % (length - kSpriteSize)), int32_t(random() % 4) * 2 - 3};
        };
        for (auto& [x, y] : members) {
            x = anyAxis(kWidth);
            y = anyAxis(kHeight);
        }
    }

    void Move() {
        for (auto& [x, y] : members) {
            x.Move(kWidth);
            y.Move(kHeight);
        }
    }

    std::array<std::pair<Axis, Axis>, kSpriteCount> members;
};

class FlickardScene {
public:
    explicit FlickardScene(bool withCollisions) {
        surface.Set("Depth", 32);
        surface.Set("Backdrop", NewPicture(Backdrop()));
        // The handler keeps `this`, so the scene must stay at its address as long as collisions
        // can be reported.
        if (withCollisions) surface.On("Collision", [this](Object, Object) { ++collisionCount; });
        surface.Open();

        std::vector<Object> pictures;
        for (int i = 0; i < kPictureCount; ++i) pictures.push_back(NewPicture(Ball(i)));
        for (int i = 0; i < kSpriteCount; ++i) {
            sprites.push_back(surface.Call<Object>("NewSprite", pictures[i % kPictureCount], 0, 0));
            sprites.back().Set("Group", -1);
        }
        // A compiled application does not look its properties up by name in every frame.
        xOffset = sprites[0].GetClass().FindProperty("X").fieldOffset;
        // The offsets of the first sprite are used for all 500, so the sprites must be of one
        // class.
        yOffset = sprites[0].GetClass().FindProperty("Y").fieldOffset;
    }

    // Writes each position straight into the sprite object's memory instead of setting the
    // properties, so X and Y must be 32-bit integer fields at those offsets.
    void MoveAndDraw() {
        flock.Move();
        for (int i = 0; i < kSpriteCount; ++i) {
            auto* memory = reinterpret_cast<std::byte*>(sprites[i].Handle());
            std::memcpy(memory + xOffset, &flock.members[i].first.position, sizeof(int32_t));
            std::memcpy(memory + yOffset, &flock.members[i].second.position, sizeof(int32_t));
        }
        Draw();
    }

    void Draw() const { surface.Call("Update"); }
    Image Pixels() const { return window.Pixels(); }

    int collisionCount = 0;

private:
    Window window{kWidth, kHeight};
    Control surface{window, "SpriteSurface", {0, 0, kWidth, kHeight}};
    std::vector<Object> sprites;
    Flock flock;
    size_t xOffset;
    size_t yOffset;
};

class SdlScene {
public:
    SdlScene() {
        for (int i = 0; i < kPictureCount; ++i) {
            pictures.push_back(NewSurface(Ball(i)));
            SDL_SetColorKey(pictures.back().get(), SDL_TRUE, kWhite);
        }
    }

    // Repaints the whole frame, the backdrop first and then the sprites in index order, so that
    // later ones cover earlier ones. The picture for sprite i must be chosen as in FlickardScene.
    void MoveAndDraw() {
        flock.Move();
        SDL_BlitSurface(backdrop.get(), nullptr, screen.get(), nullptr);
        for (int i = 0; i < kSpriteCount; ++i) {
            // SDL ignores the width and height given here and writes the clipped rectangle back
            // into `place`, so each sprite needs a fresh one.
            SDL_Rect place{flock.members[i].first.position, flock.members[i].second.position, 0, 0};
            SDL_BlitSurface(pictures[i % kPictureCount].get(), nullptr, screen.get(), &place);
        }
    }

    Image Pixels() const {
        const auto* pixels = static_cast<const Color*>(screen->pixels);
        // The mask drops the unused top byte of an XRGB pixel, which could otherwise upset the
        // exact comparison in Compare.
        return Image::Generate(kWidth, kHeight, [&](int x, int y) { return pixels[y * kWidth + x] & kWhite; });
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // Rows of 32-bit pixels need no padding.
    static Surface NewSurface(const Image& image) {
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_XRGB8888),
                        SDL_FreeSurface);
        if (!surface) throw Error(SDL_GetError());
        std::ranges::copy(image.pixels, static_cast<Color*>(surface->pixels));
        return surface;
    }

    Surface screen = NewSurface(Image(kWidth, kHeight));
    Surface backdrop = NewSurface(Backdrop());
    std::vector<Surface> pictures;
    Flock flock;
};

void Compare() {
    Host host;
    host.Load("Flickard");
    FlickardScene plain(false), colliding(true);
    SdlScene sdl;

    double moving = INFINITY, still = INFINITY, withCollisions = INFINITY, peer = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        TimeRound(peer, kFramesPerRound, [&] { sdl.MoveAndDraw(); });
        TimeRound(moving, kFramesPerRound, [&] { plain.MoveAndDraw(); });
        // Still frames leave the flock alone, so after a round the three flocks have each taken
        // 100 steps more and the pictures can be compared pixel for pixel.
        TimeRound(still, kFramesPerRound, [&] { plain.Draw(); });
        TimeRound(withCollisions, kFramesPerRound, [&] { colliding.MoveAndDraw(); });
        if (plain.Pixels() != sdl.Pixels() || colliding.Pixels() != sdl.Pixels()) throw Error("the pictures differ");
    }

    // The count adds up over 15 * 100 = 1,500 frames without being reset, and the integer division
    // rounds the average down.
    const int collisionsPerFrame = colliding.collisionCount / (kRounds * kFramesPerRound);
    PrintRow("500 sprites, all moving", moving, "SDL2", peer, 4.0);
    PrintRow("500 sprites, none moving", still, "SDL2", peer, 0.1);
    PrintRow("500 sprites, " + std::to_string(collisionsPerFrame) + " collisions a frame", withCollisions,
             "ours without collisions", moving, 2.0);
}

}  // namespace

int main() {
    return RunBenchmark("bench_sprites", Compare);
}
