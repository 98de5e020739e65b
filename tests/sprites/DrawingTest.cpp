/*
 * Tests what the sprite surface draws, how much of it is copied to the window, and which tiles it
 * asks its PaintTile handler for. There are three ways to look: Frame gives the picture, CopiedBy
 * scribbles over the window and finds what an action overwrote, and RecordTiles with Painted
 * compares the tiles asked for since the last look. The surface is opened in the constructor at
 * its first depth, 8 bits, and tests change Depth where it matters. The last tests watch the
 * pictures that tiles are painted into, which surfaces share.
 */
#include <functional>
#include <set>

#include "tests/sprites/SurfaceTest.h"

namespace {

class DrawingTest : public SurfaceTest {
protected:
    // Must not occur in anything the tests draw, since a pixel of this colour counts as untouched.
    static constexpr Color kScribble = 0x123456;
    using Tiles = std::vector<std::pair<int32_t, int32_t>>;

    DrawingTest() { surface.Open(); }

    // Call it before the painting to be checked; tiles painted earlier are not recorded.
    void RecordTiles() {
        surface.On("PaintTile", [this](Object, int32_t column, int32_t row) { tiles.emplace_back(column, row); });
    }

    // Whether the tiles painted since the last call are these, row by row.
    bool Painted(int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow) {
        Tiles expected;
        for (int32_t row = firstRow; row <= lastRow; ++row) {
            for (int32_t column = firstColumn; column <= lastColumn; ++column) expected.emplace_back(column, row);
        }
        // Compares order and number too, so a tile painted twice fails. The record is emptied
        // whether or not it matches.
        return std::exchange(tiles, {}) == expected;
    }

    // Scribbles over the window, runs `action`, and returns the bounding box of what it has overwritten.
    template <typename Action>
    Rect CopiedBy(Action action) {
        // The fill reaches the window only, not the surface's own buffers, so a pixel gets its
        // picture back only if the action copies it.
        window.Fill(kScribble);
        action();
        const Image pixels = window.Pixels();
        std::set<int> xs, ys;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.At(x, y) != kScribble) xs.insert(x), ys.insert(y);
            }
        }
        if (xs.empty()) return {};
        // The sets are sorted, so their ends are the outermost touched columns and rows, and both
        // ends belong to the box. It is only a bounding box: untouched pixels inside it go
        // unnoticed.
        return {*xs.begin(), *ys.begin(), *xs.rbegin() - *xs.begin() + 1, *ys.rbegin() - *ys.begin() + 1};
    }

    Rect CopiedByFrame() {
        return CopiedBy([&] { surface.Call("Update"); });
    }

    Tiles tiles;
};

TEST_F(DrawingTest, OnlyChangedCellsReachTheWindow) {
    const Object sprite = NewSprite(Square(10, kRed), 150, 20);
    // 65556 cut to 16 bits would be 20, inside the view. Moving this sprite must therefore copy
    // nothing.
    const Object distant = NewSprite(Square(10, kRed), 65536 + 20, 20);
    EXPECT_EQ(CopiedByFrame(), kBounds);
    EXPECT_EQ(CopiedByFrame(), Rect());

    distant.Set("Y", 65536);
    EXPECT_EQ(CopiedByFrame(), Rect());
    sprite.Set("X", 160);
    // The move touches columns 150 to 169. Copying goes by whole cells, and one begins at column
    // 128, so the box starts there.
    EXPECT_EQ(CopiedByFrame(), (Rect{kBounds.left + 128, kBounds.top, kBounds.width - 128, kBounds.height}));
    EXPECT_EQ(CopiedBy([&] { surface.Call("Scroll", 0, 0); }), Rect());
    // Outside a loop, a scroll that really moves shows at once and without Update, and it copies
    // everything.
    EXPECT_EQ(CopiedBy([&] { surface.Call("Scroll", 1, 0); }), kBounds);
}

TEST_F(DrawingTest, RedrawShowsTheLastFrameOrANewOneAndNothingAtDesignTime) {
    const Object sprite = NewSprite(Square(10, kRed), 0, 0);
    const Object above = NewSprite(Square(10, kBlue), 5, 0);
    const Image frame = Frame();
    // Neither change is drawn yet, so Redraw must show the old frame, with the closed sprite still
    // in it.
    sprite.Set("X", 50);
    above.Call("Close");
    EXPECT_EQ(CopiedBy([&] { surface.Redraw(); }), kBounds);
    EXPECT_TRUE(surface.Pixels() == frame);

    // Where the buffers no longer hold the last frame, a new one is drawn.
    const std::function<void()> losses[] = {
        [&] { surface.Set("ScrollX", 30); },
        [&] { surface.Set("SurfaceWidth", 150); },
        [&] { surface.Set("Backdrop", Square(4, kGreen)); },
        [&] { surface.Set("Depth", 16); },
    };
    for (const auto& lose : losses) {
        lose();
        surface.Redraw();
        // The sprite stands at 50 and the scroll of 30 from the first loss stays in force, so it
        // shows at 20 only if a new frame was drawn.
        EXPECT_EQ(surface.Pixels().At(20, 0), kRed) << &lose - losses;
    }

    host.inRuntime = false;
    EXPECT_EQ(CopiedBy([&] { surface.Redraw(); }), Rect());
}

TEST_F(DrawingTest, TilesArePaintedOnceAsTheyComeIntoTheMargin) {
    RecordTiles();
    surface.Redraw();
    EXPECT_TRUE(Painted(-1, 5, -1, 3));
    Frame();
    surface.Call("Scroll", 64, -64);
    // After one whole tile each way, the margin painted at first still covers the view.
    EXPECT_EQ(tiles, Tiles());
    surface.Call("Scroll", 6, 0);
    EXPECT_TRUE(Painted(5, 5, -1, 3));
    // The view now starts at -65, which lies in row -2. Rounding towards zero would give row -1
    // and leave the top line unpainted.
    surface.Call("Scroll", 0, -1);
    EXPECT_TRUE(Painted(0, 6, -2, -2));

    // However far the jump, only its end is painted.
    surface.Call("Scroll", 2'000'000'000, 0);
    // The scroll position is 64 + 6 + 2,000,000,000 = 2,000,000,070, which is in column
    // 31,250,001, and the tiles start one column before it.
    EXPECT_TRUE(Painted(31'250'000, 31'250'006, -2, 2));
}

TEST_F(DrawingTest, ASpriteKeepsTheDepthItsPictureWasCachedAt) {
    constexpr Color kOrange = 0xFA6404;
    Image image(2, 1, kOrange);
    image.At(1, 0) = 0xFAFAFA;
    const Object picture = NewPicture(image);
    surface.Set("Backdrop", Square(3, kGreen));
    const Object sprite = NewSprite(picture, 0, 0);
    // The colour cube's levels are 0x33 apart, so FA, 64 and 04 go to FF, 66 and 00. In the same
    // way FAFAFA becomes white, which is transparent, and the backdrop shows.
    EXPECT_EQ(Frame().At(0, 0), 0xFF6600u);
    EXPECT_EQ(Frame().At(1, 0), kGreen) << "nearly white is white in the colour cube";

    surface.Set("Depth", 32);
    EXPECT_EQ(Frame().At(0, 0), 0xFF6600u);
    // Assigning the picture again caches it at the new depth. There FAFAFA keeps its own value, is
    // no longer white and so turns opaque.
    sprite.Set("Image", picture);
    EXPECT_EQ(Frame().At(0, 0), kOrange);
    EXPECT_EQ(Frame().At(1, 0), 0xFAFAFAu);
}

// At depth 8 white is palette entry 215, not all ones, so masking must not combine palette indexes bit by bit.
TEST_F(DrawingTest, MaskedSpritesKeepTheirColoursAtEveryDepth) {
    Image image(3, 1, kRed);
    image.At(1, 0) = kBlack;
    image.At(2, 0) = kWhite;
    surface.Set("Backdrop", Square(3, kGreen));
    for (const int32_t depth : {8, 16, 32}) {
        surface.Set("Depth", depth);
        // A new sprite for each depth, since one made earlier would keep the depth it was cached
        // at. The fourth pixel read lies beside the picture and must show the backdrop.
        const Object sprite = NewSprite(NewPicture(image), 0, 0);
        const Image shown = Frame();
        EXPECT_EQ((std::vector<Color>{shown.At(0, 0), shown.At(1, 0), shown.At(2, 0), shown.At(3, 0)}),
                  (std::vector<Color>{kRed, kBlack, kGreen, kGreen}))
            << depth;
        sprite.Call("Close");
    }
}

TEST_F(DrawingTest, AssigningTheSamePictureKeepsItAliveAndShowsItsNewPixels) {
    surface.Set("Backdrop", Square(8, kGreen));
    const Object sprite = NewSprite(Square(4, kRed), 0, 0);
    Frame();
    for (const auto& [owner, property] : {std::pair<Object, const char*>{surface, "Backdrop"}, {sprite, "Image"}}) {
        // The object returned by Get is gone after this line, so the bare handle adds no reference
        // of its own. A setter that let go of the old picture before holding the new one would
        // then destroy the very picture it is given.
        const HostObject picture = owner.Get<Object>(property).Handle();
        // Changes the picture behind the surface's back, so the assignment must copy the pixels
        // again although the handle is the same.
        DrawImage(DcOf(Object::Share(picture)), Image(8, 8, kBlue), 0, 0);
        // Past Object::Set, whose own reference would hide the fault.
        const HostFunction setter = owner.GetClass().FindProperty(property).definition.setter;
        reinterpret_cast<void (*)(HostObject, int32_t, HostObject)>(setter)(owner.Handle(), 0, picture);
    }
    EXPECT_TRUE(Frame() == Image(kBounds.width, kBounds.height, kBlue));
}

TEST_F(DrawingTest, WhatHasNoAreaDrawsNothing) {
    // A backdrop is repeated across the surface, so a width of 0 must not be used as a step or a
    // divisor.
    surface.Set("Backdrop", NewPicture(Image(0, 5)));
    NewSprite(NewPicture(Image(5, 0)), 1, 1);
    EXPECT_TRUE(Frame() == Image(kBounds.width, kBounds.height, kBlack));

    NewSprite(Square(9, kRed), -1, -1);
    RecordTiles();
    // One surface has no width and the other a negative height. Everything that could paint is
    // tried on both, with a sprite and a tile handler waiting.
    for (const Rect& bounds : {Rect{5, 5, 0, 50}, Rect{5, 5, 50, -3}}) {
        surface.SetBounds(bounds);
        EXPECT_EQ(CopiedBy([&] { surface.Redraw(), surface.Call("Scroll", 100, 100), surface.Call("Update"); }),
                  Rect());
    }
    EXPECT_EQ(tiles, Tiles());
}

TEST_F(DrawingTest, TheTilePictureOutlivesItsSurfaceAndIsRemadeForAnotherDepth) {
    RecordTiles();
    {
        // This surface makes the first tile picture and is gone when the block ends. The list
        // still has a single entry after the other surface has painted, so that one used the same
        // picture.
        const Control first(window, "SpriteSurface", {0, 200, 64, 64});
        first.On("PaintTile", [](Object, int32_t, int32_t) {});
        first.Open();
        first.Redraw();
    }
    Frame();
    EXPECT_EQ(TilePictures::Depths(), std::vector<int32_t>{8});

    for (const int32_t depth : {16, 32, 0}) {
        surface.Set("Depth", depth);
        Frame();
    }
    // Three changes of depth add only two entries, so one of them found a picture it could use.
    EXPECT_EQ(TilePictures::Depths(), (std::vector<int32_t>{8, 16, 24}));
}

// The picture is in use while PaintTile runs, so every tile whose handler makes another surface paint takes one more
// for the tiles painted meanwhile, and lets it go when it is done: the shared one is kept, and no more are needed.
TEST_F(DrawingTest, TilesPaintedFromInsidePaintTileTakeAnotherPicture) {
    const Control other(window, "SpriteSurface", {0, 200, 1, 1});
    other.On("PaintTile", [](Object, int32_t, int32_t) {});
    other.Open();
    other.Redraw();
    // The first two tiles each make the other surface paint while the shared picture is taken, so
    // each adds one entry to the first. Later handlers nest no more, and the two assignments after
    // the frame must add nothing.
    int nestings = 2;
    surface.On("PaintTile", [&](Object, int32_t, int32_t) {
        if (nestings-- > 0) other.Set("Backdrop", Square(2, kRed));
    });
    Frame();
    surface.Set("Backdrop", Square(2, kGreen));
    other.Set("Backdrop", Square(2, kGreen));
    EXPECT_EQ(TilePictures::Depths(), (std::vector<int32_t>{8, 8, 8}));
}

}  // namespace
