/*
 * Turns a host picture into a flat textured rectangle and appends it to an Object3D's shapes.
 * AddPictureShape measures the picture, rounds the texture size up to powers of two, and builds a
 * mesh whose texture coordinates stop where the picture ends. BuildTexturePixels copies the pixels
 * through a PixelReader into a zeroed buffer of alpha, red, green, blue texels, and
 * MakeTextureShader wraps that buffer for Quesa. Shader and mesh then go into one display group,
 * which counts as a single shape.
 */
#include "space3d/PictureShape.h"

#include <bit>
#include <limits>

#include "space3d/Object3D.h"
#include "space3d/PixelReader.h"
#include "space3d/PrismelServices.h"

namespace {

constexpr uint32_t kTexelBytes = 4;

// Types other than the 32-bit and 24-bit ones count as 16-bit.
uint32_t BytesPerPixel(Q3PixelType type) {
    return type == Q3PixelType::RGB32 || type == Q3PixelType::ARGB32 ? 4 : type == Q3PixelType::RGB24 ? 3 : 2;
}

// The library copies the pixels.
QuesaRef MakeTextureShader(uint32_t width, uint32_t height, const uint8_t* pixels, uint32_t rowBytes,
                           Q3Endian byteOrder, Q3PixelType type, bool forcePixmap) {
    const QuesaRef storage(Q3MemoryStorage_New(pixels, height * rowBytes));
    if (!storage) return {};

    QuesaRef texture;
    // Rows without padding can go into a pixmap texture. Otherwise a mipmap is used, whose level
    // record carries the row length, unless the caller forces a pixmap. A texture 64 wide with
    // 256-byte ARGB32 rows matches 64 * 4 and becomes a pixmap.
    if (forcePixmap || rowBytes == width * BytesPerPixel(type)) {
        const Q3StoragePixmap pixmap = {storage.Get(),           width, height,        rowBytes,
                                        8 * BytesPerPixel(type), type,  Q3Endian::Big, byteOrder};
        texture = QuesaRef(Q3PixmapTexture_New(&pixmap));
    } else {
        const Q3Mipmap mipmap = {
            .storage = storage.Get(), .pixelType = type, .byteOrder = byteOrder, .level = {width, height, rowBytes}};
        texture = QuesaRef(Q3MipmapTexture_New(&mipmap));
    }
    return QuesaRef(Q3TextureShader_New(texture.Get()));
}

// Does no range check; the callers keep column and row inside the reader's width and height.
const uint8_t* PixelAt(const PixelReader& reader, int32_t column, int32_t row) {
    return reader.Bits() + row * reader.RowBytes() + column * reader.PixelStep();
}

// The mask's green stands for its lightness. Where there is no mask pixel, the image is opaque.
uint8_t AlphaAt(const PixelReader& mask, int32_t column, int32_t row) {
    constexpr uint8_t kOpaque = 255;
    constexpr size_t kGreen = 1;
    const bool isInside = mask.Bits() && column < mask.Width() && row < mask.Height();
    // The reader's bytes run blue, green, red, so index 1 is green. A white mask pixel gives 255 -
    // 255 = 0, a black one 255, and a green of 64 gives 191.
    return isInside ? kOpaque - PixelAt(mask, column, row)[kGreen] : kOpaque;
}

// The picture's rows go into the first rows of the texture in the order in which they are stored; the rest of the
// texture is transparent.
QuesaRef BuildTexturePixels(HostObject image, HostObject mask, uint32_t textureWidth, uint32_t textureHeight) {
    const auto reader = NewDibPixelReader(image);
    // A mask whose pixels cannot be read still yields a reader, but with nil Bits, so AlphaAt
    // makes the whole image opaque.
    const auto maskReader = mask ? NewDibPixelReader(mask) : nullptr;
    const uint64_t texelCount = uint64_t{textureWidth} * textureHeight;
    // The product is formed in 64 bits so that it cannot wrap. The limit is 536870911 texels:
    // 16384 by 16384 passes, 16384 by 32768 is one texel too many. This keeps the byte counts
    // below within 32 bits.
    if (!reader || !reader->Bits() || texelCount > std::numeric_limits<int32_t>::max() / kTexelBytes) return {};
    // The trailing parentheses zero the buffer, and texels that the loops never reach rely on this
    // to be transparent.
    const std::unique_ptr<uint8_t[]> texels(new (std::nothrow)
                                                uint8_t[static_cast<size_t>(texelCount) * kTexelBytes]());
    if (!texels) return {};

    const uint32_t rowBytes = textureWidth * kTexelBytes;
    // The reader may show fewer rows and columns than the texture has. A 100 by 60 picture in a
    // 128 by 64 texture leaves 28 columns and 4 rows untouched.
    const int32_t rows = std::min<int32_t>(reader->Height(), textureHeight);
    const int32_t columns = std::min<int32_t>(reader->Width(), textureWidth);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            uint8_t* texel = &texels[row * rowBytes + column * kTexelBytes];
            const uint8_t* source = PixelAt(*reader, column, row);
            if (maskReader) {
                reader->PutPixelWithAlpha(texel, source, AlphaAt(*maskReader, column, row));
            } else {
                reader->PutPixel(texel, source);
            }
        }
    }
    return MakeTextureShader(textureWidth, textureHeight, texels.get(), rowBytes, Q3Endian::Big, Q3PixelType::ARGB32,
                             false);
}

// Its top left corner shows the texture's (0, 0), and its bottom right corner shows `extent`.
QuesaRef NewRectangle(float width, float height, Q3UV extent) {
    const float x = 0.5f * width, y = 0.5f * height;
    const Q3Point points[] = {{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}};
    const Q3UV uvs[] = {{0, 0}, {extent.u, 0}, {extent.u, extent.v}, {0, extent.v}};
    // Both triangles run counterclockwise as seen from +z, which makes that side the front.
    // Reordering the points or the indices would turn the face away.
    const Q3Triangle triangles[] = {{{2, 1, 0}}, {{0, 3, 2}}};
    const Q3AttributeArray mapping = {Q3AttributeType::SurfaceUV, uvs};

    Q3TriMeshData mesh = {
        .triangleCount = std::size(triangles),
        .triangles = triangles,
        .pointCount = std::size(points),
        .points = points,
        .vertexAttributeCount = 1,
        .vertexAttributes = &mapping,
    };
    // Quesa takes the box from the mesh data as given, so it has to be filled in before the mesh
    // is made.
    Q3BoundingBox_SetFromPoints3D(&mesh.boundingBox, points, std::size(points), sizeof(Q3Point));
    return QuesaRef(Q3TriMesh_New(&mesh));
}

}  // namespace

void AddPictureShape(HostObject instance, HostObject image, HostObject mask, double scale) {
    if (!AllPresent(image)) return;
    PictureDescription picture;
    // This lock serves just to read the size; the pixel readers take their own locks later.
    lockPictureDescription(image, &picture);
    unlockPictureDescription(image);
    if (picture.width < 1 || picture.height < 1) return;

    // A 100 by 60 picture gets a 128 by 64 texture, so the extent is 100 / 128 = 0.78125 by 60 /
    // 64 = 0.9375. A side that is already a power of two keeps its length and gets an extent of 1.
    const uint32_t textureWidth = std::bit_ceil<uint32_t>(picture.width);
    const uint32_t textureHeight = std::bit_ceil<uint32_t>(picture.height);
    const Q3UV extent = {static_cast<float>(picture.width) / textureWidth,
                         static_cast<float>(picture.height) / textureHeight};
    const QuesaRef mesh =
        NewRectangle(static_cast<float>(picture.width * scale), static_cast<float>(picture.height * scale), extent);
    const QuesaRef shader = BuildTexturePixels(image, mask, textureWidth, textureHeight);

    // The shader comes first, as it applies to what follows it.
    QuesaRef group(Q3DisplayGroup_New());
    // Without a shader, because the pixels could not be read or memory ran out, the rectangle is
    // still added, untextured.
    if (shader) Q3Group_AddObject(group.Get(), shader.Get());
    Q3Group_AddObject(group.Get(), mesh.Get());
    if (group) Object3DOf(instance).shapes.Append(std::move(group));
}
