// After each frame the control shows what a plain painter would: backdrop, tiles, then every sprite in list order.

#include <random>

#include "tests/sprites/SurfaceTest.h"

namespace {

constexpr int kTileSize = 64;

int64_t Wrapped(int64_t value, int64_t size) {
    // The % of C++ keeps the sign of the value, hence the second step: for -1 and 64 it gives -1 +
    // 64 = 63. The size must be above zero.
    return (value % size + size) % size;
}

// A bar in each tile, whose place and colour tell the tiles apart.
Rect BarOf(int64_t column, int64_t row) {
    // A bar stays inside its tile: its left edge is at most 39, and 39 + 24 = 63; its top is at
    // most 59, and 59 + 4 = 63.
    return {int(Wrapped(column * 7, 40)), int(Wrapped(row * 11, 60)), 24, 4};
}

Color BarColor(int64_t column, int64_t row) {
    return 0x330000 * Wrapped(column, 6) + 0x33 * Wrapped(row, 6) + 0x6600;
}

struct Setting {
    int depth;
    int32_t start;  // Where in the world the play begins, on both axes.
};

class RandomPlayTest : public SurfaceTest, public testing::WithParamInterface<Setting> {
protected:
    struct Art {
        Image image;
        Object picture;
    };

    // Mirrors an attached sprite. The art pointer goes into arts, which must not grow once play
    // has begun, or it would dangle.
    struct Actor {
        Object sprite;
        const Art* art;
        int32_t priority;
    };

    RandomPlayTest() {
        for (const int size : {1, 9, 31, 40, 70, 150}) {
            // About a quarter of the pixels are white, which PaintPlainly leaves out of sprites as
            // transparent.
            const auto speckle = [&](int, int) { return Random(0, 3) == 0 ? kWhite : CubeColor(); };
            const Image image = Image::Generate(size, Random(1, 80), speckle);
            arts.push_back({image, NewPicture(image)});
        }
        arts.push_back({});
        surface.Set("Depth", GetParam().depth);
        surface.Set("ScrollX", GetParam().start);
        surface.Set("ScrollY", GetParam().start);
        surface.On("PaintTile", [](Object graphics, int32_t column, int32_t row) {
            const Rect bar = BarOf(column, row);
            DrawImage(DcOf(graphics), Image(bar.width, bar.height, BarColor(column, row)), bar.left, bar.top);
        });
        surface.Open();
    }

    // Both ends are included: Random(-9, 9) takes a remainder by 19, so 0 to 18, and adds -9. The
    // high end must not be below the low one.
    int Random(int low, int high) { return low + random() % (high - low + 1); }
    Color CubeColor() { return 0x33 * (Random(0, 5) << 16 | Random(0, 5) << 8 | Random(0, 5)); }
    const Art& AnyArt() { return arts[Random(0, arts.size() - 1)]; }
    int32_t Stride() { return Random(0, 5) == 0 ? Random(-700, 700) : Random(-70, 70); }

    void Place(const Object& sprite) {
        sprite.Set("ScreenX", Random(-80, surface.Bounds().width + 10));
        sprite.Set("ScreenY", Random(-80, surface.Bounds().height + 10));
    }

    void AddActor() {
        const Art& art = AnyArt();
        const Object sprite = host.New("Sprite");
        sprite.Set("Image", art.picture);
        sprite.Set("Priority", Random(0, 3));
        surface.Call("Attach", sprite);
        Place(sprite);
        // Read back after Attach, so that the list is sorted by the priority the sprite ended up
        // with.
        actors.push_back({sprite, &art, sprite.Get<int32_t>("Priority")});
        std::ranges::stable_sort(actors, {}, &Actor::priority);
    }

    void ChangeActor(std::vector<Actor>::iterator actor) {
        // Copied first, because the erase below destroys the actor and a sort may move another
        // into its place.
        const Object sprite = actor->sprite;
        switch (Random(0, 5)) {
            case 0: return sprite.Set("Image", (actor->art = &AnyArt())->picture);
            case 1:
                sprite.Set("Priority", actor->priority = Random(0, 3));
                // The stable sort decides the place among equals by where the sprite came from:
                // raised from 0 to 1 it goes below the other 1s, lowered from 3 to 1 it goes above
                // them.
                std::ranges::stable_sort(actors, {}, &Actor::priority);
                return;
            case 2: actors.erase(actor); return sprite.Call("Close");
            case 3: return Place(sprite);
            default: return sprite.Set("ScreenX", sprite.Get<int32_t>("ScreenX") + Random(-9, 9));
        }
    }

    void ChangeSurface() {
        switch (Random(0, 7)) {
            case 0: return surface.Set("Backdrop", (backdrop = &AnyArt())->picture);
            case 1: return surface.SetBounds({Random(0, 30), Random(0, 30), Random(1, 300), Random(1, 270)});
            case 2: return surface.Set("SurfaceLeft", Random(0, 30));
            // Added in 64 bits and then cut to 32, so that near INT32_MAX the position wraps to a
            // negative one instead of overflowing.
            case 3: return surface.Set("ScrollX", int32_t(surface.Get<int32_t>("ScrollX") + int64_t{Stride()}));
            case 4: return surface.Set("ScrollY", int32_t(surface.Get<int32_t>("ScrollY") + int64_t{Stride()}));
            case 5: return surface.Redraw();
            default: return surface.Call("Scroll", Stride(), Random(-1, 1) * Stride());
        }
    }

    void Change() {
        const int choice = Random(0, 9);
        if (choice == 0) return ChangeSurface();
        // Additions come at 2 in 10 and removals at 7 in 60, so the list tends to grow. An empty
        // one has no actor to pick.
        if (choice < 3 || actors.empty()) return AddActor();
        ChangeActor(actors.begin() + Random(0, actors.size() - 1));
    }

    Color BackgroundAt(int64_t x, int64_t y) const {
        const int inX = Wrapped(x, kTileSize), inY = Wrapped(y, kTileSize);
        // Taking off the remainder first rounds down, also below zero: x = -1 has inX 63 and
        // column -64 / 64 = -1, where -1 / 64 would give 0.
        const int64_t column = (x - inX) / kTileSize, row = (y - inY) / kTileSize;
        const Rect bar = BarOf(column, row);
        if (inX >= bar.left && inX < bar.left + bar.width && inY >= bar.top && inY < bar.top + bar.height) {
            return BarColor(column, row);
        }
        if (!backdrop || !backdrop->picture) return kBlack;
        // The backdrop repeats from the origin of the world, not from the control's corner, so it
        // moves with the scroll.
        return backdrop->image.At(Wrapped(x, backdrop->image.width), Wrapped(y, backdrop->image.height));
    }

    Image PaintPlainly() const {
        // Positions come from the control and are widened, so that left + x can pass INT32_MAX.
        // Pictures and order come from the test's own list.
        const int64_t left = surface.Get<int32_t>("ScrollX"), top = surface.Get<int32_t>("ScrollY");
        Image frame = Image::Generate(surface.Bounds().width, surface.Bounds().height,
                                      [&](int x, int y) { return BackgroundAt(left + x, top + y); });
        for (const Actor& actor : actors) {
            const Image& image = actor.art->image;
            const int64_t cornerX = actor.sprite.Get<int32_t>("X") - left;
            const int64_t cornerY = actor.sprite.Get<int32_t>("Y") - top;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    const int64_t toX = cornerX + x, toY = cornerY + y;
                    const bool visible = toX >= 0 && toX < frame.width && toY >= 0 && toY < frame.height;
                    if (visible && image.At(x, y) != kWhite) frame.At(toX, toY) = image.At(x, y);
                }
            }
        }
        if (GetParam().depth == 16) {
            // Keeps five bits of each channel and repeats their top three below: 0xCC becomes 0xC8
            // | 0x06 = 0xCE.
            for (Color& color : frame.pixels) color = (color & 0xF8F8F8) | (color >> 5 & 0x070707);
        }
        return frame;
    }

    std::mt19937 random{uint32_t(GetParam().depth + 1)};
    std::vector<Art> arts;  // The last has no picture.
    std::vector<Actor> actors;
    const Art* backdrop = nullptr;
};

TEST_P(RandomPlayTest, EveryFrameEqualsOnePaintedFromScratch) {
    // Some changes come between frames, and some from inside one.
    surface.On("NextFrame", [&] { Change(); });
    for (int frame = 0; frame < 400; ++frame) {
        for (int changes = Random(0, 3); changes > 0; --changes) Change();
        // Taken before PaintPlainly runs, since the NextFrame handler can still change the scene
        // during Frame.
        const Image shown = Frame();
        ASSERT_TRUE(shown == PaintPlainly()) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, RandomPlayTest,
                         testing::Values(Setting{8, 0}, Setting{16, -100'001}, Setting{32, 77},
                                         Setting{0, INT32_MAX - 100}));

}  // namespace
