#include "runtime/Memory.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <utility>

namespace {

// A little under what 32 bits can address, so that no address wraps when an offset is added.
constexpr uint64_t kLargestMemory = 0xF000'0000;
constexpr uint64_t kSmallestMemory = 128 * 1024;
constexpr uint64_t kTrimStep = 1 << 20;

struct SizeClass {
    size_t index;
    uint64_t size;
};

// Small sizes go in steps of eight bytes, and large ones in four steps to each doubling.
constexpr SizeClass SizeClassOf(uint64_t size) {
    constexpr uint64_t kStep = 8;
    constexpr uint64_t kLargestSmall = 256;
    constexpr int kStepBits = 2;
    if (size <= kLargestSmall) {
        const uint64_t steps = std::max<uint64_t>((size + kStep - 1) / kStep, 1);
        return {static_cast<size_t>(steps), steps * kStep};
    }
    const int doublings = std::bit_width((size - 1) / kLargestSmall) - 1;
    const uint64_t floor = kLargestSmall << doublings;
    const uint64_t step = floor >> kStepBits;
    const uint64_t steps = (size - floor + step - 1) / step;
    return {static_cast<size_t>(kLargestSmall / kStep + (doublings << kStepBits) + steps), floor + steps * step};
}

}  // namespace

Memory::~Memory() {
    std::free(base);
}

Address Memory::Allocate(uint32_t size) {
    static_assert(SizeClassOf(UINT32_MAX).index < kSizeClassCount);
    const SizeClass sizeClass = SizeClassOf(size);
    Address& first = freeLists[sizeClass.index];
    if (!first) return Extend(sizeClass.size);
    return std::exchange(first, Load<Address>(Bytes(first, std::max<uint32_t>(size, sizeof(Address)))));
}

Address Memory::AllocateZeroed(uint32_t size) {
    const Address block = Allocate(size);
    std::memset(base + block, 0, size);
    return block;
}

Address Memory::Reallocate(Address block, uint32_t oldSize, uint32_t newSize) {
    const uint64_t oldRoom = SizeClassOf(oldSize).size;
    const SizeClass wanted = SizeClassOf(newSize);
    if (block && wanted.size == oldRoom) return block;

    // The last block can grow where it is. It does so only when there is none to reuse, or a loop would never stop
    // taking new memory.
    const bool isLast = block && block + oldRoom == kFirstAddress + used;
    if (isLast && wanted.size > oldRoom && !freeLists[wanted.index]) {
        Extend(wanted.size - oldRoom);
        return block;
    }

    const Address moved = Allocate(newSize);
    if (block) {
        const uint32_t kept = std::min(oldSize, newSize);
        std::memmove(base + moved, Bytes(block, kept), kept);
        Free(block, oldSize);
    }
    return moved;
}

// The last block goes back to the end, where a smaller memory can give it up. Every block in a free list lies below it.
void Memory::Free(Address block, uint32_t size) {
    if (!block) return;
    const SizeClass sizeClass = SizeClassOf(size);
    if (block + sizeClass.size == kFirstAddress + used) {
        Bytes(block, size);
        used -= sizeClass.size;
        return;
    }
    Address& first = freeLists[sizeClass.index];
    Write(block, first);
    first = block;
}

Address Memory::Extend(uint64_t size) {
    const uint64_t end = kFirstAddress + used;
    if (end + size > capacity) Reserve(end + size);
    used += size;
    return static_cast<Address>(end);
}

void Memory::Reserve(uint64_t size) {
    if (size > kLargestMemory) throw std::bad_alloc();

    // A 32-bit process may have room for what is needed but not for twice that.
    if (!Resize({std::clamp(size * 2, kSmallestMemory, kLargestMemory), size})) throw std::bad_alloc();
}

// Leaves room to double, so that a stack that goes up and down across a boundary does not allocate each time.
void Memory::Trim() {
    const uint64_t kept = std::max(kSmallestMemory, 2 * (kFirstAddress + used));
    if (capacity > kept + kTrimStep) Resize({capacity - kTrimStep});
}

bool Memory::IsLarge() const {
    return capacity > kTrimStep;
}

bool Memory::GiveBackSome() {
    used = 0;
    freeLists = {};
    return Resize({capacity - kTrimStep});
}

// With realloc, because the system can then move large memory without copying it, and shrink it where it is.
bool Memory::Resize(std::initializer_list<uint64_t> sizes) {
    std::array<Address, std::tuple_size_v<decltype(blocks)>> addresses;
    std::ranges::transform(blocks, addresses.begin(), [&](const std::byte* block) { return block - base; });
    for (const uint64_t size : sizes) {
        if (void* moved = std::realloc(base, static_cast<size_t>(size))) {
            base = static_cast<std::byte*>(moved);
            capacity = size;
            std::ranges::transform(addresses, blocks.begin(), [&](Address address) { return base + address; });
            return true;
        }
    }
    return false;
}
