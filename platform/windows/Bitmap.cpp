/*
 * Stores pixels as packed rows and translates between stored values and 0xRRGGBB colours. Reading
 * a colour takes ValueAt and then ColorOf; writing one takes ValueOf and then SetValueAt. Up to
 * depth 8 the palette links value and colour, and above that the value itself carries the
 * channels. Coordinates and values are not checked here, so callers must keep them in range.
 */
#include "platform/windows/Bitmap.h"

#include <algorithm>
#include <new>

namespace windows {
namespace {

constexpr uint64_t kMostBytes = INT32_MAX;
constexpr int kChannelCount = 3;

int Channel(uint32_t color, int index) {
    return color >> 8 * index & 0xFF;
}

int SquaredDistance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int i = 0; i < kChannelCount; ++i) sum += (Channel(a, i) - Channel(b, i)) * (Channel(a, i) - Channel(b, i));
    return sum;
}

uint32_t NarrowToHighColor(uint32_t color) {
    // Keeps the top five bits of each channel: 0xFF8040 becomes 0x7C00 | 0x0200 | 0x0008 = 0x7E08.
    return (color >> 9 & 0x7C00) | (color >> 6 & 0x03E0) | (color >> 3 & 0x001F);
}

// Where a byte holds several pixels, the leftmost has the highest bits.
int ShiftInByte(int x, int depth) {
    // At depth 4, x = 4 gives a shift of 4 and x = 5 a shift of 0.
    return 8 - depth - x % (8 / depth) * depth;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, int bitsPerPixel)
    : width(columns), height(rows), depth(bitsPerPixel), rowBytes((size_t(width) * depth + 31) / 32 * 4) {
    // Checked before the resize, so an oversized bitmap fails without allocating its pixels.
    if (uint64_t(rowBytes) * height > kMostBytes) throw std::bad_alloc();
    bytes.resize(rowBytes * height);
    if (depth <= 8) palette.resize(1 << depth);
}

uint32_t Bitmap::ValueAt(int x, int y) {
    const BYTE* pixel = Row(y) + size_t(x) * depth / 8;
    switch (depth) {
        case 32: return pixel[0] | pixel[1] << 8 | pixel[2] << 16 | pixel[3] << 24;
        case 24: return pixel[0] | pixel[1] << 8 | pixel[2] << 16;
        case 16: return pixel[0] | pixel[1] << 8;
        case 8: return pixel[0];
        default: return pixel[0] >> ShiftInByte(x, depth) & ((1 << depth) - 1);
    }
}

void Bitmap::SetValueAt(int x, int y, uint32_t value) {
    BYTE* pixel = Row(y) + size_t(x) * depth / 8;
    if (depth >= 8) {
        for (int i = 0; i < depth / 8; ++i) pixel[i] = Channel(value, i);
    } else {
        const int shift = ShiftInByte(x, depth);
        // The mask confines the write to one pixel, so its neighbours in the byte keep their bits.
        const uint32_t mask = ((1 << depth) - 1) << shift;
        *pixel = (*pixel & ~mask) | (value << shift & mask);
    }
}

uint32_t Bitmap::ColorOf(uint32_t value) const {
    if (depth <= 8) return palette[value];
    return depth == 16 ? WidenHighColor(value) : value & kWhite;
}

uint32_t Bitmap::ValueOf(uint32_t color) const {
    if (isMonochrome) return color == kWhite;
    if (depth > 8) return depth == 16 ? NarrowToHighColor(color) : color;
    const auto distance = [color](uint32_t entry) { return SquaredDistance(entry, color); };
    auto nearest = std::ranges::find(palette, color);
    // Without an exact match, the entry with the smallest squared distance wins, the lowest index
    // on a tie.
    if (nearest == palette.end()) nearest = std::ranges::min_element(palette, {}, distance);
    return nearest - palette.begin();
}

}  // namespace windows
