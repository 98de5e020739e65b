// Points and rectangles in pixels. They are wider than the host's Integer, so that nothing wraps at the world's edge.
#pragma once

#include <algorithm>
#include <cstdint>

struct Point {
    int64_t x = 0;
    int64_t y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

// The right and bottom edges lie outside it.
struct Area {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    static Area At(Point corner, int64_t width, int64_t height) {
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    Point Corner() const { return {left, top}; }
    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
    bool IsEmpty() const { return left >= right || top >= bottom; }

    Area operator+(Point offset) const { return At(Corner() + offset, Width(), Height()); }
    Area operator-(Point offset) const { return At(Corner() - offset, Width(), Height()); }
    bool operator==(const Area&) const = default;
};

inline Area Intersection(const Area& a, const Area& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The smallest area that holds both.
inline Area Hull(const Area& a, const Area& b) {
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Both round towards minus infinity; the divisor is positive.
inline int64_t FloorModulo(int64_t value, int64_t divisor) {
    const int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

inline int64_t FloorDivide(int64_t value, int64_t divisor) {
    return (value - FloorModulo(value, divisor)) / divisor;
}

// Sums of the host's Integers wrap, as they do in its language.
inline int32_t WrapToInteger(int64_t value) {
    return static_cast<int32_t>(value);
}
