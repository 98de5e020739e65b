// Prismel beside OSMesa on one thread, both drawing lit, shiny spheres. Prints rows of a Markdown table.

#include <GL/osmesa.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "bench/Timing.h"
#include "devhost/Control.h"

using namespace devhost;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSphereCount = 100;
constexpr int kFramesPerRound = 10;
constexpr int kRounds = 15;

// The bands at the poles have one triangle to a sector, the others two.
constexpr uint32_t kSectors = 16;
constexpr uint32_t kBands = 17;
// The 15 bands between the polar ones give two triangles a sector and the two polar ones give one:
// 16 * (15 * 2 + 2) = 512, the count in the row titles of Compare.
static_assert(kSectors * (2 * kBands - 2) == 512);

constexpr float kHighlight = 0.15f;
constexpr float kSpecularControl = 6;

using Triple = std::array<float, 3>;

// Of radius 1, so that each point is its own normal.
struct Sphere {
    // Walks 18 rings of 16 points from the pole at y = 1 down to y = -1, so each pole is 16
    // coinciding points. Triangles join a ring to the one above it, which is why ring 0 adds none.
    // They run counter-clockwise seen from outside, as GL_CULL_FACE in MesaScene needs.
    Sphere() {
        for (uint32_t band = 0; band <= kBands; ++band) {
            for (uint32_t sector = 0; sector < kSectors; ++sector) {
                const float down = std::numbers::pi * band / kBands, round = 2 * std::numbers::pi * sector / kSectors;
                points.push_back({std::sin(down) * std::sin(round), std::cos(down), std::sin(down) * std::cos(round)});
                const uint32_t here = band * kSectors + sector, next = band * kSectors + (sector + 1) % kSectors;
                // Ring 1 skips this triangle, because its two upper corners would both lie on the
                // pole. The last ring skips the other one, whose two lower corners would.
                if (band > 1) indexes.insert(indexes.end(), {next, next - kSectors, here - kSectors});
                if (band > 0 && band < kBands) indexes.insert(indexes.end(), {here, next, here - kSectors});
            }
        }
    }

    // The coordinates go in twice, as the points and as the normals, which works only while the
    // radius is 1. The size is set later, on the object that receives the text.
    std::string As3dmf(const Triple& color) const {
        std::ostringstream coordinates, text;
        for (const auto& [x, y, z] : points) coordinates << x << ' ' << y << ' ' << z << '\n';
        text << "Container ( TriMesh ( " << indexes.size() / 3 << " 0 0 0 " << points.size() << " 1\n";
        for (const uint32_t index : indexes) text << index << ' ';
        text << coordinates.str() << "-1 -1 -1 1 1 1 False ) AttributeArray ( 3 0 2 0 0 " << coordinates.str() << ")\n"
             << "Container ( AttributeSet ( ) DiffuseColor ( " << color[0] << ' ' << color[1] << ' ' << color[2] << " )"
             << " SpecularColor ( " << kHighlight << ' ' << kHighlight << ' ' << kHighlight << " )"
             << " SpecularControl ( " << kSpecularControl << " ) ) )";
        return text.str();
    }

    std::vector<Triple> points;
    std::vector<uint32_t> indexes;
};

// Ten rows of ten, at various distances.
Triple CentreOf(int sphere) {
    // The integer division picks the row, and the remainder binds before the subtraction, so
    // depths run from -95 to -107. Sphere 23 is in column 3 of row 2 and lands at (-18, -22.5,
    // -100).
    return {(sphere % 10 - 4.5f) * 12, (sphere / 10 - 4.5f) * 9, -95.0f - sphere * 7 % 13};
}

Triple ColorOf(int sphere) {
    // The periods 7, 5 and 3 first coincide after 105 spheres, so no two of the hundred share a
    // colour. Each channel stays between 0.3 and 0.9.
    return {0.3f + sphere % 7 * 0.1f, 0.3f + sphere % 5 * 0.15f, 0.3f + sphere % 3 * 0.3f};
}

class PrismelScene {
public:
    explicit PrismelScene(double radius) {
        space.Open();
        for (int i = 0; i < kSphereCount; ++i) {
            const Object object = Host::Current().New("Object3D");
            object.Call("AddShapeFromString", Sphere().As3dmf(ColorOf(i)));
            object.Set("Scale", radius);
            const auto [x, y, z] = CentreOf(i);
            object.Get<Object>("Position").Call("Vector3D", double{x}, double{y}, double{z});
            space.Get<Object>("Objects").Call("Append", object);
        }
    }

    void Draw() const { space.Redraw(); }
    Image Pixels() const { return space.Pixels(); }

private:
    Window window{kWidth, kHeight};
    Control space{window, "Mx3DSpace", {0, 0, kWidth, kHeight}};
};

// With the sky, the camera and the lights that a new Mx3DSpace has.
class MesaScene {
public:
    explicit MesaScene(float sphereRadius) : radius(sphereRadius) {
        // OSMesa draws straight into the pixels of `frame`, so that storage must not be
        // reallocated while the context is in use. The gl calls below need the context to be
        // current.
        if (!context || !OSMesaMakeCurrent(context.get(), frame.pixels.data(), GL_UNSIGNED_BYTE, kWidth, kHeight)) {
            throw Error("OSMesa does not start");
        }
        // Puts the top row first in memory, because Agree compares the two pictures index by
        // index.
        OSMesaPixelStore(OSMESA_Y_UP, 0);
        glClearColor(200 / 255.0f, 200 / 255.0f, 1, 0);
        // GL_COLOR_MATERIAL lets glColor3fv in Draw set a sphere's ambient and diffuse colour.
        // GL_RESCALE_NORMAL undoes what glScalef does to the length of the normals, which the
        // lighting needs at 1.
        for (const GLenum feature :
             {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_RESCALE_NORMAL}) {
            glEnable(feature);
        }
        SetUpCamera();
        // OpenGL transforms a light's position by the modelview matrix of the moment, so this must
        // run while that is still the identity, before the first Draw.
        SetUpLights();

        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        // OpenGL keeps the address and not a copy of the points, so `sphere` must stay in place as
        // long as the scene draws.
        glVertexPointer(3, GL_FLOAT, 0, sphere.points.data());
        glNormalPointer(GL_FLOAT, 0, sphere.points.data());
    }

    void Draw() const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < kSphereCount; ++i) {
            const auto [x, y, z] = CentreOf(i);
            glLoadIdentity();
            glTranslatef(x, y, z);
            glScalef(radius, radius, radius);
            glColor3fv(ColorOf(i).data());
            glDrawElements(GL_TRIANGLES, sphere.indexes.size(), GL_UNSIGNED_INT, sphere.indexes.data());
        }
        glFinish();
    }

    const Image& Pixels() const { return frame; }

private:
    static void SetUpCamera() {
        constexpr double kHither = 5, kYon = 5000, kHalfAngle = 25 * std::numbers::pi / 180;
        const double top = kHither * std::tan(kHalfAngle), right = top * kWidth / kHeight;
        glMatrixMode(GL_PROJECTION);
        glFrustum(-right, right, -top, top, kHither, kYon);
        // Draw loads the identity for each sphere, which would wipe out the projection if that
        // matrix were still selected.
        glMatrixMode(GL_MODELVIEW);
    }

    // OpenGL measures a highlight by half the angle, so four times the exponent gives nearly the same one.
    static void SetUpLights() {
        const auto grey = [](float level) { return std::array<float, 4>{level, level, level, 1}; };
        constexpr float kTowardsLight[] = {-0.18f, 0.8f, -0.22f, 0};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, grey(0.3f).data());
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
        glLightfv(GL_LIGHT0, GL_POSITION, kTowardsLight);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, grey(0.9f).data());
        glLightfv(GL_LIGHT0, GL_SPECULAR, grey(0.9f).data());
        glMaterialfv(GL_FRONT, GL_SPECULAR, grey(kHighlight).data());
        glMaterialf(GL_FRONT, GL_SHININESS, 4 * kSpecularControl);
    }

    const float radius;
    const Sphere sphere;
    Image frame{kWidth, kHeight};
    // Declared after `frame` so that it is destroyed first, while the pixels it draws into still
    // exist.
    const std::unique_ptr<osmesa_context, void (*)(OSMesaContext)> context{
        OSMesaCreateContextExt(OSMESA_BGRA, 24, 0, 0, nullptr), OSMesaDestroyContext};
};

// The two may disagree about a few pixels on outlines and in highlights.
bool Agree(const Image& ours, const Image& theirs) {
    constexpr int kChannelTolerance = 16;
    constexpr double kShareOfOutliers = 0.005;
    size_t outliers = 0;
    for (size_t i = 0; i < ours.pixels.size(); ++i) {
        outliers += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            // The cast cuts one 8-bit channel out of the pixel, and the subtraction is done in
            // int, so it may go negative. The top byte is not compared.
            return std::abs(uint8_t(ours.pixels[i] >> shift) - uint8_t(theirs.pixels[i] >> shift)) > kChannelTolerance;
        });
    }
    return outliers <= kShareOfOutliers * ours.pixels.size();
}

void CompareAt(float radius, const std::string& workload) {
    const PrismelScene prismel(radius);
    const MesaScene mesa(radius);
    double ours = INFINITY, peer = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        TimeRound(peer, kFramesPerRound, [&] { mesa.Draw(); });
        TimeRound(ours, kFramesPerRound, [&] { prismel.Draw(); });
    }
    if (!Agree(prismel.Pixels(), mesa.Pixels())) throw Error("the pictures differ");
    PrintRow(workload, ours, "OSMesa", peer, 1.0);
}

void Compare() {
    // Makes Mesa's llvmpipe rasterize in the calling thread. It must be set before MesaScene
    // creates the first context.
    setenv("LP_NUM_THREADS", "0", true);
    Host host;
    host.Load("Prismel");
    CompareAt(4.5f, "100 lit spheres of 512 triangles, side by side");
    CompareAt(14, "100 lit spheres of 512 triangles, overlapping five deep");
}

}  // namespace

int main() {
    return RunBenchmark("bench_scene", Compare);
}
