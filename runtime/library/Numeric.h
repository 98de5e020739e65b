// The built-ins that compute with numbers. None fails: outside its domain a function gives NaN or an infinity.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Rounds toward zero. NaN and whatever doesn't fit give the smallest Integer, as the processor's conversion does.
inline int32_t TruncateToInt32(double number) {
    const bool fits = number > -2147483649.0 && number < 2147483648.0;
    return fits ? static_cast<int32_t>(number) : std::numeric_limits<int32_t>::min();
}

// From 0 to 1, both included. All scripts draw from one sequence, which is the same after every load.
double NextRandom();

// The system's tick count times 1000: it moves in whole milliseconds, and wraps with the count.
double MicrosecondsNow();

namespace numeric {

double Acos(double x);
double Asin(double x);
double Atan(double x);
double Atan2(double y, double x);
double Cos(double x);
double Exp(double x);
double Log(double x);
double Pow(double x, double y);
double Sin(double x);
double Tan(double x);

inline double Abs(double x) {
    return x < 0.0 ? -x : x;
}

inline double Ceil(double x) {
    return std::ceil(x);
}

inline double Floor(double x) {
    return std::floor(x);
}

// Halves go up, also below zero.
inline double Round(double x) {
    return Floor(x + 0.5);
}

inline double Sqrt(double x) {
    return std::sqrt(x);
}

// Equal numbers and any NaN give `b`.
inline double Max(double a, double b) {
    return a > b ? a : b;
}

inline double Min(double a, double b) {
    return a < b ? a : b;
}

inline int32_t BitwiseAnd(int32_t a, int32_t b) {
    return a & b;
}

inline int32_t BitwiseOr(int32_t a, int32_t b) {
    return a | b;
}

inline int32_t BitwiseXor(int32_t a, int32_t b) {
    return a ^ b;
}

}  // namespace numeric
