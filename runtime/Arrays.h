// Arrays at run time. An array is the address of its header, which stays the same when the array changes its size.
// The elements are plain values here: generated code counts their references.
#pragma once

#include <span>

#include "runtime/RunState.h"

// The bounds of any further dimensions follow it. The first index varies fastest among the elements.
struct ArrayHeader {
    uint32_t capacity;  // The size of the element block, which leaves room to grow.
    uint32_t elementSize;
    uint32_t dimensionCount;
    Address elements;
    int32_t upperBound;  // Below 0 when the dimension is empty.
};

using IntegerList = std::span<const int32_t>;

inline int32_t Ubound(const Memory& memory, Address array) {
    return array ? memory.At<ArrayHeader>(array).upperBound : -1;
}

inline void CheckIndex(int32_t index, int32_t upperBound) {
    if (index < 0 || index > upperBound) RaiseRuntimeError(RuntimeErrorCode::OutOfBounds);
}

// Every index is out of the bounds of a nil array.
inline ArrayHeader& HeaderOfArray(const Memory& memory, Address array) {
    return memory.At<ArrayHeader>(array, RuntimeErrorCode::OutOfBounds);
}

// FindArrayElement for one and for two dimensions.
inline Address ElementAddress(const Memory& memory, Address array, int32_t index) {
    const ArrayHeader& header = HeaderOfArray(memory, array);
    CheckIndex(index, header.upperBound);
    return header.elements + header.elementSize * index;
}

inline Address ElementAddress(const Memory& memory, Address array, int32_t first, int32_t second) {
    const ArrayHeader& header = HeaderOfArray(memory, array);
    CheckIndex(first, header.upperBound);
    CheckIndex(second, memory.Read<int32_t>(array + sizeof(ArrayHeader)));
    return header.elements + header.elementSize * (first + (header.upperBound + 1u) * second);
}

// (dimension count, element size, bounds...)
Address CreateArray(RunState& run, IntegerList arguments);
void DisposeArray(RunState& run, Address array);

// Exchanges the contents of two arrays of one shape.
void SwapArrays(RunState& run, Address a, Address b);

// Dimensions count from 1, and -1 asks how many there are.
int32_t UboundOfDimension(RunState& run, Address array, int32_t dimension);

// (array, indexes...)
Address FindArrayElement(RunState& run, IntegerList arguments);

// For one dimension. Both take constant time at the end of the array. The new element is zero.
Address InsertElement(RunState& run, Address array, int32_t index);
void RemoveElement(RunState& run, Address array, int32_t index);

// (array, bounds...) Keeps the elements that fit. Returns an array that holds the others, or nil.
Address ResizeArray(RunState& run, IntegerList arguments);
