#pragma once

#include <array>

#include "platform/quesa/scene/Attributes.h"

namespace quesa {

// For each corner of a triangle: whether the side from it to the next corner is an edge of the face. The other sides
// only came about when the face was cut into triangles, and a wire frame leaves them out.
using Outline = std::array<bool, 3>;
inline constexpr Outline kWholeOutline = {true, true, true};

// A geometry as it is described: points, and faces cut into triangles. Every index is in range.
struct MeshSource {
    struct Facet {
        std::array<uint32_t, 3> corners;
        uint32_t face;
        Outline outline = kWholeOutline;
        std::optional<std::array<Q3UV, 3>> mapping = {};  // For corners that no attribute gives texture coordinates.
    };

    std::vector<Q3Point> points = {};
    std::vector<Facet> facets = {};
    uint32_t faceCount = 0;
    std::vector<Attributes> vertexAttributes = {};  // Empty, or one for each point.
    std::vector<Attributes> faceAttributes = {};    // Empty, or one for each face.

    // `mapping` is empty, or has one element for each corner.
    void AddConvexFace(std::span<const uint32_t> corners, std::span<const Q3UV> mapping = {});
};

// A geometry as it is drawn: a vertex holds all that its shading needs, so triangles that share it share the work.
struct Mesh {
    struct Vertex {
        Q3Point position;
        Q3Vector normal;
        Q3UV uv;
        uint32_t material;
        bool hasOwnNormal;  // Otherwise it is that of the flat triangle, and gives way to an inherited one.
        bool hasUV;
    };

    struct Triangle {
        std::array<uint32_t, 3> vertices;
        Outline outline;
    };

    explicit Mesh(const MeshSource& source);

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Attributes> materials;  // The first is empty. A triangle's texture is that of its first vertex.
    Q3BoundingBox bounds;
};

// Widens `box` to hold `point`.
void Enclose(Q3BoundingBox& box, const Q3Point& point);

}  // namespace quesa
