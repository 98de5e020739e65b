#include "tests/support/FailingAllocator.h"

#include <cstdlib>
#include <new>

bool (*allocationFails)(size_t size) = nullptr;

namespace {

bool Fails(size_t size) {
    return allocationFails && allocationFails(size);
}

}  // namespace

// The linker sends the program's calls of realloc here.
extern "C" void* __real_realloc(void* block, size_t size);
extern "C" void* __wrap_realloc(void* block, size_t size) {
    return Fails(size) ? nullptr : __real_realloc(block, size);
}

// Visible to the standard library, so that what it allocates and the program frees comes from here too.
#pragma GCC visibility push(default)

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Fails(size) ? nullptr : std::malloc(size);
}

void* operator new(size_t size) {
    void* block = operator new(size, std::nothrow);
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

// The sanitizers give arrays allocators of their own, which would not ask.
void* operator new[](size_t size) {
    return operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}

#pragma GCC visibility pop
