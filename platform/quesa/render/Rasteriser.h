// Finds the pixels that a triangle or a line covers. It knows nothing of their colours.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/quesa/render/Projection.h"

namespace quesa {

// Four pixels of a row, from an x that is a multiple of four. The values of lanes that are not covered mean nothing.
struct Fragments {
    int32_t x, y;
    Mask covered;
    Floats nearness;

    // The weights of the second and third corner, multiplied by the nearness: in that form they are linear on the
    // screen.
    Floats second, third;
};

inline int32_t FirstOfLanes(int32_t x) {
    return x & -kLaneCount;
}

using ScreenTriangle = std::array<Vector, 3>;

// Negative when the triangle shows its front, zero when it is seen edge-on.
inline double Determinant(const ScreenTriangle& corners) {
    return Dot(corners[0], Cross(corners[1] - corners[0], corners[2] - corners[0]));
}

// The first whole number above `value`, kept within `least` and `most`, which are not negative. NaN gives `least`.
inline int32_t NextWhole(double value, int32_t least, int32_t most) {
    const double raised = value + 1 > least ? value + 1 : least;
    return static_cast<int32_t>(raised < most ? raised : most);
}

// The part of `region` in which the triangle may cover pixels.
inline Region BoundsOf(const ScreenTriangle& corners, const Region& region) {
    const auto& [a, b, c] = corners;
    if (std::min({a.z, b.z, c.z}) <= 0) return region;
    const double overA = 1 / a.z, overB = 1 / b.z, overC = 1 / c.z;
    const double ax = a.x * overA, bx = b.x * overB, cx = c.x * overC;
    const double ay = a.y * overA, by = b.y * overB, cy = c.y * overC;
    return {NextWhole(std::min(std::min(ax, bx), cx), region.left, region.right),
            NextWhole(std::min(std::min(ay, by), cy), region.top, region.bottom),
            NextWhole(std::max(std::max(ax, bx), cx), region.left, region.right),
            NextWhole(std::max(std::max(ay, by), cy), region.top, region.bottom)};
}

// Where one side of a triangle limits the rows of pixels. The limit that it does not set is infinite.
struct SideLimits {
    // The triangle lies where Dot(side, {x, y, 1}) is positive.
    explicit SideLimits(const Vector& side) {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        constexpr double kAlmostLevel = 1e-30;
        const double across =
            side.x != 0 ? side.x : std::copysign(kAlmostLevel * (std::abs(side.y) + std::abs(side.z)), side.y);
        const double factor = -1 / across;
        slope = side.y * factor;
        left = std::min(side.z * factor, std::copysign(kInfinity, across));
        right = std::max(side.z * factor, std::copysign(kInfinity, across));
    }

    double LeftAt(double y) const { return slope * y + left; }
    double RightAt(double y) const { return slope * y + right; }

    double slope, left, right;
};

// A value that is linear on the screen: Dot(plane, {x, y, 1}).
struct Gradient {
    explicit Gradient(const Vector& itsPlane)
        : plane(itsPlane), laneSteps(ToFloats(kLaneNumbers) * static_cast<float>(itsPlane.x)) {}

    Floats At(double x, double y) const {
        return static_cast<float>(plane.x * x + (plane.y * y + plane.z)) + laneSteps;
    }

    Vector plane;
    Floats laneSteps;
};

// Works on homogeneous coordinates, so a triangle that reaches behind the camera needs no clipping: only its part in
// front yields fragments, and the caller rejects by nearness those beyond hither and yon.
//
// Two triangles that share a side compute for it the same numbers with opposite signs, so no pixel between them is
// missed or covered twice. The fragments' values do not depend on `bounds`, so a pick sees what was drawn.
template <typename Visit>
void RasteriseTriangle(const ScreenTriangle& corners, const Region& bounds, Visit visit) {
    const double determinant = Determinant(corners);
    const double sign = std::copysign(1.0, determinant);
    const Vector sides[] = {Cross(corners[1], corners[2]) * sign, Cross(corners[2], corners[0]) * sign,
                            Cross(corners[0], corners[1]) * sign};
    const SideLimits a(sides[0]), b(sides[1]), c(sides[2]);

    const double scale = sign / determinant;
    const Gradient nearness((sides[0] + sides[1] + sides[2]) * scale), second(sides[1] * scale),
        third(sides[2] * scale);

    for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
        const double left = std::max(std::max(a.LeftAt(y), b.LeftAt(y)), c.LeftAt(y));
        const double right = std::min(std::min(a.RightAt(y), b.RightAt(y)), c.RightAt(y));
        const int32_t begin = NextWhole(left, bounds.left, bounds.right);
        const int32_t end = NextWhole(right, bounds.left, bounds.right);
        for (int32_t x = FirstOfLanes(begin); x < end; x += kLaneCount) {
            const Mask covered = (kLaneNumbers + x >= begin) & (kLaneNumbers + x < end);
            visit(Fragments{x, y, covered, nearness.At(x, y), second.At(x, y), third.At(x, y)});
        }
    }
}

// The line counts as the side from a triangle's first corner to its second.
template <typename Visit>
void RasteriseLine(const Vector& from, const Vector& to, const Projection& projection, const Region& region,
                   Visit visit) {
    double enter = 0, leave = 1;
    const auto atFrom = projection.Clearances(from, region), atTo = projection.Clearances(to, region);
    for (size_t plane = 0; plane < atFrom.size(); ++plane) {
        if (atFrom[plane] < 0 && atTo[plane] < 0) return;
        const double crossing = atFrom[plane] / (atFrom[plane] - atTo[plane]);
        if (atFrom[plane] < 0) enter = std::max(enter, crossing);
        if (atTo[plane] < 0) leave = std::min(leave, crossing);
    }
    if (enter > leave) return;

    // Pixel position and nearness, all of which are linear along the line on the screen.
    const auto project = [&](double weight) {
        const Vector p = from + (to - from) * weight;
        return Vector{p.x, p.y, 1} * (1 / p.z);
    };
    const Vector start = project(enter), end = project(leave);
    const int32_t steps = NextWhole(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)), 1,
                                    std::max(region.right, region.bottom) + 1);
    for (int32_t step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const Vector p = start + (end - start) * along;
        const double second = enter * start.z * (1 - along) + leave * end.z * along;
        const int32_t x = NextWhole(p.x - 0.5, region.left, region.right - 1);
        const int32_t y = NextWhole(p.y - 0.5, region.top, region.bottom - 1);
        visit(Fragments{FirstOfLanes(x), y, kLaneNumbers + FirstOfLanes(x) == x, Spread(static_cast<float>(p.z)),
                        Spread(static_cast<float>(second)), Floats{}});
    }
}

}  // namespace quesa
