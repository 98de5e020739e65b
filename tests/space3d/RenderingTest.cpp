/*
 * Renders small scenes and compares pixels, areas and picks with values worked out by hand. The
 * usual view is 100 by 80 pixels with its middle at 50, 40, and a unit of length at the distance d
 * covers 40 / d pixels, so one unit is one pixel at the stage's distance of 40. Picks answer for
 * the view that was last drawn, so a test has to render before it expects a hit.
 */
#include <random>

#include "tests/space3d/SceneTest.h"

namespace {

using RenderingTest = SceneTest;

// Level 0.5 gives 128 and so 0x808080. The level must stay within 0 and 1, or the channels run
// into one another.
Color Grey(double level) {
    return 0x010101 * static_cast<Color>(std::lround(255 * level));
}

// From a surface towards the flood light.
const double kLightLength = std::hypot(0.18, 0.8, 0.22);
const Triple kToLight = {-0.18 / kLightLength, 0.8 / kLightLength, -0.22 / kLightLength};

TEST_F(RenderingTest, OnlyTheControlsRectangleIsDrawnAndOnlyARedrawFollowsIt) {
    Show(Colored(Square(10), "1 0 0"), {5, 5, kStage});
    space.Call("Update");
    EXPECT_EQ(Area(window.Pixels(), kBlack), 160 * 120);
    EXPECT_EQ(Extent(Render(), kRed), (Rect{45, 25, 20, 20}));
    EXPECT_EQ(Extent(window.Pixels(), kSky), kBounds);

    // The field of view spans the shorter side, which is now the width.
    space.SetBounds({3, 7, 40, 110});
    window.Fill(kBlack);
    space.Set("SkyColor", kGreen);
    // Update draws into the rectangle known from the last redraw, so the new bounds do not count
    // yet.
    space.Call("Update");
    EXPECT_EQ(Extent(window.Pixels(), kGreen), kBounds);
    window.Fill(kBlack);
    Show(Colored(Square(10), "0 0 1"), {-20, 0, kStage});
    EXPECT_EQ(Extent(Render(), kBlue), (Rect{5, 50, 10, 10}));
    EXPECT_EQ(Extent(window.Pixels(), kGreen), space.Bounds());

    for (const Rect& bounds : {Rect{5, 5, 0, 9}, {5, 5, 9, 0}, {5, 5, -9, -9}, {5, 5, 7, 3}}) {
        window.Fill(kBlack);
        space.SetBounds(bounds);
        space.Redraw();
        EXPECT_EQ(160 * 120 - Area(window.Pixels(), kBlack), bounds.width == 7 ? 21 : 0);
    }
}

TEST_F(RenderingTest, AnObjectIsScaledThenTurnedThenMoved) {
    const Object object = Show(Colored("Polygon ( 4  0 0 0  4 0 0  4 1 0  0 1 0 )", "1 0 0"), {10, 0, kStage});
    object.Set("Scale", 5.0);
    object.Call("Roll", kPi / 2);
    // Scaled to 20 by 5 and turned upright about its own corner, it reaches 5 to the left and 20
    // up from 10, 0.
    EXPECT_EQ(Extent(Render(), kRed), (Rect{55, 20, 5, 20}));
    object.Call("Yaw", kPi);
    EXPECT_EQ(DrawnArea(Render()), 0) << "its back is turned";
}

TEST_F(RenderingTest, TheViewFollowsTheCameraAndTheBackgroundItsPosition) {
    const Object background = NewModel("Translate ( 0 0 80 ) Rotate ( Y 3.14159265 ) " + Colored(Square(20), "0 1 0"));
    space.Set("Background", background);
    space.Set("AmbientLight", 0);
    Show(Square(5));
    const Object camera = space.Get<Object>("Camera");
    MoveTo(camera, {10, 0, -20});
    // The square is now 20 away and 10 to the left, hence twice as large with its centre 20 pixels
    // left of the middle. Its face is turned from the flood light, which leaves it black without
    // ambient light.
    EXPECT_EQ(Extent(Render(), kBlack), (Rect{20, 30, 20, 20}));
    camera.Call("Roll", kPi / 2);
    EXPECT_EQ(Extent(Render(), kBlack), (Rect{40, 50, 20, 20}));
    EXPECT_TRUE(IsAt(PositionOf(background), {10, 0, -20}));

    // The new camera looks along +z, at the Background, which needs no light.
    space.Set("Camera", Object());
    space.Set("DebugCube", true);
    // At the distance 80 the half width of 20 shows as 10 pixels. A field of view of 53 doubles
    // that, for tan(26.5 degrees) is about a half.
    EXPECT_EQ(Extent(Render(), kGreen), (Rect{40, 30, 20, 20}));
    EXPECT_EQ(FindObject(50, 40), background);
    EXPECT_FALSE(space.Get<bool>("DebugCube"));
    space.Set("FieldOfView", 53);
    EXPECT_EQ(Extent(Render(), kGreen), (Rect{30, 20, 40, 40}));
}

TEST_F(RenderingTest, SurfacesThatCrossMeetOnTheirCommonLine) {
    Show(Colored(Square(20), "1 0 0"));
    // Yawed by -0.5, the green square comes nearer to the right of x = 4 and recedes to the left
    // of it.
    Show(Colored(Square(15), "0 1 0"), {4, 0, kStage}).Call("Yaw", -0.5);
    Show(Colored(Square(20), "0 0 1"));
    const Image image = Render();
    EXPECT_EQ(OnStage(image, 3, 0), kRed);
    EXPECT_EQ(OnStage(image, 4, 0), kGreen);
    EXPECT_EQ(Area(image, kBlue), 0) << "of two surfaces in one plane the first is seen";
}

TEST_F(RenderingTest, AFloorThatReachesBehindTheCameraIsCutAtHitherAndYon) {
    // At the distance d it is seen 400 / d rows below the middle.
    Show(Colored(Square(1e6), "1 0 0"), {0, -10, 0}).Call("Pitch", -kPi / 2);
    space.Set("Yon", 100);
    EXPECT_EQ(Extent(Render(), kRed), (Rect{0, 44, 100, 36}));
    space.Set("Hither", 20);
    space.Set("Yon", 50);
    // Yon 50 lies 8 rows and Hither 20 lies 20 rows below the middle, which leaves the rows 48 to
    // 59.
    EXPECT_EQ(Extent(Render(), kRed), (Rect{0, 48, 100, 12}));
    EXPECT_EQ(Area(Render(), kRed), 1200);
    space.Set("Yon", -10);
    EXPECT_EQ(DrawnArea(Render()), 0);
}

// Through glass, a pixel that is missed or drawn twice has another colour.
TEST_F(RenderingTest, TrianglesThatShareSidesCoverEachPixelOnce) {
    std::mt19937 random;
    for (const double jitter : {0.0, 0.5, 0.013}) {
        std::ostringstream grid;
        grid << "TriGrid ( 25 25";
        for (int i = 0; i < 25 * 25; ++i) {
            // Without jitter each corner lies exactly on a pixel centre, which several triangles
            // then claim; jitter 0.5 puts corners on pixel centres and borders.
            grid << ' ' << i % 25 * 5 - 59.5 + random() % 4 * jitter << ' ' << i / 25 * 5 - 59.5 + random() % 4 * jitter
                 << " 0";
        }
        ShowAlone(Colored(grid.str() + ")", "0 0 0", "TransparencyColor ( 0.2 0.2 0.2 )"));
        EXPECT_EQ(Area(Render(), 0xA0A0CC), 100 * 80) << jitter;
    }
}

TEST_F(RenderingTest, AFaceIsLitByAmbientAndFloodLight) {
    const auto floorWith = [&](const std::string& attributes) {
        const Object floor = ShowAlone(Colored(Square(50), "0.5 0.5 0.5", attributes));
        MoveTo(floor, {0, -20, kStage});
        floor.Call("Pitch", -kPi / 2);
        floor.Set("Scale", 2.0);
        return Render().At(50, 60);
    };
    Render();
    space.Set("AmbientLight", 30);
    space.Set("FloodLight", 90);
    EXPECT_TRUE(IsAbout(floorWith(""), Grey(0.5 * (0.3 + 0.9 * kToLight[1]))));
    EXPECT_TRUE(IsAbout(floorWith("AmbientCoefficient ( 0.5 )"), Grey(0.5 * (0.15 + 0.9 * kToLight[1]))));
    // The given normal is brought to unit length first, so 3 counts as 1. Where it points away
    // from the light, as in the next case, the flood part is 0 and not negative.
    EXPECT_TRUE(IsAbout(floorWith("Normal ( -3 0 0 )"), Grey(0.5 * (0.3 - 0.9 * kToLight[0]))));
    EXPECT_TRUE(IsAbout(floorWith("Normal ( 3 0 0 )"), Grey(0.5 * 0.3)));
}

TEST_F(RenderingTest, NormalsSurviveStretchingAndHighlightsFollowPhong) {
    space.Set("AmbientLight", 0);
    space.Set("FloodLight", 100);
    // Stretching y halves the y of the normal, which becomes (0, 0.8, 0.6).
    const std::string attributes = "Normal ( 0 1.6 0.6 ) SpecularColor ( 1 0 0 ) SpecularControl ( 2 )";
    // Green comes from the diffuse light alone and red from the highlight alone, so one pixel
    // shows both. Alignment is the z of the light's mirrored direction, towards the camera, and is
    // squared for SpecularControl 2: about 0.95 red and 0.60 green.
    Show("Scale ( 1 2 1 ) " + Colored(Square(1), "0 1 0", attributes));
    const double incidence = 0.8 * kToLight[1] + 0.6 * kToLight[2];
    const double alignment = 2 * incidence * 0.6 - kToLight[2];
    EXPECT_TRUE(IsAbout(RenderCentre(), (Grey(alignment * alignment) & kRed) | (Grey(incidence) & kGreen), 5));
}

TEST_F(RenderingTest, ColorsAndTexturesAreInterpolatedWithPerspective) {
    // Both walls run from the distance 20 to 60, and their middles lie straight ahead.
    Show(ModelFile("receding"), {0, 0, 0});
    const Image image = Render();
    EXPECT_EQ(OnStage(image, -1, 2), kRed);
    EXPECT_EQ(OnStage(image, 0, 2), kBlue);
    for (const int x : {-20, 0, 5}) {
        // The wall runs from x -20 at the distance 20 to x 20 at 60. Setting x = slope * distance
        // gives this share of the way; at pixel -20 it is 0.17, where even steps across the screen
        // would give 0.38.
        const double slope = (x + 0.5) / 40, along = (20 + 20 * slope) / (40 - 40 * slope);
        EXPECT_TRUE(IsAbout(OnStage(image, x, -3), Grey(along))) << x;
    }
}

TEST_F(RenderingTest, GlassIsBlendedFromFarToNearInAnyOrder) {
    const std::string half = "TransparencyColor ( 0.5 0.5 0.5 )";
    Show(Colored(Square(9), "1 0 0", half), {0, 0, -20});
    Show(Colored(Square(9), "0 1 0", half), {0, 0, -30});
    Show(Colored(Square(9), "1 1 1", half), {0, 0, -50});
    Show(Colored(Square(9), "0 0 1"));
    // Blue under half green is 0x008080, and half red over that 0x804040. The white pane lies
    // behind the opaque blue and must not count.
    EXPECT_TRUE(IsAbout(RenderCentre(), 0x804040));
}

TEST_F(RenderingTest, FogRunsFromItsStartOrHitherToYon) {
    Show(Colored(Square(5), "0 0 0"));
    space.Set("Yon", 110);
    space.Set("Hither", 30);
    EXPECT_EQ(RenderCentre(), kBlack);
    space.Set("SkyColor", kWhite);
    space.Set("FogVisible", true);
    // Fog starts at the larger of FogStart and Hither. For 2 that is 30, so at the distance 40 it
    // has run 10 of the 80 to Yon; the starts 45 and 200 lie behind the square.
    for (const auto& [start, level] : {std::pair{2, 10.0 / 80}, {35, 5.0 / 75}, {45, 0}, {200, 0}}) {
        space.Set("FogStart", start);
        EXPECT_TRUE(IsAbout(RenderCentre(), Grey(level))) << start;
    }
}

TEST_F(RenderingTest, AWireFrameShowsTheEdgesOfFrontFaces) {
    space.Set("Wireframe", true);
    const Object square = Show(Colored(Square(10.5), "1 0 0"));
    EXPECT_EQ(Extent(Render(), kRed), (Rect{39, 29, 22, 22}));
    // Each side covers 22 pixels and shares its corners with the next: 88 - 4 = 84. A diagonal
    // would add more.
    EXPECT_EQ(DrawnArea(Render()), 4 * 21);

    // Only its far edge is in view, and where it is cut off there is no edge.
    MoveTo(square, {0, -10.5, 0});
    square.Set("Scale", 40 / 10.5);
    square.Call("Pitch", -kPi / 2);
    space.Set("Hither", 39);
    EXPECT_EQ(Extent(Render(), kRed).height, 1);
    square.Call("Pitch", kPi);
    EXPECT_EQ(DrawnArea(Render()), 0);

    ShowAlone(Square(10));
    space.Set("Wireframe", false);
    EXPECT_EQ(DrawnArea(Render()), 400);
}

TEST_F(RenderingTest, APickFindsTheObjectThatIsDrawnAtEveryPixel) {
    // Each object has a colour of its own, so the image itself tells which object a pick must
    // return. The picture's white cells are see-through and belong to what lies behind.
    std::map<Color, Object> objects = {{kSky, Object()}};
    objects[kRed] = Show(Colored("Ellipsoid ( 15 0 0  0 15 0  0 0 15  0 0 0 )", "1 0 0"), {-9, 3, kStage});
    objects[kGreen] = Show(Colored("Cylinder ( 30 9 -50  0 9 0  9 0 9  0 0 0 )", "0 1 0"), {-7, -7, -15});
    objects[kBlue] = Show(Colored(Square(500), "0 0 1"), {0, -9, 0});
    objects[kBlue].Call("Pitch", -kPi / 2);
    objects[kBlack] = Show(host.New("Object3D"), {20, 10, -30});
    objects[kBlack].Call("AddShapePicture",
                         NewPicture(Image::Generate(3, 3, [](int x, int y) { return (x + y) % 2 * kWhite; })), 7.0);
    space.Set("Hither", 13);
    space.Set("Yon", 90);
    EXPECT_FALSE(FindObject(40, 40)) << "there is no view yet";

    const Image image = Render();
    for (const auto& [color, object] : objects) EXPECT_GT(Area(image, color), 50);
    for (int y = 0; y < image.height; ++y) {
        // The start shifts from row to row, so that a third of the pixels still takes in each
        // column.
        for (int x = y % 3; x < image.width; x += 3)
            ASSERT_EQ(FindObject(x, y), objects.at(image.At(x, y))) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{-1, 70}, {100, 70}, {50, 80}}) EXPECT_FALSE(FindObject(x, y));
}

TEST_F(RenderingTest, APickedPointIsWhereTheRayThroughThePixelHits) {
    Show(Square(100), {0, -10, 0}).Call("Pitch", -kPi / 2);
    MoveTo(space.Get<Object>("Camera"), {1, 2, 3});
    Render();
    // The floor lies 12 below the camera, and the centre of pixel 70, 60 is 20.5 right of and
    // below the middle; the ray drops 20.5 / 40 per unit and lands 23.4 ahead, 12 to the right.
    // Row 20 is above the horizon.
    const double distance = 12 * 40 / 20.5;
    EXPECT_TRUE(IsAt(FindPoint(70, 60), {1 + 20.5 / 40 * distance, -10, 3 - distance}, 0.005));
    EXPECT_FALSE(FindPoint(70, 20));
}

}  // namespace
