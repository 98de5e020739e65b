#include "runtime/CallStack.h"

#include <algorithm>
#include <new>

namespace {

// The stack grows until it is both this deep and this large. So ordinary routines nest as deeply as is promised, and
// small ones, such as the destructors of a long linked list, much more deeply.
constexpr ptrdiff_t kPromisedDepth = 250'000;
constexpr uint64_t kOrdinarySize = 96 << 20;

// Endless recursion of an enormous routine must not take the host's memory to reach the promised depth.
constexpr uint64_t kLargestSize = 768 << 20;

constexpr uint32_t kSmallestSegment = 32 << 10;

// Keeps small the share of a segment that is wasted when a frame does not fit into its end.
constexpr uint32_t kFramesPerSegment = 8;

}  // namespace

CallStack::CallStack(Memory& runMemory, const DecodedProgram& program) : memory(runMemory) {
    segmentSize = kSmallestSegment;
    for (size_t i = 1; i < program.routines.size(); ++i) {
        segmentSize = std::max(segmentSize, program.routines[i].frameSize * kFramesPerSegment);
    }
    const Routine& main = program.routines.front();
    const uint32_t size = main.frameSize + segmentSize;
    const Address frame = memory.Allocate(size);
    segmentEnd = frame + size;
    Enter(frame, main);
}

template <typename Allocation>
void CallStack::Grow(uint64_t bytes, Allocation allocate) {
    totalSize += bytes;
    const bool isDeep = top - frames.data() >= kPromisedDepth;
    if (totalSize > (isDeep ? kOrdinarySize : kLargestSize)) RaiseRuntimeError(RuntimeErrorCode::CallStackOverflow);
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        RaiseRuntimeError(RuntimeErrorCode::CallStackOverflow);
    }
}

void CallStack::GrowFrames() {
    constexpr size_t kFewestFrames = 64;
    const size_t depth = frames.size();
    const size_t added = std::max(depth, kFewestFrames);
    Grow(added * sizeof(CallFrame), [&] { frames.resize(depth + added); });
    top = frames.data() + depth;
}

Address CallStack::MoveToNextSegment(Address arguments, const Routine& callee) {
    Address& segment = segmentAfter[segmentEnd];
    if (!segment) Grow(segmentSize, [&] { segment = memory.Allocate(segmentSize); });
    segmentEnd = segment + segmentSize;
    memory.Copy(arguments, segment, callee.parameterCount * kSlotSize);
    return segment;
}
