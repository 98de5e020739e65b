#pragma once

#include <cstddef>
#include <vector>

#include "platform/windows/Types.h"

namespace windows {

// Sixteen bits hold five for each channel. Widening repeats the top bits, so that white stays white.
inline uint32_t WidenHighColor(uint32_t value) {
    const uint32_t color = (value & 0x7C00) << 9 | (value & 0x03E0) << 6 | (value & 0x001F) << 3;
    return color | (color >> 5 & 0x070707);
}

// Pixels laid out as in a device-independent bitmap. A pixel's value is what is stored; its colour is 0xRRGGBB.
struct Bitmap {
    static constexpr uint32_t kWhite = 0xFFFFFF;

    // All pixels start as zero. Throws when there is no room for them.
    Bitmap(int columns, int rows, int bitsPerPixel);

    BYTE* Row(int y) { return &bytes[(bottomUp ? height - 1 - y : y) * rowBytes]; }

    uint32_t ValueAt(int x, int y);
    void SetValueAt(int x, int y, uint32_t value);

    uint32_t ColorOf(uint32_t value) const;
    uint32_t ValueOf(uint32_t color) const;

    int width;
    int height;
    int depth;
    size_t rowBytes;
    std::vector<BYTE> bytes;
    std::vector<uint32_t> palette;  // Up to depth 8, a colour for every value.
    bool bottomUp = false;
    bool isMonochrome = false;  // Made by CreateBitmap: white becomes 1 and every other colour 0, however light.
    bool isSelected = false;
};

}  // namespace windows
