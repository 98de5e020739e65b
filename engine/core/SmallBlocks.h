// The allocator behind strings: one free list for each size class, fed from large chunks. One thread, no locks.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_ADDRESS_SANITIZER
#endif
#endif

namespace small_blocks {

inline constexpr size_t kUnit = 8;  // Blocks are multiples of this, which keeps them aligned for pointers.
inline constexpr size_t kChunkSize = 8192;

#ifdef QUILLET_ADDRESS_SANITIZER
inline constexpr size_t kLargestSize = 0;  // The sanitizer sees leaks and misuse only in blocks that it handed out.
#else
inline constexpr size_t kLargestSize = 264;  // Holds a string of 250 bytes with its record.
#endif

struct FreeBlock {
    FreeBlock* next;
};

constexpr size_t SizeClass(size_t size) {
    return (size + kUnit - 1) / kUnit;
}

inline constinit FreeBlock* freeLists[SizeClass(kLargestSize) + 1] = {};

void* Carve(size_t sizeClass);

}  // namespace small_blocks

inline void* RawAlloc(size_t size) {
    return ::operator new(size);
}

inline void RawFree(void* block) noexcept {
    ::operator delete(block);
}

// Nil for size 0. Throws std::bad_alloc when there is no memory.
inline void* SmallBlockAlloc(size_t size) {
    using namespace small_blocks;
    if (size == 0) return nullptr;
    if (size > kLargestSize) return RawAlloc(size);
    FreeBlock*& head = freeLists[SizeClass(size)];
    FreeBlock* block = head;
    if (!block) return Carve(SizeClass(size));
    head = block->next;
    return block;
}

// `size` is the size that the block was allocated with.
inline void SmallBlockFree(void* block, size_t size) noexcept {
    using namespace small_blocks;
    if (!block) return;
    if (size > kLargestSize) return RawFree(block);
    FreeBlock*& head = freeLists[SizeClass(size)];
    head = new (block) FreeBlock{head};
}
