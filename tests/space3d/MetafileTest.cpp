/*
 * Feeds 3DMF text to the reader through a control and judges it by the rendered picture, the
 * picked points and the error reports. Many checks count pixels, for a square at the stage's depth
 * covers one pixel per unit of length. Where triangles might overlap or leave gaps, the faces are
 * glass: one layer over the sky gives 0xA0A0CC, two layers something darker. Reports gather until
 * they are taken, so a test that provokes complaints must take them before it looks for the next.
 */
#include <random>

#include "tests/space3d/SceneTest.h"

namespace {

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

class MetafileTest : public SceneTest {
protected:
    // The reader's reason for stopping, given that Prismel has reported it too.
    std::string TakeComplaint() {
        // The first line is the reader's reason. If there is no line break the whole text comes
        // back, so the caller's comparison fails and shows it.
        const std::string reports = TakeReports();
        EXPECT_NE(reports.find("\nQuesa Error: "), std::string::npos) << reports;
        return reports.substr(0, reports.find('\n'));
    }
};

// A model says what it should look like, in comments of the form "# at X Y: RRGGBB" about points of the stage.
TEST_F(MetafileTest, ModelsLookAsTheySay) {
    for (const char* name : {"attributes", "references", "textures", "transforms", "trimesh"}) {
        const std::string text = ModelFile(name);
        ShowAlone(text);
        const Image image = Render();
        size_t at = text.find("# at ");
        // A model without such a comment would otherwise pass with nothing checked.
        ASSERT_NE(at, std::string::npos) << name;
        for (; at != std::string::npos; at = text.find("# at ", at + 1)) {
            int x = 0, y = 0;
            Color color = 0;
            ASSERT_EQ(std::sscanf(&text[at], "# at %d %d: %x", &x, &y, &color), 3);
            EXPECT_TRUE(IsAbout(OnStage(image, x, y), color)) << name << " at " << x << " " << y;
        }
        EXPECT_EQ(TakeReports(), "") << name;
    }
}

TEST_F(MetafileTest, FacesMayBeConcaveAndHaveHoles) {
    // Of glass, so that triangles which overlap show.
    const std::string text = ModelFile("holes");
    ShowAlone("TransparencyColor ( 0.2 0.2 0.2 ) DiffuseColor ( 0 0 0 ) " + text);
    const Image image = Render();
    // The outline of 60 by 40 less what is cut out of it leaves 1700 pixels. The next line shows
    // that no drawn pixel has another colour, as one covered by two triangles would.
    EXPECT_EQ(Area(image, 0xA0A0CC), 60 * 40 - 20 * 10 - 3 * 100 - 200);
    EXPECT_EQ(DrawnArea(image), Area(image, 0xA0A0CC));
    EXPECT_EQ(OnStage(image, -20, -10), kSky);

    space.Set("Wireframe", true);
    // The negative count marks a hole in the face before it. Moved by half a pixel, the corners
    // lie on pixel centres, and the two outlines take 36 and 12 pixels; an edge left from cutting
    // the face into triangles would add to them.
    MoveTo(ShowAlone("Mesh ( 8  0 0 0  9 0 0  9 9 0  0 9 0  3 3 0  6 3 0  6 6 0  3 6 0  1 1  4 0 1 2 3  -4 4 5 6 7 )"),
           {0.5, 0.5, kStage});
    EXPECT_EQ(DrawnArea(Render()), 4 * 9 + 4 * 3);
}

// On a coarse grid many corners lie in line, which is where cutting a face into triangles tends to go wrong.
TEST_F(MetafileTest, AnyPatternOfHolesLeavesTheRightArea) {
    std::mt19937 random;
    for (int round = 0; round < 200; ++round) {
        std::ostringstream points, contours, mesh;
        int holes = 0, area = 70 * 70;
        for (int cell = 0; cell < 36; ++cell) {
            if (random() % 3 != 0) continue;
            // Since % binds tighter than <<, holes are 4 or 8 wide and high. Cells are 10 apart,
            // which keeps the holes from touching each other or the outline at 35.
            const int x = cell % 6 * 10 - 30, y = cell / 6 * 10 - 30, w = 4 << random() % 2, h = 4 << random() % 2;
            for (const auto& [right, up] : {std::pair{0, 0}, {w, 0}, {w, h}, {0, h}}) {
                points << x + right << ' ' << y + up << " 0 ";
            }
            ++holes;
            contours << " -4";
            // Hole n owns the points 4n to 4n + 3, after the four of the outline. The round shifts
            // where its contour starts: in round 1 the first hole reads 5 6 7 4.
            for (int i = 0; i < 4; ++i) contours << ' ' << 4 * holes + (i + round) % 4;
            area -= w * h;
        }
        mesh << "Mesh ( " << 4 + 4 * holes << " -35 -35 0  35 -35 0  35 35 0  -35 35 0 " << points.str() << "1 "
             << holes << " 4 0 1 2 3" << contours.str() << " )";
        ShowAlone(Colored(mesh.str(), "0 0 0", "TransparencyColor ( 0.2 0.2 0.2 )"));
        const Image image = Render();
        ASSERT_EQ(Area(image, 0xA0A0CC), area) << mesh.str();
        ASSERT_EQ(DrawnArea(image), area) << mesh.str();
    }
}

// Where the ray straight ahead meets each solid, whichever hand its axes have.
TEST_F(MetafileTest, SolidsFaceOutwards) {
    // Each number is the height above the stage of the point hit, and nullopt means that the ray
    // must hit nothing. The tube of length 6 along the view is open, so the ray passes down it;
    // with a Top cap it stops at 6, while a Bottom cap shows only its back and is not hit.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"Box ( 4 0 0  0 4 0  0 0 3  -2 -2 0 )", 3},
        {"Box ( 0 4 0  4 0 0  0 0 3  -2 -2 0 )", 3},
        {"Box ( 0 0 -3  0 4 0  4 0 0  -2 -2 5 )", 5},
        {"Box ( 4 0 0  0 0 3  0 4 0  -2 -2 0 )", 3},
        {"Ellipsoid ( 9 0 0  0 9 0  0 0 4  0 0 1 )", 5},
        {"Ellipsoid ( 0 9 0  9 0 0  0 0 4  0 0 1 )", 5},
        {"Cylinder ( 0 8 0  0 0 5  5 0 0  0 -4 0 )", 5},
        {"Cylinder ( 0 0 6  5 0 0  0 5 0  0 0 0 )", std::nullopt},
        {"Container ( Cylinder ( 0 0 6  5 0 0  0 5 0  0 0 0 ) Caps ( Top ) )", 6},
        {"Container ( Cylinder ( 0 0 6  5 0 0  0 5 0  0 0 0 ) Caps ( Bottom ) )", std::nullopt},
        {"Container ( Cylinder ( 0 0 -6  5 0 0  0 5 0  0 0 2 ) Caps ( Top|Bottom ) )", 2},
        {"Cone ( 0 8 0  6 0 0  0 0 6  0 -4 0 )", 3},
        {"Container ( Cone ( 0 0 -6  5 0 0  0 5 0  0 0 2 ) Caps ( Bottom ) )", 2},
        {"Ellipsoid ( )", 1},
        {"Translate ( -0.5 -0.5 0 ) Box ( )", 1},
        {"Translate ( -0.5 0 0 ) Cylinder ( )", 1},
        {"Translate ( -0.5 0 0 ) Cone ( )", 0.5},
        {"Translate ( -0.2 -0.2 2 ) Triangle ( ) Polygon ( ) TriGrid ( ) Mesh ( ) TriMesh ( )", 2},
    };
    // An odd size puts the centre of pixel 20, 20 on the axis of view: 20.5 is half of 41.
    space.SetBounds({0, 0, 41, 41});
    for (const auto& [text, z] : cases) {
        ShowAlone(text);
        Render();
        const Object point = FindPoint(20, 20);
        EXPECT_TRUE(z ? IsAt(point, {0, 0, kStage + *z}, 0.01) : testing::AssertionResult(!point)) << text;
    }
}

TEST_F(MetafileTest, ReadingStopsAtWhatCannotBeReadAndKeepsTheRest) {
    // Some cases aim at arithmetic: 65536 rows of 262144 bytes make 2^34, too much for 32 bits;
    // -9223372036854775808 has no positive counterpart in 64 bits; and index 3 is one past the
    // last of three points.
    const std::pair<std::string, std::string> cases[] = {
        {"Triangle ( 0 0 0  1 0 0 )", "a number or word is missing"},
        {"Triangle ( 0 0 0  1 0 0  0 1 O )", "a number was expected"},
        {"Unknown ( \"a string ) ", "the closing parenthesis is missing"},
        {") ", "an object was expected"},
        {"Polygon ( 2000000000  0 0 0 )", "a count is larger than what follows"},
        {"Polygon ( -3  0 0 0 )", "a count or index is out of range"},
        {"TriGrid ( 9 9  0 0 0  0 0 0  0 0 0  0 0 0 )", "a count is larger than what follows"},
        {"TriMesh ( 1 0 0 0 3 0  0 1 3  0 0 0  1 0 0  0 1 0  0 0 0  1 1 0 False )", "an index is out of range"},
        {"Mesh ( 1  0 0 0  0 1  -3 0 0 0 )", "a hole comes before any face"},
        {"Mesh ( 1  0 0 0  1 0  -9223372036854775808 0 0 0 )", "a count is larger than what follows"},
        {"Container ( TriMesh ( ) AttributeArray ( 3 0 2 0 0  0 0 1 ) )", "an attribute array lacks values"},
        {"Container ( Triangle ( ) Container ( FaceAttributeSetList ( 4000000000 Include 1 7 ) AttributeSet ( ) ) )",
         "an attribute set is for a face or vertex that is not there"},
        {"PixmapTexture ( 65536 65536 262144 32 RGB32 BigEndian BigEndian 0x00 )", "the texture lacks bytes"},
        {"PixmapTexture ( 2 1 3 24 RGB24 BigEndian BigEndian 0x000000000000 )", "the texture's rows are too short"},
        {"Rotate ( W 1 )", "a word is not one of those that may stand here"},
        {"Reference ( 1 )", "no table of contents lists the reference"},
        {"a: Container ( Reference ( 1 ) ) TableOfContents ( x> 2 -1 0 12 1  1 a> )", "references run in a cycle"},
        {Repeat("Container ( ", 50000) + Repeat(") ", 50000), "objects are nested too deeply"},
        {Repeat("BeginGroup ( DisplayGroup ( ) ) ", 50000), "objects are nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        ShowAlone("BeginGroup ( DisplayGroup ( ) ) # A comment\r" + Square(2) + "\r\n" + text + Square(9) +
                  "EndGroup ( )" + Square(9));
        EXPECT_EQ(TakeComplaint(), "3DMF line 3: " + reason);
        EXPECT_EQ(DrawnArea(Render()), 16) << reason;
    }
}

TEST_F(MetafileTest, TextThatIsCutOffAnywhereStillGivesAShape) {
    const std::string text = ModelFile("references");
    for (size_t length = 0; length < text.size(); length += 7) {
        EXPECT_NE(ShowAlone(text.substr(0, length)).Call<int32_t>("GetShapeHandle", 0), 0);
        space.Redraw();
    }
    // The complaints about the cuts are dropped, so that the next one taken is about the missing
    // end.
    TakeReports();
    ShowAlone("BeginGroup ( DisplayGroup ( ) ) " + Square(2));
    EXPECT_EQ(TakeComplaint(), "3DMF line 1: a group is not ended");
    EXPECT_EQ(DrawnArea(Render()), 16);
}

TEST_F(MetafileTest, ALabelOnARootStandsForTheWhole) {
    // The reference comes before the group it names. Its copy gives the 16 pixels, since the group
    // itself is moved 999 away, where it is less than a pixel wide.
    ShowAlone("Reference ( 1 ) Translate ( 0 0 -999 ) BeginGroup ( a: DisplayGroup ( ) ) " + Square(2) +
              " EndGroup ( ) TableOfContents ( x> 2 -1 0 12 1  1 a> )");
    EXPECT_EQ(DrawnArea(Render()), 16);
}

TEST_F(MetafileTest, ReferencesMayRepeatAndNestButNotWithoutEnd) {
    // Each level is a group of references to the level below, with a plain square at the bottom: 3
    // levels of 15 come to 3375 squares, while 64 levels of 2 would come to 2^64.
    const auto tower = [](int levels, int repeats) {
        std::string text = "g0: " + Square(1), entries = " 0 g0>";
        for (int level = 1; level <= levels; ++level) {
            const std::string number = std::to_string(level);
            text += " g" + number + ": BeginGroup ( DisplayGroup ( ) ) " +
                    Repeat("Reference ( " + std::to_string(level - 1) + " ) ", repeats) + "EndGroup ( )";
            entries += " " + number + " g" + number + ">";
        }
        return text + " TableOfContents ( x> 0 0 0 12 " + std::to_string(levels + 1) + entries + " )";
    };
    for (const std::string& sound : {tower(3, 15), tower(100, 1), Repeat("Ellipsoid()", 2000),
                                     Repeat("BeginGroup ( DisplayGroup ( ) ) ", 250) + Repeat("EndGroup ( ) ", 250)}) {
        NewModel(sound);
        EXPECT_EQ(TakeReports(), "");
    }
    for (const auto& [text, reason] :
         {std::pair{tower(64, 2), "references repeat too much"}, {tower(140, 1), "objects are nested too deeply"}}) {
        ShowAlone(text);
        EXPECT_EQ(TakeComplaint(), std::string("3DMF line 1: ") + reason);
        EXPECT_EQ(DrawnArea(Render()), 4);
    }
}

TEST_F(MetafileTest, AConcaveFaceMayHaveThousandsOfCornersButNotAnyNumber) {
    const auto star = [](int corners) {
        std::ostringstream points, indexes;
        for (int i = 0; i < corners; ++i) {
            const double radius = i % 2 ? 30 : 29, angle = 2 * kPi * i / corners;
            points << ' ' << radius * std::cos(angle) << ' ' << radius * std::sin(angle) << " 0";
            indexes << ' ' << i;
        }
        const std::string count = std::to_string(corners);
        return "Mesh ( " + count + points.str() + " 1 0 " + count + indexes.str() + " )";
    };
    ShowAlone(star(2000));
    // Each neighbouring pair of corners spans a triangle of 29 * 30 * sin(angle) / 2 with the
    // centre, and 2000 of them add up to about pi * 29 * 30, or 2733.
    EXPECT_NEAR(DrawnArea(Render()), kPi * 29 * 30, 25);
    ShowAlone(star(40000));
    EXPECT_EQ(TakeComplaint(), "3DMF line 1: the faces are too intricate");
}

}  // namespace
