#pragma once

#include <array>
#include <memory>
#include <memory_resource>
#include <vector>

// Memory for the instructions of one program. It is handed out in order, which keeps neighbouring instructions close
// together, and comes back all at once. Its chunks are small enough for a 32-bit process to find room for.
class CodeArena final : public std::pmr::memory_resource {
    using Chunk = std::array<std::byte, 32 * 1024>;

    // For one node of a list, which is far smaller than a chunk.
    void* do_allocate(size_t size, size_t alignment) override {
        while (!std::align(alignment, size, next, bytesLeft)) {
            next = chunks.emplace_back(std::make_unique_for_overwrite<Chunk>()).get();
            bytesLeft = sizeof(Chunk);
        }
        void* block = next;
        next = static_cast<std::byte*>(block) + size;
        bytesLeft -= size;
        return block;
    }

    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    std::vector<std::unique_ptr<Chunk>> chunks;
    void* next = nullptr;
    size_t bytesLeft = 0;
};
