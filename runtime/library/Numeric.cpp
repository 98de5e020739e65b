#include "runtime/library/Numeric.h"

#include "platform/WindowsApi.h"
#include "runtime/library/X87Math.h"

double NextRandom() {
    constexpr uint32_t kMultiplier = 2147001325;
    constexpr uint32_t kIncrement = 715136305;
    constexpr double kScale = 0x1p-32 + 0x1p-64;  // Takes the largest state to exactly 1.
    static uint32_t state = 0;
    state = state * kMultiplier + kIncrement;
    return state * kScale;
}

double MicrosecondsNow() {
    return GetTickCount() * 1000.0;
}

namespace numeric {

// The C library of x86-64 rounds correctly nearly always. That of i386 needs help to come to the same numbers.
#ifdef __i386__
namespace math = x87;
#else
namespace math = std;
#endif

double Acos(double x) {
    return math::acos(x);
}

double Asin(double x) {
    return math::asin(x);
}

double Atan(double x) {
    return math::atan(x);
}

double Atan2(double y, double x) {
    return std::atan2(y, x);
}

double Cos(double x) {
    return math::cos(x);
}

double Exp(double x) {
    return math::exp(x);
}

double Log(double x) {
    return math::log(x);
}

double Pow(double x, double y) {
    return math::pow(x, y);
}

double Sin(double x) {
    return math::sin(x);
}

double Tan(double x) {
    return math::tan(x);
}

}  // namespace numeric
