/*
 * Turns a described geometry into one that can be drawn. The Mesh constructor hands each facet to
 * a MeshBuilder, which finds or adds a vertex for each corner and then appends the triangle. What
 * a vertex says overrides what its face says, and vertices refer to materials by index. The bounds
 * grow with each vertex added, so points that no facet uses do not count.
 */
#include "platform/quesa/scene/Mesh.h"

#include "platform/quesa/core/Vector.h"

namespace quesa {
namespace {

const Attributes kNoAttributes;

const Attributes& AttributesAt(const std::vector<Attributes>& list, size_t index) {
    return list.empty() ? kNoAttributes : list[index];
}

// Points to the side from which the corners run counter-clockwise: (0,0,0), (1,0,0), (0,1,0) give
// (0,0,1).
Q3Vector FlatNormal(const MeshSource& source, const MeshSource::Facet& facet) {
    const auto corner = [&](int i) { return Widen(source.points[facet.corners[i]]); };
    return Narrow(Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0))));
}

class MeshBuilder {
public:
    MeshBuilder(const MeshSource& from, Mesh& into)
        : source(from), mesh(into), sharedVertices(from.points.size()), faceMaterials(from.faceAttributes.size()) {}

    void Add(const MeshSource::Facet& facet) {
        mesh.triangles.push_back({{VertexAt(facet, 0), VertexAt(facet, 1), VertexAt(facet, 2)}, facet.outline});
    }

private:
    // Triangles share a vertex when nothing about it depends on the face.
    uint32_t VertexAt(const MeshSource::Facet& facet, int corner) {
        const uint32_t point = facet.corners[corner];
        // Face attributes, a mapping or a flat normal can differ between facets that meet at a
        // point, so any of these calls for a new vertex.
        const bool shareable =
            source.faceAttributes.empty() && !facet.mapping && AttributesAt(source.vertexAttributes, point).normal;
        if (!shareable) return AddVertex(facet, corner);
        if (!sharedVertices[point]) sharedVertices[point] = AddVertex(facet, corner);
        return *sharedVertices[point];
    }

    uint32_t AddVertex(const MeshSource::Facet& facet, int corner) {
        const uint32_t point = facet.corners[corner];
        const Attributes& own = AttributesAt(source.vertexAttributes, point);
        Attributes attributes = AttributesAt(source.faceAttributes, facet.face);
        attributes.OverrideWith(own);

        std::optional<Q3UV> uv = attributes.shadingUV ? attributes.shadingUV : attributes.surfaceUV;
        if (!uv && facet.mapping) uv = (*facet.mapping)[corner];

        // A vertex with a material of its own gets a merged entry; the others share that of their
        // face.
        mesh.vertices.push_back({
            .position = source.points[point],
            .normal = attributes.normal ? *attributes.normal : FlatNormal(source, facet),
            .uv = uv.value_or(Q3UV{}),
            .material = own.HasMaterial() ? AddMaterial(attributes) : MaterialOfFace(facet.face),
            .hasOwnNormal = attributes.normal.has_value(),
            .hasUV = uv.has_value(),
        });
        Enclose(mesh.bounds, source.points[point]);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }

    uint32_t MaterialOfFace(uint32_t face) {
        // Without face attributes this returns before faceMaterials, which is then empty, is
        // indexed.
        if (!AttributesAt(source.faceAttributes, face).HasMaterial()) return 0;
        if (!faceMaterials[face]) faceMaterials[face] = AddMaterial(source.faceAttributes[face]);
        return *faceMaterials[face];
    }

    uint32_t AddMaterial(const Attributes& attributes) {
        mesh.materials.push_back(attributes);
        return static_cast<uint32_t>(mesh.materials.size() - 1);
    }

    const MeshSource& source;
    Mesh& mesh;
    std::vector<std::optional<uint32_t>> sharedVertices;  // By point.
    std::vector<std::optional<uint32_t>> faceMaterials;
};

}  // namespace

// Cuts a fan from the first corner. Corners 0 1 2 3 give 0 1 2 with the outline true, true, false
// and 0 2 3 with false, true, true, as the diagonal is no edge.
void MeshSource::AddConvexFace(std::span<const uint32_t> corners, std::span<const Q3UV> mapping) {
    for (size_t i = 2; i < corners.size(); ++i) {
        Facet facet = {{corners[0], corners[i - 1], corners[i]}, faceCount, {i == 2, true, i + 1 == corners.size()}};
        if (!mapping.empty()) facet.mapping = std::array{mapping[0], mapping[i - 1], mapping[i]};
        facets.push_back(facet);
    }
    // Counts even a face with fewer than three corners, so that later faces still match their
    // faceAttributes.
    ++faceCount;
}

// Material 0 stays empty, for vertices that have none.
Mesh::Mesh(const MeshSource& source) : materials(1) {
    MeshBuilder builder(source, *this);
    triangles.reserve(source.facets.size());
    for (const MeshSource::Facet& facet : source.facets) builder.Add(facet);
    vertices.shrink_to_fit();
}

void Enclose(Q3BoundingBox& box, const Q3Point& point) {
    if (box.isEmpty) box = {point, point, false};
    // Given a number and a NaN, fmin and fmax return the number, so a NaN coordinate does not
    // spread through the box.
    box.min = {std::fmin(box.min.x, point.x), std::fmin(box.min.y, point.y), std::fmin(box.min.z, point.z)};
    box.max = {std::fmax(box.max.x, point.x), std::fmax(box.max.y, point.y), std::fmax(box.max.z, point.z)};
}

}  // namespace quesa
