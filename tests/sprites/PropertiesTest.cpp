/*
 * Drives the properties and methods of Sprite and SpriteSurface by name and checks what comes
 * back. Each test uses the surface, window and host that SurfaceTest supplies. Some results are
 * read back as properties, others as pixels of a drawn frame, where stacking and attachment show.
 */
#include "tests/sprites/SurfaceTest.h"

namespace {

using PropertiesTest = SurfaceTest;

TEST_F(PropertiesTest, TheClassIsRegisteredBeforeTheControlAndBothStartWithTheirDefaults) {
    EXPECT_EQ(host.RegisteredNames(), (std::vector<std::string>{"Sprite", "SpriteSurface"}));
    const Object sprite = host.New("Sprite");
    for (const char* name : {"X", "Y", "ScreenX", "ScreenY", "Priority", "Group"})
        EXPECT_EQ(sprite.Get<int32_t>(name), 0);
    for (const char* name : {"FrameSpeed", "ScrollX", "ScrollY"}) EXPECT_EQ(surface.Get<int32_t>(name), 0);
    EXPECT_EQ(surface.Get<int32_t>("Depth"), 8);
    EXPECT_TRUE(surface.Get<bool>("ClickToStop"));
    // Written under one name and read under the other, since both stand for a single value.
    surface.Set("ClickToClose", false);
    EXPECT_FALSE(surface.Get<bool>("ClickToStop"));
}

TEST_F(PropertiesTest, DepthIsRoundedUp) {
    // The next of 0, 8, 16 and 32 is taken: 9 gives 16, while -5 ends at 0 and 1000 at 32.
    for (const auto& [wanted, depth] :
         {std::pair{-5, 0}, {1, 8}, {0, 0}, {8, 8}, {9, 16}, {16, 16}, {17, 32}, {1000, 32}}) {
        surface.Set("Depth", wanted);
        EXPECT_EQ(surface.Get<int32_t>("Depth"), depth) << wanted;
    }
}

TEST_F(PropertiesTest, BoundsGoThroughTheHostAndASizeBelowOneIsIgnored) {
    surface.Set("SurfaceLeft", -4);
    surface.Set("SurfaceTop", 0);
    surface.Set("SurfaceWidth", 0);
    surface.Set("SurfaceHeight", 1);
    EXPECT_EQ(surface.Bounds(), (Rect{-4, 0, kBounds.width, 1}));
    surface.SetBounds({-1, 2, 30, 40});
    EXPECT_EQ((Rect{surface.Get<int32_t>("SurfaceLeft"), surface.Get<int32_t>("SurfaceTop"),
                    surface.Get<int32_t>("SurfaceWidth"), surface.Get<int32_t>("SurfaceHeight")}),
              surface.Bounds());
}

TEST_F(PropertiesTest, ScreenCoordinatesFollowTheScrollPositionWhileAttached) {
    surface.Call("Scroll", 100, 50);
    const Object sprite = NewSprite({}, 0, 70);
    sprite.Set("ScreenX", 10);
    // ScreenX 10 plus the scroll of 100 gives 110, and ScreenY is 70 - 50. Once closed, the sprite
    // has no scroll to subtract.
    EXPECT_EQ(sprite.Get<int32_t>("X"), 110);
    EXPECT_EQ(sprite.Get<int32_t>("ScreenY"), 20);
    sprite.Call("Close");
    EXPECT_EQ(sprite.Get<int32_t>("ScreenX"), 110);
}

TEST_F(PropertiesTest, ANewSpriteGoesOnTop) {
    const Object first = NewSprite(Square(4, kRed), 0, 0);
    EXPECT_EQ(first.Get<int32_t>("Priority"), 0);
    first.Set("Priority", 9);
    EXPECT_EQ(NewSprite({}, 0, 0).Get<int32_t>("Priority"), 10);
    // No number lies above INT32_MAX, yet the next sprite must still cover this one, so the pixel
    // is checked and not the priority.
    first.Set("Priority", INT32_MAX);
    NewSprite(Square(4, kBlue), 0, 0);
    EXPECT_EQ(Frame().At(0, 0), kBlue);
}

TEST_F(PropertiesTest, ASpriteBelongsToOneSurfaceAndLosesItsImageWhenClosed) {
    const Control other(window, "SpriteSurface", {0, 200, 20, 20});
    const Object sprite = NewSprite(Square(4, kRed), 0, 0);
    surface.Call("Attach", sprite);
    surface.Call("Attach", Object());
    EXPECT_EQ(Frame().At(0, 0), kRed);

    other.Call("Attach", sprite);
    other.Call("Update");
    EXPECT_EQ(Frame().At(0, 0), kBlack);
    EXPECT_EQ(other.Pixels().At(0, 0), kRed);

    // Closing a surface takes the image from its sprite, but a closed sprite can be attached again
    // and given a new one.
    other.Close();
    EXPECT_FALSE(sprite.Get<Object>("Image"));
    sprite.Call("Close");
    surface.Call("Attach", sprite);
    sprite.Set("Image", Square(4, kBlue));
    EXPECT_EQ(Frame().At(0, 0), kBlue);
}

}  // namespace
