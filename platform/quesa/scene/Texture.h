#pragma once

#include <span>
#include <vector>

#include "platform/quesa/core/Color.h"
#include "platform/quesa/core/Object.h"

namespace quesa {

// How the pixels of a texture lie in their bytes.
struct PixelLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowBytes = 0;
    Q3PixelType type = {};
    Q3Endian byteOrder = {};
    bool lastRowFirst = false;  // The last stored row is v = 0.
};

uint32_t BitsPerPixel(Q3PixelType type);

// An image that repeats in both directions.
class Texture : public Object {
public:
    Texture(const PixelLayout& layout, std::span<const uint8_t> bytes);

    // The nearest texels.
    Pixels Sample(Floats u, Floats v) const {
        const Ints columns = Wrap(u, width), rows = Wrap(v, height);
        const auto at = [&](int lane) { return static_cast<int32_t>(texels[rows[lane] * width + columns[lane]]); };
        return Pixels{at(0), at(1), at(2), at(3)};
    }

    // Whether any texel is neither opaque nor wholly transparent.
    bool IsTranslucent() const { return translucent; }

private:
    // Up to here a float holds every whole number and half. That also limits the sides of a texture.
    static constexpr int32_t kLargest = 1 << 23;

    static Ints Wrap(Floats coordinates, size_t size) {
        const Floats bounded = Clamped(coordinates, -kLargest, kLargest);
        const Floats fractions = bounded - ToFloats(Truncated(bounded));
        const auto side = static_cast<float>(size);
        return Truncated(Clamped((fractions < 0.0f ? fractions + 1.0f : fractions) * side, 0, side - 1));
    }

    size_t width;
    size_t height;
    std::vector<Pixel> texels;
    bool translucent = false;
};

}  // namespace quesa
