/*
 * Groundwork for tests that drive the 3D classes through the host, as a script would: objects are
 * made by name, and their properties and methods are reached by name too. The free functions turn
 * vectors and colours into checks that print what they found. PrismelTest loads the library,
 * starts the simulation and, when a test ends, fails it for reports or exceptions nobody took.
 * SceneTest adds a window with an open control: a test shows models, renders them into an Image
 * and then asks that image for pixels, extents and areas.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "devhost/Control.h"
#include "devhost/File.h"
#include "devhost/Picture.h"
#include "platform/windows/Simulation.h"
#include "tests/support/HostTest.h"

using namespace devhost;

inline constexpr double kPi = std::numbers::pi;
inline constexpr Color kSky = 0xC8C8FF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

using Triple = std::array<double, 3>;

inline Triple ComponentsOf(const Object& value) {
    return {value.Get<double>("X"), value.Get<double>("Y"), value.Get<double>("Z")};
}

// Reads only X, Y and Z, so it serves quaternions too, whose W has to be checked apart.
inline testing::AssertionResult IsAt(const Object& vector, const Triple& expected, double tolerance = 1e-4) {
    if (!vector) return testing::AssertionFailure() << "it is nil";
    const Triple actual = ComponentsOf(vector);
    for (size_t i = 0; i < actual.size(); ++i) {
        // Negated so that NaN fails: a comparison with NaN is false, and a plain `>` would let it
        // pass.
        if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
            return testing::AssertionFailure() << "it is at " << testing::PrintToString(actual);
        }
    }
    return testing::AssertionSuccess();
}

// Compares each 8-bit channel by itself. 0xFF0000 is about 0xFE0001, but 0x000100 is not about
// 0x0000FF: they are neighbours as numbers, yet their blue differs by 255.
inline testing::AssertionResult IsAbout(Color actual, Color expected, int tolerance = 1) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(uint8_t(actual >> shift) - uint8_t(expected >> shift)) > tolerance) {
            return testing::AssertionFailure()
                   << (std::ostringstream() << std::hex << actual << " is not " << expected).str();
        }
    }
    return testing::AssertionSuccess();
}

inline Object PositionOf(const Object& object) {
    return object.Get<Object>("Position");
}

// Writes into the vector that Position returns, by calling its constructor again, and assigns
// nothing to the property.
inline void MoveTo(const Object& object, const Triple& point) {
    PositionOf(object).Call("Vector3D", point[0], point[1], point[2]);
}

// With Prismel loaded. Unless the test takes them, there must be no reports and no exceptions.
class PrismelTest : public HostTest {
protected:
    PrismelTest() {
        host.Load("Prismel");
        // The simulation is optional so that it can start here, after the library is loaded; a
        // plain member would be built before this body runs.
        simulation.emplace();
    }

    // Members of derived fixtures are gone by now, so whatever closing their controls and windows
    // reports is checked as well. The simulation and the host still exist while this body runs.
    ~PrismelTest() override {
        EXPECT_EQ(TakeReports(), "");
        EXPECT_EQ(TakeExceptions(), std::vector<std::string>{});
    }

    // Taking empties the store, so a second call returns only what has come since, and the
    // destructor sees only what the test left.
    std::string TakeReports() { return std::exchange(simulation->debugOutput, {}); }
    std::vector<std::string> TakeExceptions() { return std::exchange(host.raisedExceptions, {}); }

    Object NewVector(const Triple& components) {
        const Object vector = host.New("Vector3D");
        vector.Call("Vector3D", components[0], components[1], components[2]);
        return vector;
    }

    Object NewModel(const std::string& text) {
        const Object object = host.New("Object3D");
        object.Call("AddShapeFromString", text);
        return object;
    }

private:
    std::optional<Simulation> simulation;
};

// An open control that lies off its window's corner, lit so that a surface shows its own colour. On the stage, 40 units
// before the camera, a unit is a pixel, and (x, y) is seen at (50 + x, 40 - y).
class SceneTest : public PrismelTest {
protected:
    // The view of 90 degrees set below spans 2 * 40 * tan(45°) = 80 units at the stage, which is
    // this height in pixels; hence one unit to a pixel. Changing the height, the angle or kStage
    // breaks that match.
    static constexpr Rect kBounds = {21, 10, 100, 80};
    static constexpr double kStage = -40;

    SceneTest() {
        space.Set("FieldOfView", 90);
        space.Set("AmbientLight", 100);
        space.Set("FloodLight", 0);
        space.Open();
    }

    // The colour goes into an inner container after the geometry, where it belongs to that
    // geometry alone. `rgb` is three numbers as text, and `more` adds further attributes beside
    // the colour.
    static std::string Colored(const std::string& geometry, const std::string& rgb, const std::string& more = "") {
        return "Container ( " + geometry + " Container ( AttributeSet ( ) DiffuseColor ( " + rgb + " ) " + more +
               " ) )";
    }

    // Facing +z, around the origin.
    static std::string Square(double reach) {
        // The minus signs are put before this text, so `reach` must not be negative. A reach of 8
        // gives corners from -8 to 8, counterclockwise as seen from +z.
        const std::string r = std::to_string(reach);
        return "Polygon ( 4  -" + r + " -" + r + " 0  " + r + " -" + r + " 0  " + r + " " + r + " 0  -" + r + " " + r +
               " 0 )";
    }

    static std::string ModelFile(const std::string& name) {
        return devhost::ReadFile("tests/space3d/models/" + name + ".3dmf");
    }

    // Returns the object so that a test can move or change it after it is shown. Earlier objects
    // stay in the scene.
    Object Show(const Object& object, const Triple& position = {0, 0, kStage}) {
        MoveTo(object, position);
        space.Get<Object>("Objects").Call("Append", object);
        return object;
    }

    Object Show(const std::string& text, const Triple& position = {0, 0, kStage}) {
        return Show(NewModel(text), position);
    }

    Object ShowAlone(const std::string& text) {
        // A fresh group replaces the old one, so nothing shown before is left in the picture.
        space.Set("Objects", host.New("Group3D"));
        return Show(text);
    }

    // Draws anew on every call; keep the image to ask several things of the same picture.
    Image Render() const {
        space.Redraw();
        return space.Pixels();
    }

    // The pixel whose lower left corner is the stage's (x, y).
    static Color OnStage(const Image& image, int x, int y) { return image.At(50 + x, 39 - y); }

    // Reads pixel (50, 39), which lies just above and to the right of the stage's origin.
    Color RenderCentre() const { return OnStage(Render(), 0, 0); }

    // The smallest rectangle around the pixels of a colour.
    static Rect Extent(const Image& image, Color color) {
        // Starts as an inside-out box that the first match turns right. The right and bottom edges
        // are exclusive, so any match makes `right` at least 1, and 0 at the end means that the
        // colour was not found.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y) != color) continue;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        }
        return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
    }

    static int Area(const Image& image, Color color) { return std::ranges::count(image.pixels, color); }
    // Counts whatever is not exactly kSky, so it relies on that being the background, and a
    // surface of that very colour would be missed.
    static int DrawnArea(const Image& image) { return image.pixels.size() - Area(image, kSky); }

    Object FindObject(int32_t x, int32_t y) const { return space.Call<Object>("FindObject", x, y); }
    Object FindPoint(int32_t x, int32_t y) const { return space.Call<Object>("FindPoint", x, y); }

    // Declared before the control, which is built on it, and so destroyed after it.
    Window window{160, 120};
    Control space{window, "Mx3DSpace", kBounds};
};

namespace devhost {

// The test framework finds PrintTo by argument-dependent lookup, so it has to stand in the
// namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.width << " x " << rect.height << " at " << rect.left << ", " << rect.top;
}

}  // namespace devhost
