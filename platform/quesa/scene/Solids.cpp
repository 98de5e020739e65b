#include "platform/quesa/scene/Solids.h"

#include <numbers>

namespace quesa {
namespace {

// With 32 sectors an outline stays within half a percent of the true circle.
constexpr uint32_t kSectors = 32;
constexpr uint32_t kSphereBands = kSectors / 2;

// A point of the line that is spun about the x axis, and the normal there.
struct ProfilePoint {
    double x, radius;
    double normalX, normalOutwards;
};

// The seam's two sides get the very same points.
Vector Outwards(uint32_t sector) {
    const double angle = 2 * std::numbers::pi * (sector % kSectors) / kSectors;
    return {0, std::cos(angle), std::sin(angle)};
}

uint32_t AddPoint(MeshSource& source, const Vector& position, const Vector& normal, double u, double v) {
    source.points.push_back(Narrow(position));
    source.vertexAttributes.push_back(
        {.normal = Narrow(normal), .surfaceUV = Q3UV{static_cast<float>(u), static_cast<float>(v)}});
    return static_cast<uint32_t>(source.points.size() - 1);
}

MeshSource Spin(std::span<const ProfilePoint> profile) {
    MeshSource source;
    for (size_t row = 0; row < profile.size(); ++row) {
        const ProfilePoint& p = profile[row];
        for (uint32_t sector = 0; sector <= kSectors; ++sector) {
            const uint32_t here = AddPoint(source, Vector{p.x, 0, 0} + Outwards(sector) * p.radius,
                                           Vector{p.normalX, 0, 0} + Outwards(sector) * p.normalOutwards,
                                           1.0 * sector / kSectors, 1.0 * row / (profile.size() - 1));
            if (row == 0 || sector == 0) continue;

            const uint32_t below = here - (kSectors + 1);
            std::vector<uint32_t> corners = {below, here};
            if (p.radius > 0) corners.push_back(here - 1);
            if (profile[row - 1].radius > 0) corners.push_back(below - 1);
            source.AddConvexFace(corners);
        }
    }
    return source;
}

// `facing` is 1 or -1: the way along x that the disc looks.
void AddDisc(MeshSource& source, double x, double facing) {
    std::vector<uint32_t> corners;
    for (uint32_t sector = 0; sector < kSectors; ++sector) {
        const Vector rim = Outwards(facing > 0 ? sector : kSectors - sector);
        corners.push_back(AddPoint(source, Vector{x, 0, 0} + rim, {facing, 0, 0}, (1 + rim.y) / 2, (1 + rim.z) / 2));
    }
    source.AddConvexFace(corners);
}

std::shared_ptr<const Mesh> SpinAndCap(std::span<const ProfilePoint> profile, Caps caps) {
    MeshSource source = Spin(profile);
    if (caps.top) AddDisc(source, 1, 1);
    if (caps.bottom) AddDisc(source, 0, -1);
    return std::make_shared<Mesh>(source);
}

std::vector<ProfilePoint> HalfCircle() {
    std::vector<ProfilePoint> profile;
    for (uint32_t band = 0; band <= kSphereBands; ++band) {
        const double angle = std::numbers::pi * band / kSphereBands;
        const double x = -std::cos(angle), radius = band == kSphereBands ? 0 : std::sin(angle);
        profile.push_back({x, radius, x, radius});
    }
    return profile;
}

}  // namespace

MeshSource BoxSource(const SolidFrame& frame) {
    // The bits of a corner's number say whether it lies at the end of the minor axis, the major axis, the orientation.
    constexpr std::array<uint32_t, 4> kFaces[] = {{0, 2, 6, 4}, {3, 1, 5, 7}, {2, 3, 7, 6},
                                                  {1, 0, 4, 5}, {6, 7, 5, 4}, {0, 1, 3, 2}};
    constexpr Q3UV kMapping[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    MeshSource source;
    for (uint32_t corner = 0; corner < 8; ++corner) {
        source.points.push_back(Narrow(frame.origin + frame.minor * (corner & 1) + frame.major * (corner >> 1 & 1) +
                                       frame.orientation * (corner >> 2)));
    }
    for (const auto& face : kFaces) {
        source.AddConvexFace(frame.IsLeftHanded() ? std::array{face[1], face[0], face[3], face[2]} : face, kMapping);
    }
    return source;
}

std::shared_ptr<const Mesh> UnitSphere() {
    static std::shared_ptr<const Mesh> mesh;
    if (!mesh) mesh = SpinAndCap(HalfCircle(), {});
    return mesh;
}

std::shared_ptr<const Mesh> UnitCylinder(Caps caps) {
    constexpr ProfilePoint kProfile[] = {{0, 1, 0, 1}, {1, 1, 0, 1}};
    static std::shared_ptr<const Mesh> meshes[2][2];
    std::shared_ptr<const Mesh>& mesh = meshes[caps.top][caps.bottom];
    if (!mesh) mesh = SpinAndCap(kProfile, caps);
    return mesh;
}

std::shared_ptr<const Mesh> UnitCone(Caps caps) {
    // In bands, because triangles that ran from the base to the tip would streak the light and tear the texture.
    constexpr ProfilePoint kProfile[] = {
        {0, 1, 1, 1}, {0.25, 0.75, 1, 1}, {0.5, 0.5, 1, 1}, {0.75, 0.25, 1, 1}, {1, 0, 1, 1}};
    static std::shared_ptr<const Mesh> meshes[2];
    std::shared_ptr<const Mesh>& mesh = meshes[caps.bottom];
    if (!mesh) mesh = SpinAndCap(kProfile, {.bottom = caps.bottom});
    return mesh;
}

}  // namespace quesa
