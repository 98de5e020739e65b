#include "engine/core/SmallBlocks.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace small_blocks {
namespace {

struct Chunk {
    Chunk* previous;
    alignas(kUnit) std::byte bytes[kChunkSize];
};

constinit Chunk* currentChunk = nullptr;
constinit size_t bytesLeft = 0;
constinit size_t blocksCarved = 0;

size_t CountFreeBlocks() {
    size_t count = 0;
    for (const FreeBlock* block : freeLists) {
        for (; block; block = block->next) ++count;
    }
    return count;
}

// Gives the chunks back when the library unloads, unless a block is still in use: a host that is shutting down may
// destroy its last script after our static destructors have run.
struct ChunkReleaser {
    ~ChunkReleaser() {
        if (CountFreeBlocks() != blocksCarved) return;
        while (currentChunk) RawFree(std::exchange(currentChunk, currentChunk->previous));
        std::fill(std::begin(freeLists), std::end(freeLists), nullptr);
        bytesLeft = 0;
        blocksCarved = 0;
    }
};

// Constructed first, so destroyed after every static string.
[[gnu::init_priority(101)]] ChunkReleaser chunkReleaser;

}  // namespace

void* Carve(size_t sizeClass) {
    const size_t size = sizeClass * kUnit;
    if (bytesLeft < size) {
        Chunk* chunk = new (RawAlloc(sizeof(Chunk))) Chunk;
        chunk->previous = std::exchange(currentChunk, chunk);
        bytesLeft = kChunkSize;
    }
    void* block = currentChunk->bytes + (kChunkSize - bytesLeft);
    bytesLeft -= size;
    ++blocksCarved;
    return block;
}

}  // namespace small_blocks
