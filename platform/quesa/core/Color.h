/*
 * Colour arithmetic for one colour or for four pixels at once, with one template serving both.
 * Sums and products are not clamped and may leave the range; ToPixels brings them back when it
 * packs them into bytes. ToColors unpacks pixels again and drops their alpha, which ChannelOf can
 * fetch by itself.
 */
#pragma once

#include <algorithm>

#include "platform/quesa/core/Lanes.h"

namespace quesa {

// Each channel runs from 0 to 1.
template <typename Channel>
struct Rgb {
    Channel red = {}, green = {}, blue = {};

    Rgb operator+(const Rgb& other) const { return {red + other.red, green + other.green, blue + other.blue}; }
    Rgb operator-(const Rgb& other) const { return {red - other.red, green - other.green, blue - other.blue}; }
    Rgb operator*(const Rgb& other) const { return {red * other.red, green * other.green, blue * other.blue}; }
    Rgb operator*(Channel factor) const { return {red * factor, green * factor, blue * factor}; }

    // A bool for one colour, a mask for four.
    auto Equals(const Rgb<float>& other) const {
        return (red == other.red) & (green == other.green) & (blue == other.blue);
    }
};

using Color = Rgb<float>;
using Colors = Rgb<Floats>;

inline constexpr Color kBlack = {0, 0, 0};
inline constexpr Color kWhite = {1, 1, 1};

inline Colors Spread(const Color& color) {
    return {Spread(color.red), Spread(color.green), Spread(color.blue)};
}

// Into 0 to 1; NaN becomes 0.
inline float Saturated(float value) {
    // The order of the arguments matters: `std::max` returns its first one when the comparison
    // with NaN is false.
    return std::min(std::max(0.0f, value), 1.0f);
}

inline Floats Saturated(Floats values) {
    return Clamped(values, 0, 1);
}

template <typename Channel>
Rgb<Channel> Saturated(const Rgb<Channel>& color) {
    return {Saturated(color.red), Saturated(color.green), Saturated(color.blue)};
}

// 0xAARRGGBB. Only texels use the alpha byte.
using Pixel = uint32_t;
using Pixels = Ints;

inline constexpr int32_t kFullChannel = 255;
inline constexpr int kBlueShift = 0, kGreenShift = 8, kRedShift = 16, kAlphaShift = 24;

inline Pixels ToPixels(const Colors& colors) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
    // 255.
    const auto byte = [](Floats channel) { return Truncated(Saturated(channel) * float{kFullChannel} + 0.5f); };
    return byte(colors.red) << kRedShift | byte(colors.green) << kGreenShift | byte(colors.blue);
}

inline Floats ChannelOf(Pixels pixels, int shift) {
    // The shift copies the sign bit down, so even the top byte needs the mask: 0xFF000000 >> 24 is
    // -1, and -1 & 255 is 255.
    return ToFloats(pixels >> shift & kFullChannel) * (1.0f / kFullChannel);
}

inline Colors ToColors(Pixels pixels) {
    return {ChannelOf(pixels, kRedShift), ChannelOf(pixels, kGreenShift), ChannelOf(pixels, kBlueShift)};
}

}  // namespace quesa
