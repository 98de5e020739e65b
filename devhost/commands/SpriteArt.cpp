/*
 * Computes the pictures of the sprite example from formulas alone, so the same coordinates give
 * the same colours on every call. The land comes from layered noise, and the round shapes go
 * through Disc, which supplies positions, and Lit, which shades them. White means "outside the
 * shape" here, and ShadowArt depends on that, so the shapes must not use it themselves.
 */
#include "devhost/commands/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace devhost {
namespace {

constexpr double kPi = std::numbers::pi;
// Used for highlights in place of kWhite, which ShadowArt would take for a hole in the shape.
constexpr Color kOffWhite = 0xFDFDF6;
constexpr Color kShade = 0x0B1B33;

// Blends each channel by itself and drops the fraction: halfway from 0x000000 to 0xFFFFFF is
// 0x7F7F7F. The amount is clamped, so callers may pass values outside 0 to 1.
Color Mix(Color from, Color to, double amount) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16}) {
        mixed |= Color(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, std::clamp(amount, 0.0, 1.0))) << shift;
    }
    return mixed;
}

// From 0 to 1, without a visible pattern.
double Scatter(uint32_t x, uint32_t y) {
    // Unsigned arithmetic wraps by definition, so overflow is harmless and negative coordinates
    // work too. The result is at most 1023/1024.
    uint32_t hash = x * 0x9E3779B1 + y * 0x85EBCA77;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    return (hash ^ hash >> 13) % 1024 / 1024.0;
}

// Rolling hills, one unit apart.
double Noise(double x, double y) {
    // The curve is level at 0 and 1, so neighbouring squares join without a crease.
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    // Rounding down matters left of zero: -0.3 lies in column -1 at fraction 0.7, where truncation
    // would give column 0 and -0.3.
    const int column = std::floor(x), row = std::floor(y);
    const auto along = [&](int r) { return std::lerp(Scatter(column, r), Scatter(column + 1, r), ease(x - column)); };
    return std::lerp(along(row), along(row + 1), ease(y - row));
}

double Elevation(double x, double y) {
    // The weights add up to 1, so the result keeps the range of Noise.
    return 0.62 * Noise(x / 130, y / 110) + 0.27 * Noise(x / 47, y / 47) + 0.11 * Noise(x / 17, y / 17);
}

Color TerrainAt(int x, int y, Color sea) {
    constexpr double kShallows = 0.42, kSurf = 0.562, kBeach = 0.57, kGrass = 0.605, kForest = 0.8;
    const double elevation = Elevation(x, y);
    // The sea keeps its colour up to 0.42 and grows lighter towards the surf. Elevation 0.491 is
    // halfway, so the amount is 0.5 * 0.85 = 0.425.
    if (elevation < kSurf) return Mix(sea, 0x6FE0D6, (elevation - kShallows) / (kSurf - kShallows) * 0.85);
    if (elevation < kBeach) return kOffWhite;
    if (elevation < kGrass) return 0xF3DFA2;
    const Color green = Mix(0x8CCB5E, 0x2E7D45, (elevation - kGrass) / (kForest - kGrass));
    // Compares with the point one pixel right and down. Ground that rises that way faces the upper
    // left, where the light is, and is brightened.
    const double slope = 14 * (Elevation(x + 1, y + 1) - elevation);
    return slope > 0 ? Mix(green, 0xE9F5A1, slope * 2) : Mix(green, kShade, -slope * 1.5);
}

// A ball lit from the upper left. `u` and `v` run from -1 to 1 across it.
Color Lit(Color color, double u, double v) {
    // This is the dot product of the ball's surface normal and a light direction of length about
    // 1. The inner max keeps rounding at the rim from giving the root of a negative number.
    const double light = -0.45 * u - 0.55 * v + 0.7 * std::sqrt(std::max(0.0, 1 - u * u - v * v));
    return Mix(Mix(kShade, color, 0.5 + 0.6 * light), kOffWhite, 0.8 * std::pow(std::max(light, 0.0), 30));
}

// Asks colorAt(u, v) for each pixel of a disc.
template <typename Function>
Image Disc(int radius, Function colorAt) {
    return Image::Generate(2 * radius, 2 * radius, [&](int x, int y) {
        // Half a pixel is added to sample at pixel centres, which keeps the disc symmetric: with
        // radius 10, u runs from -0.95 to 0.95.
        const double u = (x + 0.5) / radius - 1, v = (y + 0.5) / radius - 1;
        return std::hypot(u, v) > 1 ? kWhite : colorAt(u, v);
    });
}

}  // namespace

Image SeaArt() {
    constexpr int kSize = 96;
    return Image::Generate(kSize, kSize, [](int x, int y) {
        // Both angles go round once across the picture, and the waves use whole multiples of them.
        // That makes opposite edges match, so copies can be laid side by side; a fractional factor
        // would show seams.
        const double u = 2 * kPi * x / kSize, v = 2 * kPi * y / kSize;
        const double wave = std::sin(5 * v + 1.4 * std::sin(3 * u)) * std::sin(u + v);
        return Mix(0x1670B4, 0x4FA8DC, std::pow(std::max(wave, 0.0), 5) * 0.7);
    });
}

void PaintIslands(Image& sea, int left, int top) {
    // The old pixels are read while the new image is made, and replaced only afterwards. The
    // offsets choose the part of the land, so pieces with adjoining offsets fit together.
    sea = Image::Generate(sea.width, sea.height,
                          [&](int x, int y) { return TerrainAt(left + x, top + y, sea.At(x, y)); });
}

Image SaucerArt() {
    return Disc(kSaucerRadius, [](double u, double v) {
        constexpr double kDome = 0.42, kRim = 0.5, kLampRing = 0.76, kLampRadius = 0.09, kLampSpacing = kPi / 4;
        const double distance = std::hypot(u, v);
        if (distance < kDome) return Lit(0x3DDCF5, u / kDome, v / kDome);
        if (distance < kRim) return Lit(0x46506B, u, v);
        // The remainder is the angle to the nearest multiple of 45 degrees, which makes eight
        // lamps. Times the distance, it becomes a length that can be compared with the lamp's
        // radius.
        const double toLamp = std::remainder(std::atan2(v, u), kLampSpacing) * distance;
        return std::hypot(toLamp, distance - kLampRing) < kLampRadius ? 0xFFD23F : Lit(0xD9DEEA, u, v);
    });
}

Image BalloonArt(int radius, Color color) {
    return Disc(radius, [color](double u, double v) {
        // The sine has six peaks around the circle and so gives six stripes. The middle, out to
        // 0.2, stays plain.
        const bool isStripe = std::sin(6 * std::atan2(v, u)) > 0.25 && std::hypot(u, v) > 0.2;
        return Lit(isStripe ? 0xFFF3DC : color, u, v);
    });
}

// Darkens every other pixel of the shape like a chessboard, so the shadow covers just half of what
// lies under it.
Image ShadowArt(const Image& shape) {
    return Image::Generate(shape.width, shape.height,
                           [&](int x, int y) { return shape.At(x, y) != kWhite && (x + y) % 2 ? kShade : kWhite; });
}

}  // namespace devhost
