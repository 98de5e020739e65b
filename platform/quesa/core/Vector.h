// Geometry is worked out in double precision: no product of the interface's floats overflows it, and the rasteriser
// needs the digits.
#pragma once

#include <cmath>

#include "platform/quesa/Records.h"

namespace quesa {

struct Vector {
    double x = 0, y = 0, z = 0;
};

inline Vector Widen(const Q3Vector& v) {
    return {v.x, v.y, v.z};
}

inline Q3Vector Narrow(const Vector& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

inline Vector operator+(const Vector& a, const Vector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline Vector operator-(const Vector& a, const Vector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vector operator-(const Vector& v) {
    return {-v.x, -v.y, -v.z};
}

inline Vector operator*(const Vector& v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

inline double Dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vector Cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The zero vector stays as it is.
inline Vector Normalized(const Vector& v) {
    const double length = std::sqrt(Dot(v, v));
    return length > 0 ? v * (1 / length) : v;
}

}  // namespace quesa
