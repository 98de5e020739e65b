/*
 * Builds the example scene from models written as text and pictures computed pixel by pixel.
 * Garden makes each shape once and appends clones of it to the control's Objects, most of them
 * with a flat shadow beneath. The sizes in the texts, the picture scales and the positions in
 * BuildGarden depend on each other, so a change to one often needs a change to another.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "devhost/Picture.h"
#include "devhost/commands/Scene.h"

namespace devhost {
namespace {

// The parts stack up from y 0: a base to 2, a shaft from 2 to 46, a top slab to 48 and a beam to
// 53. The beam is 44 long in z, which is the distance between rows in BuildGarden, so that
// neighbouring beams meet. Change both together.
constexpr char kColumn[] = R"(
    Container ( AttributeSet ( ) DiffuseColor ( 1 0.93 0.8 ) AmbientCoefficient ( 1.15 ) )
    Box ( 0 2 0   0 0 11   11 0 0   -5.5 0 -5.5 )
    Ellipsoid ( 0 1.6 0   0 0 4.9   4.9 0 0   0 2.6 0 )
    Cylinder ( 0 44 0   0 0 3.6   3.6 0 0   0 2 0 )
    Ellipsoid ( 0 1.6 0   0 0 4.9   4.9 0 0   0 45.4 0 )
    Box ( 0 2 0   0 0 11   11 0 0   -5.5 46 -5.5 )
    Box ( 0 5 0   0 0 44   8 0 0   -4 48 -5 )
)";

// The ball has radius 12 and its centre at 16, so it touches the upper step at y 4.
constexpr char kCentrepiece[] = R"(
    Container ( AttributeSet ( ) DiffuseColor ( 0.85 0.8 0.72 ) )
    Container ( Cylinder ( 0 2 0   0 0 17   17 0 0   0 0 0 ) Caps ( Top ) )
    Container ( Cylinder ( 0 2 0   0 0 12   12 0 0   0 2 0 ) Caps ( Top ) )
    Container ( AttributeSet ( ) DiffuseColor ( 0.9 0.13 0.12 ) SpecularColor ( 0.7 0.65 0.6 ) SpecularControl ( 9 ) )
    Ellipsoid ( 0 12 0   0 0 12   12 0 0   0 16 0 )
)";

constexpr char kCone[] = R"(
    Container ( AttributeSet ( ) DiffuseColor ( 1 0.72 0.12 ) SpecularColor ( 0.4 0.4 0.3 ) )
    Cone ( 0 16 0   0 0 8   8 0 0   0 0 0 )
)";

// The ball's own Container keeps its white apart from the colours set for the box. The box starts
// at 0.2, just above the shadow that Shade lays at 0.1.
constexpr char kGlassBox[] = R"(
    Container ( Ellipsoid ( 0 3.5 0   0 0 3.5   3.5 0 0   0 6 0 ) DiffuseColor ( 1 1 1 ) )
    Container ( AttributeSet ( ) DiffuseColor ( 0.1 0.55 1 ) TransparencyColor ( 0.62 0.62 0.62 ) )
    Rotate ( Y 0.6 )
    Box ( 0 12 0   0 0 12   12 0 0   -6 0.2 -6 )
)";

// Each tile is a single pixel; the scale given to Flat makes it 20 units wide.
Image Tiles() {
    return Image::Generate(64, 64, [](int x, int y) -> Color { return (x + y) % 2 ? 0xB8AC96 : 0x4F6F7C; });
}

// A fir in four tiers. The white around it will be transparent.
Image Tree() {
    return Image::Generate(128, 256, [](int x, int y) -> Color {
        constexpr int kTierHeight = 56, kCrownHeight = 4 * kTierHeight;
        const double aside = x - 63.5;
        if (y >= kCrownHeight) return std::abs(aside) < 8 ? 0x9A6A40 : kWhite;
        // The half width grows by 0.55 a row and starts 10 wider in each tier. Row 60 is the fifth
        // row of the second tier: 4 * 0.55 + 10 = 12.2. The widest row reaches 60.25, which still
        // fits into the 64 pixels on each side.
        const double reach = y % kTierHeight * 0.55 + y / kTierHeight * 10;
        if (std::abs(aside) > reach) return kWhite;
        return aside < 0 ? 0x3C9C64 : 0x62CC78;
    });
}

// Darkest, and so most opaque, in the middle.
Image ShadowMask() {
    return Image::Generate(64, 64, [](int x, int y) -> Color {
        // The factor 2.2 with the clamp gives a full core out to a radius of about 17 pixels, then
        // an even fade to nothing at 32.
        const double inside = std::clamp(2.2 * (1 - std::hypot(x - 31.5, y - 31.5) / 32), 0.0, 1.0);
        // The multiplication copies one grey into all three channels. The middle gets 255 - 120 =
        // 135, so even there the shadow is not fully opaque.
        return 0x010101 * static_cast<Color>(255 - 120 * inside);
    });
}

class Garden {
public:
    explicit Garden(const Control& space) : objects(space.Get<Object>("Objects")) {
        // At 1/32 of a unit, 64 pixels are 2 units wide. The shadow thus has radius 1, and Shade
        // can set Scale directly to the radius it wants.
        shadow.Call("AddShapePictureWithMask", NewPicture(Image(64, 64, 0x101828)), NewPicture(ShadowMask()), 1.0 / 32);
    }

    static Object Model(const char* text) {
        const Object model = Host::Current().New("Object3D");
        model.Call("AddShapeFromString", text);
        return model;
    }

    static Object Flat(const Image& image, double scale) {
        const Object flat = Host::Current().New("Object3D");
        flat.Call("AddShapePicture", NewPicture(image), scale);
        return flat;
    }

    // The copies of a model share its shape.
    Object Put(const Object& model, double x, double y, double z) const {
        const Object copy = model.Call<Object>("Clone");
        Place(copy, x, y, z);
        objects.Call("Append", copy);
        return copy;
    }

    Object Lay(const Object& flat, double x, double y, double z) const {
        const Object laid = Put(flat, x, y, z);
        // A quarter turn lays the upright picture flat.
        laid.Call("Pitch", -std::numbers::pi / 2);
        return laid;
    }

    // The light comes a little from -x, so the shadow is shifted towards +x. The height of 0.1
    // keeps it from coinciding with the floor at 0.
    void Shade(double x, double z, double radius) const { Lay(shadow, x + radius / 5, 0.1, z).Set("Scale", radius); }

    void Stand(const Object& model, double x, double z, double shadowRadius) const {
        Put(model, x, 0, z);
        Shade(x, z, shadowRadius);
    }

private:
    const Object objects;
    const Object shadow = Host::Current().New("Object3D");
};

}  // namespace

void BuildGarden(const Control& space) {
    space.Set("SkyColor", 0xC4DCF4);
    space.Set("AmbientLight", 55);
    space.Set("FloodLight", 70);
    space.Set("FogVisible", true);
    space.Set("FogStart", 110);
    space.Set("Yon", 520);

    const Garden garden(space);
    // The floor measures 64 * 20 = 1280 units each way, enough to reach past the camera and the
    // last row of columns.
    garden.Lay(Garden::Flat(Tiles(), 20), 0, 0, 200);
    garden.Stand(Garden::Model(kCentrepiece), 0, 0, 22);
    garden.Stand(Garden::Model(kCone), 21, -26, 11);
    garden.Stand(Garden::Model(kGlassBox), -27, -20, 10);

    const Object column = Garden::Model(kColumn), tree = Garden::Flat(Tree(), 0.25);
    for (int row = 0; row < 11; ++row) {
        for (const double side : {-1, 1}) {
            // Trees stand 96, 118 or 140 units out, repeating every three rows, and 30 behind
            // their column, so they show in the gaps.
            const double z = 20 + 44 * row, treeX = side * (96 + row % 3 * 22);
            garden.Stand(column, side * 48, z, 10);
            // A tree is 256 * 0.25 = 64 high, and half of that brings its foot to the ground.
            // Stand would put it at height 0, so the shadow is added separately.
            garden.Put(tree, treeX, 32, z + 30).Call("Yaw", std::numbers::pi);
            garden.Shade(treeX, z + 30, 15);
        }
    }

    const Object camera = Host::Current().New("Object3D");
    Place(camera, -14, 31, -88);
    camera.Call("Yaw", 0.16);
    camera.Call("Pitch", 0.1);
    space.Set("Camera", camera);
}

}  // namespace devhost
