/*
 * Converts stored pixels of several formats into 32-bit texels, after checking that the layout
 * fits the bytes.
 */
#include "platform/quesa/scene/Texture.h"

namespace quesa {
namespace {

constexpr Pixel kOpaque = Pixel{kFullChannel} << kAlphaShift;

// The bytes 0x12 0x34 give 0x1234 in big-endian order and 0x3412 otherwise.
uint32_t ReadWord(const uint8_t* bytes, uint32_t size, Q3Endian order) {
    uint32_t word = 0;
    for (uint32_t i = 0; i < size; ++i) word = word << 8 | bytes[order == Q3Endian::Big ? i : size - 1 - i];
    return word;
}

Pixel ToTexel(uint32_t word, Q3PixelType type) {
    if (type == Q3PixelType::ARGB32) return word;
    // Whatever the top byte of an RGB32 word holds, the texel becomes opaque.
    if (type != Q3PixelType::RGB16) return kOpaque | word;

    constexpr uint32_t kFiveBits = 31;
    // Scales 0 to 31 onto the full range, so that 31 becomes exactly kFullChannel.
    const auto channel = [word](int shift) { return (word >> shift & kFiveBits) * kFullChannel / kFiveBits; };
    return kOpaque | channel(10) << kRedShift | channel(5) << kGreenShift | channel(0);
}

}  // namespace

uint32_t BitsPerPixel(Q3PixelType type) {
    switch (type) {
        case Q3PixelType::RGB32:
        case Q3PixelType::ARGB32: return 32;
        case Q3PixelType::RGB24: return 24;
        case Q3PixelType::RGB16: return 16;
    }
    throw Failure{Q3Error::InvalidParameter, "unknown pixel type"};
}

Texture::Texture(const PixelLayout& layout, std::span<const uint8_t> bytes)
    : width(layout.width), height(layout.height) {
    const uint32_t pixelBytes = BitsPerPixel(layout.type) / 8;
    // In 64 bits, as the width is not yet checked and the product could overflow.
    const uint64_t usedRowBytes = uint64_t{layout.width} * pixelBytes;
    Require(width > 0 && height > 0, "the texture has no area");
    Require(width <= kLargest && height <= kLargest, "the texture is too large");
    Require(usedRowBytes <= layout.rowBytes, "the texture's rows are too short");
    // The last row may lack its padding: two rows of 6 used bytes, 8 apart, need 14 bytes. The
    // height is known to be above 0 here, so the subtraction cannot wrap.
    Require(uint64_t{layout.rowBytes} * (height - 1) + usedRowBytes <= bytes.size(), "the texture lacks bytes");

    texels.reserve(width * height);
    for (size_t y = 0; y < height; ++y) {
        // Texels are stored with v = 0 first, whichever way the rows came.
        const uint8_t* row = &bytes[(layout.lastRowFirst ? height - 1 - y : y) * layout.rowBytes];
        for (size_t x = 0; x < width; ++x) {
            const Pixel texel = ToTexel(ReadWord(row + x * pixelBytes, pixelBytes, layout.byteOrder), layout.type);
            translucent |= (texel & kOpaque) != 0 && (texel & kOpaque) != kOpaque;
            texels.push_back(texel);
        }
    }
}

}  // namespace quesa
