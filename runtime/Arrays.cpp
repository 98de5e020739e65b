/*
 * Creates, resizes, indexes and frees arrays in the run's Memory. An array is a header, whose
 * address stands for the array, and a separate element block that can be replaced while the header
 * stays put. With one dimension it is resized in place and may keep spare capacity; with more, a
 * new array is filled and the contents are swapped. Elements move as raw bytes, so a resize hands
 * the dropped ones back in a second array for the caller to deal with.
 */
#include "runtime/Arrays.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint32_t kLargestElementBlock = INT32_MAX;

// What comes before the indexes or bounds in a list of arguments.
constexpr size_t kArrayArgument = 1;
constexpr size_t kShapeArguments = 2;  // The dimension count and the element size.

// The indexes or bounds, of which generated code passes at least one. Other code that passes fewer ends the run, as a
// routine does that takes a parameter which was never passed.
IntegerList Trailing(IntegerList arguments, size_t leading) {
    if (arguments.size() <= leading) RaiseRuntimeError(RuntimeErrorCode::ParameterUnderflow);
    return arguments.subspan(leading);
}

// The bounds run on from upperBound, the header's last field, so the size for i dimensions is also
// the offset of bound i.
uint32_t HeaderSize(uint32_t dimensionCount) {
    return offsetof(ArrayHeader, upperBound) + dimensionCount * sizeof(int32_t);
}

// Dimensions count from 0 here.
int32_t& BoundOf(const Memory& memory, Address array, uint32_t dimension) {
    return memory.At<int32_t>(array + HeaderSize(dimension));
}

// One negative bound empties the whole array. Testing the limit after each factor keeps the 64-bit
// product from overflowing. Elements of 4 bytes with bounds 9 and 4 take 4 * 10 * 5 = 200 bytes.
uint32_t ElementBytes(uint32_t elementSize, IntegerList bounds) {
    if (std::ranges::any_of(bounds, [](int32_t bound) { return bound < 0; })) return 0;
    uint64_t bytes = elementSize;
    for (const int32_t bound : bounds) {
        bytes *= bound + uint64_t{1};
        if (bytes > kLargestElementBlock) throw std::bad_alloc();
    }
    return static_cast<uint32_t>(bytes);
}

uint32_t ElementBytes(uint32_t elementSize, int32_t bound) {
    return ElementBytes(elementSize, {&bound, 1});
}

Address NewArray(RunState& run, uint32_t elementSize, IntegerList bounds) {
    Memory& memory = run.memory;
    // Comes before the allocations, so that a size over the limit throws with nothing allocated.
    const uint32_t bytes = ElementBytes(elementSize, bounds);
    const auto dimensionCount = static_cast<uint32_t>(bounds.size());
    const Address elements = bytes ? memory.AllocateZeroed(bytes) : 0;
    const Address array = memory.Allocate(HeaderSize(dimensionCount));
    memory.At<ArrayHeader>(array) = {bytes, elementSize, dimensionCount, elements, 0};
    for (uint32_t i = 0; i < dimensionCount; ++i) BoundOf(memory, array, i) = bounds[i];
    run.SpendOnBytes(bytes);
    return array;
}

void SetCapacity(RunState& run, Address array, uint32_t capacity) {
    const ArrayHeader old = HeaderOfArray(run.memory, array);
    const Address elements = run.memory.Reallocate(old.elements, old.capacity, capacity);
    ArrayHeader& header = HeaderOfArray(run.memory, array);
    header.elements = elements;
    header.capacity = capacity;
    run.SpendOnBytes(old.capacity);
}

// Grows by half at least, so that growing one element at a time takes linear time in all.
void EnsureCapacity(RunState& run, Address array, uint32_t bytes) {
    constexpr uint32_t kSmallestCapacity = 32;
    const uint32_t capacity = HeaderOfArray(run.memory, array).capacity;
    if (bytes <= capacity) return;
    // With a capacity of 100, a request for 104 bytes gives 150, and one for 400 gives 400.
    SetCapacity(run, array,
                std::max({bytes, kSmallestCapacity, std::min(capacity + capacity / 2, kLargestElementBlock)}));
}

void MoveBytes(RunState& run, Address from, Address to, uint32_t length) {
    if (length == 0) return;
    run.memory.Copy(from, to, length);
    run.SpendOnBytes(length);
}

void ZeroBytes(RunState& run, Address address, uint32_t length) {
    if (length == 0) return;
    std::memset(run.memory.Bytes(address, length), 0, length);
    run.SpendOnBytes(length);
}

Address ResizeInPlace(RunState& run, Address array, int32_t bound) {
    const ArrayHeader old = HeaderOfArray(run.memory, array);
    const uint32_t oldBytes = ElementBytes(old.elementSize, old.upperBound);
    const uint32_t newBytes = ElementBytes(old.elementSize, bound);
    Address dropped = 0;
    if (newBytes >= oldBytes) {
        EnsureCapacity(run, array, newBytes);
        // Spare capacity can hold the bytes of elements removed earlier, so the new part must be
        // cleared.
        ZeroBytes(run, HeaderOfArray(run.memory, array).elements + oldBytes, newBytes - oldBytes);
    } else {
        // Any negative bound drops everything, as -1 does. Going from bound 9 to 3 gives 9 - 3 - 1
        // = 5, the bound of the six dropped elements.
        const int32_t droppedBound = old.upperBound - std::max(bound, -1) - 1;
        dropped = NewArray(run, old.elementSize, {&droppedBound, 1});
        MoveBytes(run, old.elements + newBytes, HeaderOfArray(run.memory, dropped).elements, oldBytes - newBytes);
        // Must follow the move, as shrinking cuts off the tail. Waiting until less than a quarter
        // is needed keeps small changes from reallocating each time.
        if (newBytes < old.capacity / 4) SetCapacity(run, array, newBytes);
    }
    HeaderOfArray(run.memory, array).upperBound = bound;
    return dropped;
}

// One side of a copy between arrays: where a slice of it starts, and how large that slice is.
struct Slice {
    Address array;
    Address start;
    uint32_t size;
};

// Takes the capacity as the size, which is exact for an array as NewArray makes it, without spare
// room.
Slice WholeArray(const Memory& memory, Address array) {
    const ArrayHeader& header = HeaderOfArray(memory, array);
    return {array, header.elements, header.capacity};
}

// Moves the elements that both slices have in their first `dimensions` dimensions, and leaves zeros behind.
void MoveCommonElements(RunState& run, Slice from, Slice to, uint32_t dimensions) {
    if (from.size == 0 || to.size == 0) return;
    if (dimensions == 1) {
        const uint32_t length = std::min(from.size, to.size);
        MoveBytes(run, from.start, to.start, length);
        // Generated code counts the references, so an element left in both arrays would be held
        // twice but counted once.
        return ZeroBytes(run, from.start, length);
    }
    // The last dimension varies slowest, so it is split first: 4-byte elements with bounds 2 and 3
    // fill 48 bytes, which become 4 slices of 12.
    const uint32_t fromCount = std::max(BoundOf(run.memory, from.array, dimensions - 1), 0) + 1u;
    const uint32_t toCount = std::max(BoundOf(run.memory, to.array, dimensions - 1), 0) + 1u;
    from.size /= fromCount;
    to.size /= toCount;
    for (uint32_t i = 0; i < std::min(fromCount, toCount); ++i, from.start += from.size, to.start += to.size) {
        MoveCommonElements(run, from, to, dimensions - 1);
    }
}

}  // namespace

// The dimension count in arguments[0] is not read; the number of bounds decides.
Address CreateArray(RunState& run, IntegerList arguments) {
    const IntegerList bounds = Trailing(arguments, kShapeArguments);
    return NewArray(run, arguments[1], bounds);
}

void DisposeArray(RunState& run, Address array) {
    if (!array) return;
    const ArrayHeader header = HeaderOfArray(run.memory, array);
    run.memory.Free(header.elements, header.capacity);
    run.memory.Free(array, HeaderSize(header.dimensionCount));
}

void SwapArrays(RunState& run, Address a, Address b) {
    if (!a || !b) return;
    const uint32_t dimensionCount = HeaderOfArray(run.memory, a).dimensionCount;
    if (dimensionCount != HeaderOfArray(run.memory, b).dimensionCount)
        RaiseRuntimeError(RuntimeErrorCode::TypeMismatch);
    std::swap(HeaderOfArray(run.memory, a), HeaderOfArray(run.memory, b));
    // Starts at 1, because the first bound is part of the header just swapped.
    for (uint32_t i = 1; i < dimensionCount; ++i) std::swap(BoundOf(run.memory, a, i), BoundOf(run.memory, b, i));
}

int32_t UboundOfDimension(RunState& run, Address array, int32_t dimension) {
    if (!array) return -1;
    const uint32_t dimensionCount = HeaderOfArray(run.memory, array).dimensionCount;
    if (dimension == -1) return static_cast<int32_t>(dimensionCount);
    // Unsigned, so that 0 and the remaining negative dimensions wrap to large values and fail the
    // one test below.
    const uint32_t index = dimension - 1u;
    if (index >= dimensionCount) RaiseRuntimeError(RuntimeErrorCode::OutOfBounds);
    return BoundOf(run.memory, array, index);
}

Address FindArrayElement(RunState& run, IntegerList arguments) {
    const IntegerList indexes = Trailing(arguments, kArrayArgument);
    const Address array = arguments[0];
    const ArrayHeader& header = HeaderOfArray(run.memory, array);
    Address element = header.elements;
    // The distance in bytes between neighbours in the current dimension. With 4-byte elements,
    // bounds 9 and 4 and indexes 3 and 2, the loop adds 4 * 3 and then 40 * 2, which is 92 bytes.
    uint32_t stride = header.elementSize;
    for (uint32_t i = 0; i < indexes.size(); ++i) {
        const int32_t bound = BoundOf(run.memory, array, i);
        CheckIndex(indexes[i], bound);
        element += stride * indexes[i];
        stride *= bound + 1u;
    }
    return element;
}

Address InsertElement(RunState& run, Address array, int32_t index) {
    const ArrayHeader old = HeaderOfArray(run.memory, array);
    // Unsigned addition makes a bound of INT32_MAX wrap to a negative one, which CheckIndex
    // rejects. An index equal to the new bound appends.
    const auto newBound = static_cast<int32_t>(old.upperBound + 1u);
    CheckIndex(index, newBound);
    const uint64_t bytes = (newBound + uint64_t{1}) * old.elementSize;
    if (bytes > old.capacity) EnsureCapacity(run, array, ElementBytes(old.elementSize, newBound));

    ArrayHeader& header = HeaderOfArray(run.memory, array);
    header.upperBound = newBound;
    const Address element = header.elements + header.elementSize * index;
    // With five elements and index 2, the new bound is 5 and the last three elements move up by
    // one.
    MoveBytes(run, element, element + old.elementSize, old.elementSize * (newBound - index));
    if (old.elementSize == sizeof(double)) {
        run.memory.Write(element, 0.0);
    } else {
        run.memory.Write(element, 0);
    }
    return element;
}

void RemoveElement(RunState& run, Address array, int32_t index) {
    const Address element = ElementAddress(run.memory, array, index);
    ArrayHeader& header = HeaderOfArray(run.memory, array);
    // Takes the old bound before lowering it: with bound 4, removing index 1 leaves three elements
    // to move down. The capacity stays as it is.
    const uint32_t following = header.upperBound-- - index;
    MoveBytes(run, element + header.elementSize, element, header.elementSize * following);
}

Address ResizeArray(RunState& run, IntegerList arguments) {
    const IntegerList bounds = Trailing(arguments, kArrayArgument);
    const Address array = arguments[0];
    if (!array) return 0;
    if (bounds.size() == 1) return ResizeInPlace(run, array, bounds[0]);

    const Address other = NewArray(run, HeaderOfArray(run.memory, array).elementSize, bounds);
    MoveCommonElements(run, WholeArray(run.memory, array), WholeArray(run.memory, other), bounds.size());
    // Keeps the caller's address valid: `array` gets the new contents, and `other` the old block
    // with the elements that did not fit.
    SwapArrays(run, array, other);
    return other;
}
