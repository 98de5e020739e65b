#include "runtime/CallStack.h"

#include <algorithm>
#include <new>

namespace {

// The stack grows until it is both this deep and this large. So ordinary routines nest as deeply as is promised, and
// small ones, such as the destructors of a long linked list, much more deeply.
constexpr size_t kPromisedDepth = 250'000;
constexpr uint64_t kOrdinarySize = 96 << 20;

// Endless recursion of an enormous routine must not take the host's memory to reach the promised depth.
constexpr uint64_t kLargestSize = 768 << 20;

// Small enough to allocate and to give back well within a slice, and large enough to be rare.
constexpr size_t kFramesPerChunk = 4096;
constexpr uint32_t kSmallestSegment = 32 << 10;

// Keeps small the share of a segment that is wasted when a frame does not fit into its end.
constexpr uint32_t kFramesPerSegment = 8;

// Work is counted as the interpreter counts it, about an instruction a unit. A piece is kept for some hundredths of a
// second of work after the calls last used the one below it. Then one of each kind goes back for about as much work as
// making it again would take, so that even a stack that goes deep just after that spends little on its pieces.
constexpr int64_t kIdleWork = 1 << 23;
constexpr int64_t kWorkPerPieceGivenBack = 1 << 15;

// About a megabyte, which the C library frees well within a slice.
constexpr size_t kChunksFreedAtOnce = (1 << 20) / (kFramesPerChunk * sizeof(CallFrame));

// A list of pieces that moved as it grew would come to lie above the pieces made after it, and then the C library could
// give none of those below it back to the system until the list went too, at the end of the run, all in one long slice.
// So the second piece of a kind makes room in its list for as many as the stack can hold.
template <typename Piece>
void MakeRoomForOneMore(std::vector<Piece>& pieces, uint64_t pieceSize) {
    if (pieces.size() < pieces.capacity()) return;
    pieces.reserve(pieces.empty() ? 1 : std::max<size_t>(kLargestSize / pieceSize + 1, pieces.size() + 1));
}

}  // namespace

CallStack::CallStack(Memory& runMemory, const DecodedProgram& program) : memory(runMemory) {
    segmentSize = kSmallestSegment;
    for (size_t i = 1; i < program.routines.size(); ++i) {
        segmentSize = std::max(segmentSize, program.routines[i].frameSize * kFramesPerSegment);
    }
    const Routine& main = program.routines.front();
    const uint32_t size = main.frameSize + segmentSize;
    const Address frame = memory.Allocate(size);
    segments.push_back({frame, 0});
    segmentsInUse = 1;
    segmentEnd = frame + size;
    Enter(frame, main);
}

size_t CallStack::Depth() const {
    return chunksInUse ? (chunksInUse - 1) * kFramesPerChunk + (top - chunkBegin) : 0;
}

template <typename Allocation>
void CallStack::Grow(uint64_t bytes, Allocation allocate) {
    const bool isDeep = Depth() >= kPromisedDepth;
    if (totalSize + bytes > (isDeep ? kOrdinarySize : kLargestSize))
        RaiseRuntimeError(RuntimeErrorCode::CallStackOverflow);
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        throw RuntimeFault{RuntimeErrorCode::CallStackOverflow, true};
    }
    totalSize += bytes;
}

void CallStack::EnterNextChunk() {
    if (chunksInUse == chunks.size()) {
        Grow(kFramesPerChunk * sizeof(CallFrame), [&] {
            MakeRoomForOneMore(chunks, kFramesPerChunk * sizeof(CallFrame));
            chunks.push_back({std::make_unique_for_overwrite<CallFrame[]>(kFramesPerChunk), workDone});
        });
    }
    chunkBegin = top = chunks[chunksInUse++].records.get();
    chunkEnd = chunkBegin + kFramesPerChunk;
}

void CallStack::ReturnToPreviousChunk() {
    chunks[--chunksInUse].lastLeft = workDone;
    chunkBegin = chunks[chunksInUse - 1].records.get();
    chunkEnd = top = chunkBegin + kFramesPerChunk;
}

Address CallStack::MoveToNextSegment(Address arguments, const Routine& callee) {
    if (segmentsInUse == segments.size()) {
        Grow(segmentSize, [&] {
            MakeRoomForOneMore(segments, segmentSize);
            segments.push_back({memory.Allocate(segmentSize), workDone});
        });
    }
    const Address segment = segments[segmentsInUse++].start;
    segmentEnd = segment + segmentSize;
    memory.Copy(arguments, segment, callee.parameterCount * kSlotSize);
    return segment;
}

void CallStack::ReturnToPreviousSegment(Address end) {
    segments[--segmentsInUse].lastLeft = workDone;
    segmentEnd = end;
}

// The highest can go when neither it nor the one below it is in use, and the calls have not used the one below it for
// long. Using the highest needs the one below it too, so the calls have not used the highest for as long. Each piece
// that goes makes the next one down the highest, until one below is in use or has been used of late.
template <typename Piece>
bool CallStack::HighestIsIdle(const std::vector<Piece>& pieces, size_t inUse) const {
    return pieces.size() > inUse + 1 && workDone - pieces[pieces.size() - 2].lastLeft >= kIdleWork;
}

void CallStack::Tidy(int64_t work) {
    workDone += work;
    if (workDone < nextGiveBack) return;
    nextGiveBack = workDone + kWorkPerPieceGivenBack;
    if (HighestIsIdle(chunks, chunksInUse)) {
        chunks.pop_back();
        totalSize -= kFramesPerChunk * sizeof(CallFrame);
    }
    if (HighestIsIdle(segments, segmentsInUse)) {
        memory.Free(segments.back().start, segmentSize);
        segments.pop_back();
        totalSize -= segmentSize;
        memory.Trim();
    }
}

bool CallStack::HoldsManyRecords() const {
    return chunks.size() > kChunksFreedAtOnce;
}

void CallStack::GiveBackSomeRecords() {
    chunks.resize(chunks.size() - std::min(chunks.size(), kChunksFreedAtOnce));
    chunksInUse = std::min(chunksInUse, chunks.size());
}
