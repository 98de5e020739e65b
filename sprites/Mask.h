#pragma once

#include <vector>

#include "sprites/Geometry.h"

// One bit for each pixel of a sprite's picture: set where it is opaque.
class Mask {
public:
    // Transparent all over.
    Mask(int32_t width, int32_t height);

    void SetOpaqueAt(int32_t x, int32_t y);
    bool IsOpaqueAt(int32_t x, int32_t y) const { return BitsFrom(x, y) & 1; }

    // Whether some pixel is opaque in both, when the other's corner lies at `offset` from ours.
    bool Touches(const Mask& other, Point offset) const;

private:
    using Word = uint64_t;
    static constexpr uint32_t kWordBits = 64;

    // The pixel at (x, y) is the lowest bit. Beyond the row's end all are clear.
    Word BitsFrom(uint32_t x, uint32_t y) const {
        const Word* word = &words[y * wordsPerRow + x / kWordBits];
        const uint32_t shift = x % kWordBits;
        return word[0] >> shift | word[1] << 1 << (kWordBits - 1 - shift);  // No single shift may reach 64.
    }

    Area extent;
    size_t wordsPerRow;  // One more than the pixels need, for BitsFrom to read.
    std::vector<Word> words;
};
