#include "sprites/Mask.h"

Mask::Mask(int32_t width, int32_t height)
    : extent(Area::At({}, width, height)),
      wordsPerRow((width + kWordBits - 1) / kWordBits + 1),
      words(wordsPerRow * height) {}

void Mask::SetOpaqueAt(int32_t x, int32_t y) {
    words[y * wordsPerRow + x / kWordBits] |= Word{1} << x % kWordBits;
}

// The overlap ends where one of the masks does, so the bits beyond it need no trimming.
bool Mask::Touches(const Mask& other, Point offset) const {
    const Area overlap = Intersection(extent, other.extent + offset);
    for (int64_t x = overlap.left; x < overlap.right; x += kWordBits) {
        for (int64_t y = overlap.top; y < overlap.bottom; ++y) {
            if (BitsFrom(x, y) & other.BitsFrom(x - offset.x, y - offset.y)) return true;
        }
    }
    return false;
}
