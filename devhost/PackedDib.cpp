/*
 * Builds a packed DIB in memory: a header, then a colour table or bit masks, then the rows of
 * pixels. The table is made first, because its length decides where the rows start and because
 * pixels of up to 8 bits are stored as indexes into it.
 */
#include "devhost/PackedDib.h"

#include <algorithm>
#include <cstring>

#include "devhost/Canvas.h"
#include "devhost/Error.h"

namespace devhost {
namespace {

// What stands between the header and the rows: colours, bit-field masks or nothing.
std::vector<uint32_t> ColorTable(const Image& image, const DibFormat& format) {
    if (format.rgb565) return {0xF800, 0x07E0, 0x001F};
    if (format.depth > 8) return {};

    const size_t room = size_t{1} << format.depth;
    std::vector<uint32_t> table;
    for (const Color color : image.pixels) {
        // Colours are numbered in order of first appearance. At depth 4 the seventeenth distinct
        // colour throws.
        if (std::ranges::find(table, color) == table.end()) table.push_back(color);
        if (table.size() > room) throw Error("the picture has too many colours for its depth");
    }
    if (format.fullPalette) table.resize(room);
    return table;
}

uint32_t ValueOf(Color color, const DibFormat& format, const std::vector<uint32_t>& table) {
    if (format.depth <= 8) return std::ranges::find(table, color) - table.begin();
    // In little-endian memory 0xRRGGBB lies as blue, green, red, the order a DIB uses.
    if (format.depth > 16) return color;
    const int greenBits = format.rgb565 ? 6 : 5;
    // Keeps the top bits of each channel. 0xFF8040 gives 31, 32 and 8 in 5-6-5, packed as 0xFC08;
    // in 5-5-5 green is 16 and the result is 0x7E08.
    return (color >> 19) << (5 + greenBits) | (color & 0xFF00) >> (16 - greenBits) << 5 | (color & 0xFF) >> 3;
}

void PutValue(uint8_t* row, int x, int depth, uint32_t value) {
    if (depth < 8) {
        // The leftmost pixel takes the highest bits: at depth 4, pixel 2 fills the upper half of
        // byte 1 and pixel 3 the lower. The row must start zeroed, as bits are only added.
        row[x * depth / 8] |= value << (8 - depth - x * depth % 8);
    } else {
        std::memcpy(row + x * depth / 8, &value, depth / 8);
    }
}

}  // namespace

std::vector<uint8_t> PackDib(const Image& image, const DibFormat& format) {
    const std::vector<uint32_t> table = ColorTable(image, format);
    // A negative height marks rows stored from the top down.
    BITMAPINFOHEADER header = DibHeader(image.width, format.bottomUp ? image.height : -image.height, format.depth);
    if (format.rgb565) header.biCompression = BI_BITFIELDS;
    // Left at zero, the count stands for a full palette of 2 to the power of the depth.
    if (format.depth <= 8 && !format.fullPalette) header.biClrUsed = table.size();

    const size_t rowsStart = sizeof header + table.size() * sizeof(RGBQUAD);
    // Rows are padded to four bytes: 3 pixels of 24 bits need 9 bytes and take 12.
    const size_t rowBytes = (image.width * format.depth + 31) / 32 * 4;
    std::vector<uint8_t> bytes(rowsStart + rowBytes * image.height);
    std::memcpy(bytes.data(), &header, sizeof header);
    if (!table.empty()) std::memcpy(bytes.data() + sizeof header, table.data(), rowsStart - sizeof header);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* row = bytes.data() + rowsStart + rowBytes * (format.bottomUp ? image.height - 1 - y : y);
        for (int x = 0; x < image.width; ++x) PutValue(row, x, format.depth, ValueOf(image.At(x, y), format, table));
    }
    return bytes;
}

}  // namespace devhost
