/*
 * Sorts the elements of a script array in place. The element kind selects how wide an element is
 * and how two of them compare, and Sort then hands index-based compare and swap functions to
 * SortIndexed.
 */
#include "runtime/builtins/SortArray.h"

#include "compiler/model/TypeDescriptor.h"
#include "engine/core/SortIndexed.h"
#include "runtime/Arrays.h"
#include "runtime/library/CharStringOps.h"

namespace {

template <typename T, typename Compare>
void Sort(RunState& run, const ArrayHeader& header, Compare compare) {
    // Limits the count to what the block can hold: with an upper bound of 9 and a capacity of 32
    // bytes, an Integer array sorts min(10, 8) = 8 elements.
    const uint32_t count = std::min<uint32_t>(header.upperBound + 1u, header.capacity / sizeof(T));
    std::byte* elements = run.memory.Bytes(header.elements, count * sizeof(T));
    const auto at = [=](int32_t index) { return Memory::Load<T>(elements + index * sizeof(T)); };
    const auto swap = [=](int32_t i, int32_t j) {
        const T first = at(i);
        Memory::Store(elements + i * sizeof(T), at(j));
        Memory::Store(elements + j * sizeof(T), first);
    };
    SortIndexed(
        0, static_cast<int32_t>(count), [&](int32_t i, int32_t j) { return compare(at(i), at(j)); }, swap);
    // The sort itself charges nothing as it goes, so the whole budget is used up afterwards.
    run.SpendAll();
}

}  // namespace

void SortArray(RunState& run, Address array, int32_t elementKind) {
    const ArrayHeader header = HeaderOfArray(run.memory, array);
    // An upper bound of 0 means a single element, which is already in order.
    if (header.upperBound < 1) return;

    const auto compareNumbers = [](auto a, auto b) { return a < b ? -1 : b < a; };
    const auto compareStrings = [&](StringHandle a, StringHandle b) {
        return GetCharStringOps().CompareStrings(run.strings.Get(a), run.strings.Get(b));
    };
    switch (static_cast<TypeKind>(elementKind)) {
        case TypeKind::Integer: return Sort<int32_t>(run, header, compareNumbers);
        case TypeKind::Single: return Sort<float>(run, header, compareNumbers);
        case TypeKind::Double: return Sort<double>(run, header, compareNumbers);
        // Every other kind is read as String handles. Swapping moves the handles alone, so no
        // reference count changes.
        default: return Sort<StringHandle>(run, header, compareStrings);
    }
}
