/*
 * Checks how pictures become shapes by showing one at a scale that gives each of its pixels one of
 * the screen's. Seen hands the picture to a new object in an empty scene, renders the control and
 * cuts the picture's area out for comparison. Without a mask, white lets the sky through; with
 * one, the mask's green decides instead.
 */
#include "tests/space3d/SceneTest.h"

namespace {

class PictureTest : public SceneTest {
protected:
    // What is seen of the picture, drawn with one pixel to each of its own.
    Image Seen(const Image& image, const DibFormat& format, const Object& mask = {}) {
        space.Set("Objects", host.New("Group3D"));
        // Pictures are centred on their object, so this moves the top left corner to the stage's
        // origin, which is pixel 50, 40.
        const Object object = Show(host.New("Object3D"), {image.width / 2.0, -image.height / 2.0, kStage});
        object.Call("AddShapePictureWithMask", NewPicture(image, format), mask, 1.0);
        const Image all = Render();
        const Image seen =
            Image::Generate(image.width, image.height, [&](int x, int y) { return all.At(50 + x, 40 + y); });
        EXPECT_EQ(DrawnArea(all), DrawnArea(seen));
        return seen;
    }

    static Image Pattern(int width, int height, std::vector<Color> colors) {
        return Image::Generate(width, height,
                               [&](int x, int y) { return colors[(x * x + 3 * y + x / 3) % colors.size()]; });
    }
};

TEST_F(PictureTest, EveryDepthKeepsItsColorsAndWhiteIsTransparent) {
    for (const DibFormat& format : std::vector<DibFormat>{{.depth = 1},
                                                          {.depth = 4},
                                                          {.depth = 4, .fullPalette = false},
                                                          {.depth = 8},
                                                          {.depth = 8, .fullPalette = false},
                                                          {.depth = 16},
                                                          {.depth = 16, .rgb565 = true},
                                                          {.depth = 24},
                                                          {.depth = 32}}) {
        // 0xFFFFFE must stay opaque, being only nearly white. Sixteen bits cannot tell it from
        // white, so black takes its place there.
        std::vector<Color> colors = {kWhite, kRed, kGreen, kBlue, format.depth == 16 ? kBlack : 0xFFFFFE};
        if (format.depth == 1) colors.resize(2);
        // Rows of a DIB are padded to four bytes: 16 pixels of 4 bits need no padding, 11 do.
        for (const auto& [width, height] : {std::pair{11, 5}, {16, 8}, {1, 2}}) {
            Image expected = Pattern(width, height, colors);
            const Image seen = Seen(expected, format);
            std::ranges::replace(expected.pixels, kWhite, kSky);
            EXPECT_EQ(seen.pixels, expected.pixels) << format.depth << " bits, " << width << " wide";
        }
    }
}

TEST_F(PictureTest, AMasksGreenMakesItTransparentAndBeyondTheMaskItIsOpaque) {
    Image mask(3, 1);
    mask.pixels = {0xFF00FF, 0x00FF00, 0x008000};
    for (const int depth : {4, 24}) {
        const Image seen = Seen(Image(4, 2, kWhite), {}, NewPicture(mask, {.depth = depth}));
        // Green 0x80 of 0xFF lets half the sky through: red goes from 255 towards 200 and ends at
        // 227, or 0xE3. The last column and the second row lie beyond the mask.
        EXPECT_EQ(seen.pixels, (std::vector<Color>{kWhite, kSky, 0xE3E3FF, kWhite, kWhite, kWhite, kWhite, kWhite}));
    }
    EXPECT_EQ(Seen(Image(2, 2, kWhite), {}, NewPicture(Image(0, 0))), Image(2, 2, kWhite));
}

TEST_F(PictureTest, ItIsScaledAboutItsCentreAndNeedsAnArea) {
    const Object object = Show(host.New("Object3D"));
    object.Call("AddShapePicture", Object(), 1.0);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{"RuntimeException"});
    // A picture without pixels adds no shape, so the red one is shape 0 and the green one 1.
    object.Call("AddShapePicture", NewPicture(Image(0, 0)), 1.0);
    object.Call("AddShapePicture", NewPicture(Image(100, 60, kRed)), 0.5);
    object.Call("AddShapePicture", NewPicture(Image(40000, 1, kGreen)), 2.0);
    EXPECT_EQ(Extent(Render(), kRed), (Rect{25, 25, 50, 30}));
    object.Set("Shape", 1);
    EXPECT_EQ(Extent(Render(), kGreen), (Rect{0, 39, 100, 2}));
}

}  // namespace
