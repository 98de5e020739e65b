#pragma once

#include <cstddef>
#include <functional>

// The index of the last element whose projection equals `value`, or the count when there is none. The search runs
// from the end, where new elements arrive and from where a closing surface takes its sprites.
template <typename Vector, typename Value, typename Projection = std::identity>
size_t IndexOf(const Vector& vector, const Value& value, Projection projection = {}) {
    for (size_t index = vector.Count(); index > 0; --index) {
        if (std::invoke(projection, vector[index - 1]) == value) return index - 1;
    }
    return vector.Count();
}
