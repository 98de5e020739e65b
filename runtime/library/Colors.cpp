/*
 * Packs colors into integers, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and
 * converts them to and from HSV and CMY. Components of those two models are fractions from 0 to 1,
 * hue included. Conversions to a color end in FromRgb, which brings each component into range.
 */
#include "runtime/library/Colors.h"

#include <algorithm>

#include "runtime/library/Numeric.h"

namespace colors {
namespace {

constexpr int32_t kFull = 255;
constexpr double kStep = 1.0 / kFull;
constexpr double kHueSectors = 6.0;

struct Hsv {
    double hue;
    double saturation;
    double value;
};

Hsv RgbToHsv(double r, double g, double b) {
    const double max = std::max({r, g, b});
    const double delta = max - std::min({r, g, b});
    // Grays have no hue, and leaving here also avoids dividing by zero below, for black in both
    // divisions.
    if (delta == 0.0) return {0.0, 0.0, max};
    // Hue in sixths of the circle: -1 to 1 around red, 1 to 3 around green and 3 to 5 around blue.
    const double sector = r == max ? (g - b) / delta : g == max ? (b - r) / delta + 2.0 : (r - g) / delta + 4.0;
    const double hue = sector / kHueSectors;
    // Reds that lean towards blue come out negative and are wrapped: -0.5 / 6 is about -0.083,
    // which becomes 0.917.
    return {hue < 0.0 ? hue + 1.0 : hue, delta / max, max};
}

Hsv HsvOf(int32_t color) {
    return RgbToHsv(Red(color) * kStep, Green(color) * kStep, Blue(color) * kStep);
}

int32_t ColorFromUnitRgb(double r, double g, double b) {
    // Fractions are cut off, not rounded: 0.5 gives 127.
    return FromRgb(TruncateToInt32(r * kFull), TruncateToInt32(g * kFull), TruncateToInt32(b * kFull));
}

}  // namespace

int32_t Red(int32_t color) {
    return color >> 16 & kFull;
}

int32_t Green(int32_t color) {
    return color >> 8 & kFull;
}

int32_t Blue(int32_t color) {
    return color & kFull;
}

double Hue(int32_t color) {
    return HsvOf(color).hue;
}

double Saturation(int32_t color) {
    return HsvOf(color).saturation;
}

double Value(int32_t color) {
    return HsvOf(color).value;
}

double Cyan(int32_t color) {
    return (kFull - Red(color)) * kStep;
}

double Magenta(int32_t color) {
    return (kFull - Green(color)) * kStep;
}

double Yellow(int32_t color) {
    return (kFull - Blue(color)) * kStep;
}

int32_t FromRgb(int32_t red, int32_t green, int32_t blue) {
    // Without the clamping, a component such as 300 would spill into the bits of its neighbor.
    return std::clamp(red, 0, kFull) << 16 | std::clamp(green, 0, kFull) << 8 | std::clamp(blue, 0, kFull);
}

int32_t FromCmy(double cyan, double magenta, double yellow) {
    return ColorFromUnitRgb(1.0 - cyan, 1.0 - magenta, 1.0 - yellow);
}

int32_t ColorFromHsv(double hue, double saturation, double value) {
    if (saturation == 0.0) return ColorFromUnitRgb(value, value, value);
    // A hue of 1 is the same red as 0, and would otherwise land in a seventh sector. Other hues
    // out of range are treated as red too.
    const double position = hue >= 1.0 || hue < 0.0 ? 0.0 : hue * kHueSectors;
    const int32_t sector = TruncateToInt32(position);
    const double fraction = position - sector;
    const double low = (1.0 - saturation) * value;
    const double falling = (1.0 - saturation * fraction) * value;
    const double rising = (1.0 - (1.0 - fraction) * saturation) * value;
    // Hue 0.25 at full saturation and value gives position 1.5: sector 1, falling 0.5 and low 0,
    // so the color is 127, 255, 0.
    switch (sector) {
        case 0: return ColorFromUnitRgb(value, rising, low);
        case 1: return ColorFromUnitRgb(falling, value, low);
        case 2: return ColorFromUnitRgb(low, value, rising);
        case 3: return ColorFromUnitRgb(low, falling, value);
        case 4: return ColorFromUnitRgb(rising, low, value);
        case 5: return ColorFromUnitRgb(value, low, falling);
        default: return 0;  // The hue is not a number.
    }
}

}  // namespace colors
