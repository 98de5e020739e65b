// Four neighbouring pixels of a row are worked on at once, one in each lane of the compiler's vector types. Arithmetic
// and `?:` act lane by lane, and a comparison yields all ones or zero in each lane.
//
// These types live only on the stack: the 32-bit heap is not aligned for them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quesa {

inline constexpr int32_t kLaneCount = 4;

using Floats = float __attribute__((vector_size(kLaneCount * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(kLaneCount * sizeof(int32_t))));
using Mask = Ints;

inline constexpr Ints kLaneNumbers = {0, 1, 2, 3};

inline Floats Spread(float value) {
    return Floats{value, value, value, value};
}

inline Floats ToFloats(Ints values) {
    return __builtin_convertvector(values, Floats);
}

// The values must fit.
inline Ints Truncated(Floats values) {
    return __builtin_convertvector(values, Ints);
}

// NaN gives `least`.
inline Floats Clamped(Floats values, float least, float most) {
    const Floats raised = values > least ? values : Spread(least);
    return raised < most ? raised : Spread(most);
}

inline bool Any(Mask mask) {
    const Mask pairs = mask | __builtin_shufflevector(mask, mask, 2, 3, 0, 1);
    return (pairs | __builtin_shufflevector(pairs, pairs, 1, 0, 3, 2))[0] != 0;
}

template <typename Lanes>
Lanes Load(const void* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <typename Lanes>
void StoreWhere(Mask mask, void* to, Lanes lanes) {
    const Ints merged = (std::bit_cast<Ints>(lanes) & mask) | (Load<Ints>(to) & ~mask);
    std::memcpy(to, &merged, sizeof merged);
}

}  // namespace quesa
