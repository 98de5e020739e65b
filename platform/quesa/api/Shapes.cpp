/*
 * Builds geometry, texture and shader objects from the records a caller passes in. The records
 * hold raw pointers with counts, so the helpers turn each pair into a span and check the triangle
 * indices before a mesh is made. The work runs inside the function given to Create, and that is
 * where a failed Require throws.
 */
#include "platform/quesa/api/Objects.h"

using namespace quesa;

namespace {

// Nil is accepted only with a count of zero, and then gives an empty span that can be looped over.
template <typename Element>
std::span<const Element> ArrayArgument(const Element* elements, size_t count) {
    Require(elements || count == 0, "an array is nil");
    return {elements, count};
}

// All the arrays add to one vector, in their order. With no arrays it stays empty, whatever
// `count` is.
std::vector<Attributes> FromArrays(std::span<const Q3AttributeArray> arrays, size_t count) {
    std::vector<Attributes> attributes;
    for (const Q3AttributeArray& array : arrays) {
        Require(!array.useArray, "use arrays are not supported");
        // An array holds `count` values back to back: for 3 points and a type of 2 numbers, 6
        // floats are viewed.
        const auto numbers =
            ArrayArgument(static_cast<const float*>(array.values), count * NumbersPerValue(array.type));
        ApplyAttributeArray(array.type, numbers, count, attributes);
    }
    return attributes;
}

MeshSource FromTriMesh(const Q3TriMeshData& data) {
    const auto points = ArrayArgument(data.points, data.pointCount);
    MeshSource source = {
        .points = {points.begin(), points.end()},
        .vertexAttributes = FromArrays(ArrayArgument(data.vertexAttributes, data.vertexAttributeCount), points.size()),
        .faceAttributes =
            FromArrays(ArrayArgument(data.triangleAttributes, data.triangleAttributeCount), data.triangleCount),
    };
    for (const Q3Triangle& triangle : ArrayArgument(data.triangles, data.triangleCount)) {
        // Testing the largest of the three corners covers them all. With no points, any triangle
        // fails.
        Require(std::ranges::max(triangle.points) < points.size(), "an index is out of range");
        source.AddConvexFace(triangle.points);
    }
    return source;
}

}  // namespace

TQ3Object Q3TriMesh_New(const Q3TriMeshData* data) {
    return Create([&] {
        // Argument has to come first, because `*data` is used below without a check.
        const TQ3Object set = Argument(data).attributeSet;
        return std::make_shared<Geometry>(std::make_shared<Mesh>(FromTriMesh(*data)),
                                          set ? Get<AttributeSet>(set)->attributes : Attributes{});
    });
}

TQ3Object Q3PixmapTexture_New(const Q3StoragePixmap* pixmap) {
    return Create([&] {
        const Q3StoragePixmap& p = Argument(pixmap);
        return std::make_shared<Texture>(PixelLayout{p.width, p.height, p.rowBytes, p.pixelType, p.byteOrder},
                                         Get<Storage>(p.storage)->bytes);
    });
}

TQ3Object Q3MipmapTexture_New(const Q3Mipmap* mipmap) {
    return Create([&] {
        const Q3MipmapLevel& level = Argument(mipmap).level;
        const std::span<const uint8_t> bytes = Get<Storage>(mipmap->storage)->bytes;
        // An offset equal to the size passes and leaves an empty span; a larger one would make
        // `subspan` undefined.
        Require(level.offset <= bytes.size(), "the level lies outside the storage");
        const PixelLayout layout = {level.width, level.height, level.rowBytes, mipmap->pixelType, mipmap->byteOrder};
        return std::make_shared<Texture>(layout, bytes.subspan(level.offset));
    });
}

TQ3Object Q3TextureShader_New(TQ3Object texture) {
    // A texture shader is simply an attribute set in which the texture is filled in.
    return Create([&] { return std::make_shared<AttributeSet>(Attributes{.texture = Get<Texture>(texture)}); });
}

TQ3Object Q3PhongIllumination_New() {
    return Create(std::make_shared<PhongIllumination>);
}
