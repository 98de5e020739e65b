#include "runtime/library/X87Math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace x87 {
namespace {

using Extended = long double;

// Sets the x87 to full precision for a while.
class FullPrecision {
public:
    FullPrecision() {
        asm volatile("fnstcw %0" : "=m"(saved));
        Load(saved | kPrecisionBits);
    }
    FullPrecision(const FullPrecision&) = delete;
    ~FullPrecision() { Load(saved); }

private:
    static constexpr uint16_t kPrecisionBits = 0x0300;

    static void Load(uint16_t controlWord) { asm volatile("fldcw %0" : : "m"(controlWord) : "memory"); }

    uint16_t saved;
};

// The volatiles keep the compiler from moving the arithmetic out of the time of full precision.
template <typename Function>
double Compute(double x, Function function) {
    const FullPrecision precision;
    const volatile double argument = x;
    const volatile double result = static_cast<double>(function(argument));
    return result;
}

// The bits of 2 / pi, from 64 before the point to as far after it as the largest Double needs.
constexpr int kBitsBeforePoint = 64;
constexpr uint32_t kTwoOverPi[] = {
    0x00000000, 0x00000000, 0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E,
    0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B,
    0x1FF897FF, 0xDE05980F, 0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046,
};

// The 32 bits of 2 / pi that end with the one worth 2 to the power -place.
uint32_t TwoOverPiBits(int place) {
    const int first = kBitsBeforePoint + place - 32;
    const uint64_t pair = uint64_t{kTwoOverPi[first / 32]} << 32 | kTwoOverPi[first / 32 + 1];
    return static_cast<uint32_t>(pair >> (32 - first % 32));
}

// An angle as a number of quarter turns, modulo 4, and a rest of at most an eighth of a turn either way.
struct ReducedAngle {
    uint32_t quarters;
    Extended rest;
};

// Multiplies by 2 / pi in whole numbers (Payne and Hanek). Only a window of its bits matters: those before give whole
// turns, and those after are too small.
ReducedAngle Reduce(double angle) {
    if (!std::isfinite(angle)) return {0, std::numeric_limits<Extended>::quiet_NaN()};
    if (std::fabs(angle) <= std::numbers::pi / 4) return {0, angle};

    constexpr int kSignificandBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const auto significand = static_cast<uint64_t>(std::frexp(std::fabs(angle), &exponent) * 0x1p53);

    // The product, lowest word first, with two bits before its point.
    constexpr int kWords = 6;
    const int lastPlace = exponent - kSignificandBits + 32 * kWords - 2;
    std::array<uint32_t, kWords> product{};
    for (int half = 0; half < 2; ++half) {
        const uint64_t factor = static_cast<uint32_t>(significand >> (32 * half));
        uint64_t carry = 0;
        for (int word = half; word < kWords; ++word) {
            carry += factor * TwoOverPiBits(lastPlace - 32 * (word - half)) + product[word];
            product[word] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }

    // Summing from the top loses nothing when the leading words cancel.
    constexpr uint32_t kQuarter = 1u << 30;
    const uint32_t quarters = (product.back() + kQuarter / 2) / kQuarter;
    Extended weight = 1.0L / kQuarter;
    Extended rest = static_cast<int32_t>(product.back() - quarters * kQuarter) * weight;
    for (int word = kWords - 2; word >= 0; --word) rest += product[word] * (weight *= 0x1p-32L);
    rest *= std::numbers::pi_v<Extended> / 2;
    return angle > 0.0 ? ReducedAngle{quarters, rest} : ReducedAngle{-quarters, -rest};
}

// By the Taylor series, because the x87's own sine differs between processors and emulators.
Extended Sine(ReducedAngle angle) {
    constexpr int kLastPower = 20;  // Beyond it the terms are below 2 to the power -64.
    const bool isCosine = angle.quarters % 2 == 1;
    const Extended square = angle.rest * angle.rest;
    Extended sum = 1;
    for (int power = isCosine ? kLastPower : kLastPower - 1; power > 1; power -= 2) {
        sum = 1 - sum * (square / (power * (power - 1)));
    }
    if (!isCosine) sum *= angle.rest;
    return angle.quarters % 4 < 2 ? sum : -sum;
}

Extended Cosine(ReducedAngle angle) {
    return Sine({angle.quarters + 1, angle.rest});
}

// The C library multiplies its way to a whole power, which is exact for small ones but piles up errors for large ones.
Extended Power(Extended base, double exponent) {
    constexpr double kLargestSmallPower = 1024;
    const Extended result = std::pow(base, Extended{exponent});
    if (!std::isnormal(result) || !std::isfinite(exponent) || std::fabs(exponent) <= kLargestSmallPower) return result;
    return std::copysign(std::exp2(exponent * std::log2(std::fabs(base))), result);
}

}  // namespace

double sin(double x) {
    return Compute(x, [](double angle) { return Sine(Reduce(angle)); });
}

double cos(double x) {
    return Compute(x, [](double angle) { return Cosine(Reduce(angle)); });
}

double tan(double x) {
    return Compute(x, [](double angle) {
        const ReducedAngle reduced = Reduce(angle);
        return Sine(reduced) / Cosine(reduced);
    });
}

double acos(double x) {
    return Compute(x, [](Extended value) { return std::acos(value); });
}

double asin(double x) {
    return Compute(x, [](Extended value) { return std::asin(value); });
}

double atan(double x) {
    return Compute(x, [](Extended value) { return std::atan(value); });
}

double exp(double x) {
    return Compute(x, [](Extended value) { return std::exp(value); });
}

double log(double x) {
    return Compute(x, [](Extended value) { return std::log(value); });
}

double pow(double x, double y) {
    return Compute(x, [y](Extended base) { return Power(base, y); });
}

}  // namespace x87
