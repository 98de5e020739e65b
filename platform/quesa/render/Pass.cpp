/*
 * Takes a mesh from its own coordinates to triangles that a derived class fills or traces. Draw
 * first tests the bounding box, then fills `materials` and `vertices`, which the later steps look
 * up by index, so both must be complete before the first triangle. Triangles that are out of view,
 * edge-on or unwanted from behind drop out before their corners are lit. Corners are lit on
 * demand, and the result is kept for other triangles that share them.
 */
#include "platform/quesa/render/Pass.h"

namespace quesa {
namespace {

// Beyond this, or NaN, a vertex is nowhere and its triangles are not drawn. Products of three coordinates stay finite.
constexpr double kLargestCoordinate = 1e90;
constexpr uint32_t kNowhere = 1u << 31;

const std::shared_ptr<const Texture> kNoTexture;

}  // namespace

Pass::Pass(const Projection& itsProjection, const Region& itsRegion, Lighting itsLighting)
    : projection(itsProjection), region(itsRegion), lighting(std::move(itsLighting)) {}

void Pass::Pop() {
    Require(!savedStates.empty(), "a pop has no push", Q3Error::OutOfSequence);
    state = std::move(savedStates.back());
    savedStates.pop_back();
}

void Pass::Draw(const Mesh& mesh, const DrawState& meshState) {
    if (region.IsEmpty() || !projection.SeesAnything()) return;
    const Matrix toEye = meshState.toWorld * projection.worldToEye;
    if (!MayBeSeen(mesh.bounds, toEye)) return;

    const Material inherited(meshState.attributes, {});
    materials.clear();
    for (const Attributes& own : mesh.materials) materials.emplace_back(own, inherited);
    PlaceVertices(mesh, toEye);

    const MeshInView view = {mesh, meshState, toEye.ForNormals(), Fog(meshState.fog)};
    for (const Mesh::Triangle& triangle : mesh.triangles) DrawTriangle(view, triangle);
}

uint32_t Pass::PlanesOutside(const Vector& screen) const {
    // Written as a negated `<` because every comparison with NaN is false, so NaN ends up here
    // too.
    if (!(std::abs(screen.x) + std::abs(screen.y) + std::abs(screen.z) < kLargestCoordinate)) return kNowhere;
    uint32_t planes = 0;
    // The first clearance lands in bit 5 and the last in bit 0: a point beyond both yon and the
    // right side gets 16 + 4 = 20.
    for (const double clearance : projection.Clearances(screen, region)) planes = planes << 1 | (clearance < 0);
    return planes;
}

bool Pass::MayBeSeen(const Q3BoundingBox& box, const Matrix& toEye) const {
    // A corner that is nowhere clears every bit, so its box is kept and the triangles decide. A
    // box goes only if all eight corners lie beyond one same plane.
    uint32_t outsideForAll = ~kNowhere;
    for (const float x : {box.min.x, box.max.x}) {
        for (const float y : {box.min.y, box.max.y}) {
            for (const float z : {box.min.z, box.max.z}) {
                outsideForAll &= PlanesOutside(projection.ToScreen(toEye.TransformPoint({x, y, z})));
            }
        }
    }
    return outsideForAll == 0;
}

void Pass::PlaceVertices(const Mesh& mesh, const Matrix& toEye) {
    // Never shrinks, so entries past this mesh's count are leftovers of earlier ones.
    if (vertices.size() < mesh.vertices.size()) vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        PlacedVertex& placed = vertices[i];
        placed.eye = toEye.TransformPoint(Widen(mesh.vertices[i].position));
        placed.screen = projection.ToScreen(placed.eye);
        placed.outside = PlanesOutside(placed.screen);
        placed.isShaded = false;
    }
}

void Pass::DrawTriangle(const MeshInView& view, const Mesh::Triangle& triangle) {
    const auto [first, second, third] = triangle.vertices;
    const PlacedVertex &a = vertices[first], &b = vertices[second], &c = vertices[third];
    if ((a.outside & b.outside & c.outside) || ((a.outside | b.outside | c.outside) & kNowhere)) return;

    const ScreenTriangle corners = {a.screen, b.screen, c.screen};
    const double facing = Determinant(corners);
    // Zero must go, as the rasteriser divides by the determinant.
    if (facing == 0 || (facing > 0 && view.state.backfacing == Q3BackfacingStyle::Remove)) return;

    const bool filled = view.state.fill == Q3FillStyle::Filled;
    // Edges keep the whole region: a sliver between pixel samples has empty bounds, yet its
    // outline is still to be drawn.
    const Region bounds = filled ? BoundsOf(corners, region) : region;
    if (bounds.IsEmpty()) return;

    const std::vector<Mesh::Vertex>& source = view.mesh.vertices;
    // The first corner's material picks the texture for the whole triangle, though each corner is
    // lit with its own.
    const auto* offered = materials[source[first].material].texture;
    const auto& texture =
        offered && source[first].hasUV && source[second].hasUV && source[third].hasUV ? *offered : kNoTexture;
    const ShadedTriangle shaded = {
        corners, bounds, {Shaded(view, first), Shaded(view, second), Shaded(view, third)}, texture.get(), view.fog};
    if (filled) {
        Fill(shaded, texture);
    } else {
        Trace(shaded, triangle.outline);
    }
}

// Only vertices of triangles that are seen get here, and each is lit once.
const ShadedVertex& Pass::Shaded(const MeshInView& view, uint32_t index) {
    PlacedVertex& placed = vertices[index];
    if (placed.isShaded) return placed.shaded;

    const Mesh::Vertex& vertex = view.mesh.vertices[index];
    const Material& material = materials[vertex.material];
    Illumination illumination;
    if (view.state.lit) {
        // The vertex's own normal wins, then the material's, then whatever normal the vertex
        // carries.
        const Q3Vector normal = vertex.hasOwnNormal ? vertex.normal : material.normal.value_or(vertex.normal);
        illumination = lighting.At(placed.eye, Normalized(view.normalsToEye.TransformVector(Widen(normal))), material);
    }
    const auto [light, highlight] = illumination;
    placed.shaded = {Saturated(material.diffuse * light + highlight), light, highlight, material.opacity, vertex.uv};
    placed.isShaded = true;
    return placed.shaded;
}

}  // namespace quesa
