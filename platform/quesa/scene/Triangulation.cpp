// Cuts a face into triangles: each hole is joined to the outline by a slit, and then ears are clipped off.
#include "platform/quesa/scene/Triangulation.h"

#include <algorithm>

#include "platform/quesa/core/Vector.h"

namespace quesa {
namespace {

// A corner in the plane of its face, seen from the front.
struct Corner {
    double x, y;
    uint32_t point;
    bool startsEdge = true;  // Whether the side to the next corner is a real edge, rather than a slit or a cut.

    bool Coincides(const Corner& other) const { return x == other.x && y == other.y; }

    // Of two corners one above the other, the upper one counts as further right.
    std::pair<double, double> Rightness() const { return {x, y}; }
};

// The face lies to the left of each side.
using Ring = std::vector<Corner>;

// Positive when `c` lies to the left of the line from `a` to `b`.
double Turn(const Corner& a, const Corner& b, const Corner& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

const Corner& Before(const Ring& ring, size_t index) {
    return ring[index == 0 ? ring.size() - 1 : index - 1];
}

const Corner& After(const Ring& ring, size_t index) {
    return ring[index + 1 == ring.size() ? 0 : index + 1];
}

// Points to the side from which the contour runs counter-clockwise.
Vector AreaVector(const MeshSource& source, const Contour& contour) {
    const auto spoke = [&](size_t i) { return Widen(source.points[contour[i]]) - Widen(source.points[contour[0]]); };
    Vector sum;
    for (size_t i = 2; i < contour.size(); ++i) sum = sum + Cross(spoke(i - 1), spoke(i));
    return sum;
}

// Drops the coordinate along which the face extends least. Unlike a rotation this is exact: what is in line stays so.
Ring Flatten(const MeshSource& source, const Contour& contour, const Vector& normal) {
    const double largest = std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)});
    Ring ring;
    for (const uint32_t index : contour) {
        const Q3Point& p = source.points[index];
        if (std::abs(normal.z) == largest) {
            ring.push_back({p.x, normal.z > 0 ? p.y : -p.y, index});
        } else if (std::abs(normal.y) == largest) {
            ring.push_back({p.z, normal.y > 0 ? p.x : -p.x, index});
        } else {
            ring.push_back({p.y, normal.x > 0 ? p.z : -p.z, index});
        }
    }
    return ring;
}

bool IsConvex(const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (!(Turn(Before(ring, i), ring[i], After(ring, i)) > 0)) return false;
    }
    return true;
}

// Whether a line from the corner at `index` to `target` starts into the face and crosses none of its sides.
bool Sees(const Ring& ring, size_t index, const Corner& target) {
    const Corner& from = ring[index];
    const bool leftOfIncoming = Turn(Before(ring, index), from, target) >= 0;
    const bool leftOfOutgoing = Turn(from, After(ring, index), target) >= 0;
    const bool convex = Turn(Before(ring, index), from, After(ring, index)) > 0;
    if (convex ? !(leftOfIncoming && leftOfOutgoing) : !(leftOfIncoming || leftOfOutgoing)) return false;

    for (size_t i = 0; i < ring.size(); ++i) {
        const Corner &a = ring[i], &b = After(ring, i);
        if (Turn(from, target, a) * Turn(from, target, b) < 0 && Turn(a, b, from) * Turn(a, b, target) < 0)
            return false;
    }
    return true;
}

// The hole starts at its rightmost corner, and no hole that is yet to be joined reaches further right. So a slit that
// runs to the right can only be blocked by the ring itself. A hole that no slit reaches lies outside the face.
void JoinHole(Ring& ring, Ring hole, Allowance& steps) {
    const Corner start = hole.front();
    std::vector<std::pair<double, size_t>> candidates;  // Squared distances and indexes, as a heap.
    for (size_t i = 0; i < ring.size(); ++i) {
        const double dx = ring[i].x - start.x, dy = ring[i].y - start.y;
        if (ring[i].Rightness() >= start.Rightness()) candidates.emplace_back(dx * dx + dy * dy, i);
    }
    steps.Spend(ring.size());

    for (std::ranges::make_heap(candidates, std::greater()); !candidates.empty(); candidates.pop_back()) {
        std::ranges::pop_heap(candidates, std::greater());
        const size_t index = candidates.back().second;
        steps.Spend(ring.size());
        if (!Sees(ring, index, start)) continue;

        hole.push_back({start.x, start.y, start.point, false});
        hole.push_back(ring[index]);
        ring[index].startsEdge = false;
        ring.insert(ring.begin() + index + 1, hole.begin(), hole.end());
        return;
    }
}

bool IsEar(const Ring& ring, size_t index) {
    const Corner &a = Before(ring, index), &b = ring[index], &c = After(ring, index);
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](const Corner& p) {
               return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && !p.Coincides(a) &&
                      !p.Coincides(b) && !p.Coincides(c);
           });
}

// What is left when there is no ear has no area, or crosses itself.
void ClipEars(MeshSource& source, Ring ring, Allowance& steps) {
    size_t index = 0;
    for (size_t misses = 0; ring.size() >= 3 && misses < ring.size(); index = (index + 1) % ring.size()) {
        const Corner &a = Before(ring, index), &b = ring[index], &c = After(ring, index);
        const bool repeated = b.Coincides(a);
        steps.Spend(repeated || Turn(a, b, c) > 0 ? ring.size() : 1);
        if (!repeated && !IsEar(ring, index)) {
            ++misses;
            continue;
        }
        if (!repeated) {
            const Outline outline = {a.startsEdge, b.startsEdge, ring.size() == 3 && c.startsEdge};
            source.facets.push_back({{a.point, b.point, c.point}, source.faceCount, outline});
        }
        ring[(index + ring.size() - 1) % ring.size()].startsEdge = repeated && b.startsEdge;
        ring.erase(ring.begin() + index);
        misses = 0;
    }
}

// Clockwise, each starting at its rightmost corner, from right to left.
std::vector<Ring> FlattenHoles(const MeshSource& source, std::span<const Contour> contours, const Vector& normal) {
    std::vector<Ring> holes;
    for (const Contour& contour : contours) {
        const double facing = Dot(AreaVector(source, contour), normal);
        if (facing == 0 || !std::isfinite(facing)) continue;
        Ring& hole = holes.emplace_back(Flatten(source, contour, normal));
        if (facing > 0) std::ranges::reverse(hole);
        std::rotate(hole.begin(), std::ranges::max_element(hole, {}, &Corner::Rightness), hole.end());
    }
    std::ranges::sort(holes, std::greater(), [](const Ring& hole) { return hole.front().Rightness(); });
    return holes;
}

}  // namespace

void AddGeneralFace(MeshSource& source, std::span<const Contour> contours, Allowance& steps) {
    const Vector normal = AreaVector(source, contours.front());
    Ring ring = Flatten(source, contours.front(), normal);
    if (contours.size() == 1 && IsConvex(ring)) return source.AddConvexFace(contours.front());

    if (std::isfinite(Dot(normal, normal))) {
        for (Ring& hole : FlattenHoles(source, contours.subspan(1), normal)) JoinHole(ring, std::move(hole), steps);
        ClipEars(source, std::move(ring), steps);
    }
    ++source.faceCount;
}

}  // namespace quesa
