/*
 * Turns the fields and parts of a metafile object into a Geometry. Objects made of flat faces go
 * through ReadFaceted: a reader builds a MeshSource from the fields, then attribute arrays and
 * lists from the parts are laid over it, and a Mesh is made. Ellipsoids, cylinders and cones place
 * a ready unit mesh with a matrix instead. Reading moves `input.fields` forward, so the calls in a
 * reader must keep the order of the text. Counts are checked against the fields left before memory
 * is taken for them.
 */
#include <numeric>

#include "platform/quesa/metafile/ObjectReaders.h"

namespace quesa {
namespace {

void ApplyList(const std::shared_ptr<const AttributeSetList>& list, size_t count, std::vector<Attributes>& targets) {
    if (!list) return;
    // Happens only if there is a list; without one the vector keeps its size. Attributes that
    // arrays have put there stay unless the set overrides them.
    targets.resize(count);
    for (const auto& [index, attributes] : list->sets) {
        Require(index < count, "an attribute set is for a face or vertex that is not there");
        targets[index].OverrideWith(attributes);
    }
}

// Of several arrays for the same purpose the last one counts, so a container that repeats one costs no more.
void ApplyArrays(const Parts& parts, MeshSource& source) {
    // The pointers borrow from `parts.objects`, which outlives this map.
    std::map<std::pair<AttributeArray::Target, Q3AttributeType>, const AttributeArray*> arrays;
    for (const ObjectPtr& part : parts.objects) {
        if (const auto* array = dynamic_cast<const AttributeArray*>(part.get())) {
            arrays[{array->target, array->type}] = array;
        }
    }
    for (const auto& [purpose, array] : arrays) {
        // Arrays for any other target are ignored.
        if (array->target == AttributeArray::Target::Triangles) {
            ApplyAttributeArray(array->type, array->numbers, source.faceCount, source.faceAttributes);
        } else if (array->target == AttributeArray::Target::Vertices) {
            ApplyAttributeArray(array->type, array->numbers, source.points.size(), source.vertexAttributes);
        }
    }
}

// A geometry of flat faces, completed by the parts of its container.
template <MeshSource (*readSource)(const ObjectInput&)>
ObjectPtr ReadFaceted(const ObjectInput& input) {
    // This comes first because it settles the numbers of faces and points used below. Lists follow
    // arrays, so they win where both give the same attribute.
    MeshSource source = readSource(input);
    ApplyArrays(input.parts, source);
    ApplyList(input.parts.Last<FaceAttributeSetList>(), source.faceCount, source.faceAttributes);
    ApplyList(input.parts.Last<VertexAttributeSetList>(), source.points.size(), source.vertexAttributes);
    return std::make_shared<Geometry>(std::make_shared<Mesh>(source), input.parts.MergedAttributes());
}

MeshSource ReadPoints(Fields& fields, uint64_t count) {
    // Checked before the resize, so an overstated count cannot take memory out of proportion to
    // the text. The limit is loose, since a point takes three fields.
    fields.RequireLeft(count);
    MeshSource source;
    source.points.resize(static_cast<size_t>(count));
    for (Q3Point& point : source.points) point = fields.Point();
    return source;
}

MeshSource ReadSingleFace(Fields& fields, uint32_t cornerCount) {
    Require(cornerCount >= 3, "a polygon has fewer than three corners");
    MeshSource source = ReadPoints(fields, cornerCount);
    Contour corners(cornerCount);
    // The corners are simply the points in the order read: 0, 1, 2 and so on.
    std::iota(corners.begin(), corners.end(), 0);
    source.AddConvexFace(corners);
    return source;
}

MeshSource ReadTriangle(const ObjectInput& input) {
    return ReadSingleFace(input.fields, 3);
}

MeshSource ReadPolygon(const ObjectInput& input) {
    return ReadSingleFace(input.fields, input.fields.Count());
}

MeshSource ReadTriGrid(const ObjectInput& input) {
    const uint32_t columns = input.fields.Count(), rows = input.fields.Count();
    Require(columns >= 2 && rows >= 2, "a grid has fewer than two rows or columns");
    // The product needs 64 bits: 65536 columns by 65536 rows would wrap to 0 in 32.
    MeshSource source = ReadPoints(input.fields, uint64_t{columns} * rows);
    for (uint32_t row = 0; row < rows; ++row) {
        for (uint32_t column = 0; column < columns; ++column) {
            // Spreads the UVs evenly from 0 to 1, so 3 columns get 0, 0.5 and 1. The minimum of
            // two rows and columns keeps the divisors above zero. Arrays and lists may override
            // these values later.
            source.vertexAttributes.push_back({.surfaceUV = Q3UV{column / (columns - 1.0f), row / (rows - 1.0f)}});
            // The first row and column only supply corners; each later point completes the cell
            // behind it.
            if (row == 0 || column == 0) continue;
            // In a 2 by 2 grid the last point has here = 3 and below = 1, which gives the faces 0
            // 1 2 and 1 3 2, both wound the same way.
            const uint32_t here = row * columns + column, below = here - columns;
            source.AddConvexFace(std::array{below - 1, below, here - 1});
            source.AddConvexFace(std::array{below, here, here - 1});
        }
    }
    return source;
}

MeshSource ReadMesh(const ObjectInput& input) {
    Fields& fields = input.fields;
    MeshSource source = ReadPoints(fields, fields.Count());
    // Held in 64 bits so that their sum cannot wrap. Only the sum is used; the sign of each corner
    // count tells faces from holes.
    const uint64_t faceCount = fields.Count(), holeCount = fields.Count();

    std::vector<std::vector<Contour>> faces;
    for (uint64_t i = 0; i < faceCount + holeCount; ++i) {
        const int64_t signedCount = fields.Integer();
        // A count of -4 means a hole with 4 corners. Negating after the cast is defined even for
        // the smallest int64_t, and 0 fails the next check.
        const uint64_t cornerCount = signedCount < 0 ? -static_cast<uint64_t>(signedCount) : signedCount;
        Require(cornerCount >= 3, "a face or hole has fewer than three corners");
        fields.RequireLeft(cornerCount);
        // A positive count opens a new face; a hole joins the latest face, after its outline.
        if (signedCount > 0) faces.emplace_back();
        Require(!faces.empty(), "a hole comes before any face");
        for (uint32_t& corner : faces.back().emplace_back(cornerCount)) corner = fields.Index(source.points.size());
    }
    // Holes follow their face's outline, so the faces are added only after all contours have been
    // read.
    for (const auto& contours : faces) AddGeneralFace(source, contours, input.triangulationSteps);
    return source;
}

// The arrays announce themselves, edges are not drawn, and the bounding box is not to be trusted.
MeshSource ReadTriMesh(const ObjectInput& input) {
    constexpr int kNumbersPerEdge = 4;
    Fields& fields = input.fields;
    const auto countAndSkipArrayCount = [&] {
        const uint32_t count = fields.Count();
        fields.Unsigned();
        return count;
    };
    // The header is three pairs, for triangles, edges and points, and the second number of each
    // pair is skipped.
    std::vector<std::array<uint32_t, 3>> triangles(countAndSkipArrayCount());
    const uint64_t edgeCount = countAndSkipArrayCount();
    const uint32_t pointCount = countAndSkipArrayCount();

    for (auto& triangle : triangles) {
        // The indices stand before the points, so they are checked against the stated number of
        // points.
        for (uint32_t& corner : triangle) corner = fields.Index(pointCount);
    }
    // Edges are read only to get past them. The 64-bit count keeps the multiplication from
    // wrapping.
    for (uint64_t i = 0; i < edgeCount * kNumbersPerEdge; ++i) fields.Integer();
    MeshSource source = ReadPoints(fields, pointCount);
    // The two corners of the bounding box and the word after them are passed over.
    fields.Point();
    fields.Point();
    fields.Word();

    for (const auto& triangle : triangles) source.AddConvexFace(triangle);
    return source;
}

SolidFrame ReadFrame(Fields& fields) {
    // Without fields the solid gets the unit axes at the origin; otherwise all four vectors must
    // be present.
    if (fields.IsEmpty()) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    return {Widen(fields.Point()), Widen(fields.Point()), Widen(fields.Point()), Widen(fields.Point())};
}

MeshSource ReadBox(const ObjectInput& input) {
    // The frame goes into the box's own faces, so ReadFaceted can give them attributes one by one,
    // which PlaceSolid does not do.
    return BoxSource(ReadFrame(input.fields));
}

ObjectPtr PlaceSolid(const ObjectInput& input, std::shared_ptr<const Mesh> unitSolid) {
    // The mesh stays as it is, and the frame is kept beside it as a matrix. Only attributes for
    // the whole solid are applied.
    const Matrix placement = ReadFrame(input.fields).Placement();
    return std::make_shared<Geometry>(std::move(unitSolid), input.parts.MergedAttributes(), placement);
}

ObjectPtr ReadEllipsoid(const ObjectInput& input) {
    return PlaceSolid(input, UnitSphere());
}

template <std::shared_ptr<const Mesh> (*unitSolid)(Caps)>
ObjectPtr ReadCapped(const ObjectInput& input) {
    // The last Caps part counts; without one, a default Caps chooses the mesh.
    const auto part = input.parts.Last<CapsPart>();
    return PlaceSolid(input, unitSolid(part ? part->caps : Caps{}));
}

ObjectPtr ReadCaps(const ObjectInput& input) {
    auto part = std::make_shared<CapsPart>();
    while (input.fields.HasWord()) {
        const std::string_view flag = input.fields.Word();
        // `|=` keeps a flag that an earlier word has set: after Top, the word Bottom leaves `top`
        // true. Other words change nothing.
        part->caps.top |= flag == "Top";
        part->caps.bottom |= flag == "Bottom";
    }
    return part;
}

// The third string, where there is one, is a sample in the layout its reader expects. In the one
// for Mesh, 4 points are followed by 1 face, 0 holes and the contour 4 0 1 2 3.
constexpr ObjectReader kReaders[] = {
    {"Triangle", ReadFaceted<ReadTriangle>, "Triangle ( 0 0 0  1 0 0  0 1 0 )"},
    {"Polygon", ReadFaceted<ReadPolygon>, "Polygon ( 4  0 0 0  1 0 0  1 1 0  0 1 0 )"},
    {"TriGrid", ReadFaceted<ReadTriGrid>, "TriGrid ( 2 2  0 0 0  1 0 0  0 1 0  1 1 0 )"},
    {"Mesh", ReadFaceted<ReadMesh>, "Mesh ( 4  0 0 0  1 0 0  1 1 0  0 1 0  1 0  4 0 1 2 3 )"},
    {"TriMesh", ReadFaceted<ReadTriMesh>, "TriMesh ( 1 0 0 0 3 0  0 1 2  0 0 0  1 0 0  0 1 0  0 0 0  1 1 0 False )"},
    {"Box", ReadFaceted<ReadBox>},
    {"Ellipsoid", ReadEllipsoid},
    {"Cylinder", ReadCapped<UnitCylinder>},
    {"Cone", ReadCapped<UnitCone>},
    {"Caps", ReadCaps},
};

}  // namespace

std::span<const ObjectReader> GeometryReaders() {
    return kReaders;
}

}  // namespace quesa
