/*
 * Supplies a millisecond clock, debug output and global memory blocks, with a running Simulation
 * taking over the clock if it has one and collecting the debug text. Blocks live in a handle table
 * that owns their bytes, from GlobalAlloc until GlobalFree.
 */
#include "platform/windows/Kernel.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/windows/HandleTable.h"
#include "platform/windows/Simulation.h"

namespace {

struct GlobalBlock {
    std::vector<BYTE> bytes;
    // Calls of GlobalLock not yet matched by GlobalUnlock. GlobalFree does not consult it.
    int locks = 0;
};

windows::HandleTable<HGLOBAL, GlobalBlock> globalBlocks;

}  // namespace

DWORD GetTickCount() {
    if (Simulation::current && Simulation::current->clock) return Simulation::current->ReadClock();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void OutputDebugStringA(const char* text) try {
    if (Simulation::current && text) Simulation::current->debugOutput += text;
} catch (const std::exception&) {
}

// The GNU C library gives back the free pages inside its heap too, and not only those at its top.
int _heapmin() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return 0;
}

// The handle of a fixed block is its address.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T size) try {
    const auto block = std::make_shared<GlobalBlock>();
    // The resize zeroes the bytes, with or without GMEM_ZEROINIT.
    block->bytes.resize(size);
    return flags & GMEM_MOVEABLE ? globalBlocks.Add(block) : globalBlocks.Add(block->bytes.data(), block);
} catch (const std::exception&) {
    return nullptr;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    return globalBlocks.Remove(memory) ? nullptr : memory;
}

void* GlobalLock(HGLOBAL memory) {
    const auto block = globalBlocks.Find(memory);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    const auto block = globalBlocks.Find(memory);
    // From two locks this gives true, from one false. At zero the count is left alone, so it can't
    // go negative.
    return block && block->locks > 0 && --block->locks > 0;
}
