#pragma once

#include "platform/quesa/scene/Mesh.h"

namespace quesa {

// An amount of work that hostile input cannot go beyond.
class Allowance {
public:
    Allowance(uint64_t amount, const char* reasonWhenSpent) : limit(amount), reason(reasonWhenSpent) {}

    void Spend(uint64_t amount) {
        spent += amount;
        Require(spent <= limit, reason);
    }

    uint64_t Spent() const { return spent; }

private:
    uint64_t limit;
    uint64_t spent = 0;
    const char* reason;
};

using Contour = std::vector<uint32_t>;

// Adds a face that may be concave and have holes: the first contour is its outline, the others are the holes, running
// either way round. Each contour has three corners or more. The work grows with the square of the corners, or worse;
// a step is spent for each corner that is looked at.
void AddGeneralFace(MeshSource& source, std::span<const Contour> contours, Allowance& steps);

}  // namespace quesa
