#include "runtime/CallStack.h"

#include <algorithm>
#include <new>

namespace {

// The stack grows until it is both this deep and this large. So ordinary routines nest as deeply as is promised, and
// small ones, such as the destructors of a long linked list, much more deeply.
constexpr size_t kPromisedDepth = 250'000;
constexpr uint64_t kOrdinarySize = 96 << 20;

// Keeps small the share of a segment that is wasted when a frame does not fit into its end.
constexpr uint32_t kFramesPerSegment = 8;

// Work is counted as the interpreter counts it, about an instruction a unit, some 600 to a microsecond. A piece is kept
// until the calls have not used the one below it for about a hundredth of a second of work. Then the pieces of a kind
// go back one at a time, at first four units of work apart for each byte of a piece. Making a piece again costs about
// half a unit a byte, nearly all of it in the system's first touch of each page, so a stack of 80 MB goes back in half
// a second to most of one, and a run that goes deep once more just then spends at most about 6% more than if it had
// kept it. At two units a byte it went in half that time, and such a run spent a tenth more.
constexpr int64_t kIdleWork = 1 << 23;
constexpr int64_t kFirstWorkPerByte = 4;

// A kind whose pieces are made again within about two seconds of work after some went back is in a run that goes deep
// again and again. Each time, it waits eight times as long before its first piece goes, up to those two seconds, and
// eight times as long between two, up to some thirty times what making one again takes. A run that goes deep more often
// than it waits then keeps its pieces, and one that goes deep less often spends a few hundredths more on them.
constexpr int64_t kSoonWork = 1 << 30;
constexpr int64_t kSlowing = 8;
constexpr int64_t kLongestIdleWork = kSoonWork;
constexpr int64_t kMostWorkPerByte = 16;

// About a megabyte, which the C library frees well within a slice.
constexpr size_t kChunksFreedAtOnce = (1 << 20) / CallStack::kChunkSize;

}  // namespace

CallStack::CallStack(Memory& runMemory, const DecodedProgram& program) : memory(runMemory) {
    segmentSize = kSmallestSegment;
    for (size_t i = 1; i < program.routines.size(); ++i) {
        segmentSize = std::max(segmentSize, program.routines[i].frameSize * kFramesPerSegment);
    }
    chunkPace = {kIdleWork, static_cast<int64_t>(kChunkSize) * kFirstWorkPerByte};
    segmentPace = {kIdleWork, int64_t{segmentSize} * kFirstWorkPerByte};
    const Routine& main = program.routines.front();
    const uint32_t size = main.frameSize + segmentSize;
    const Address frame = memory.Allocate(size);
    segments.MakeRoomForOneMore();
    segments.Add({frame, 0});
    segmentsInUse = 1;
    segmentEnd = frame + size;
    Enter(frame, main);
}

size_t CallStack::Depth() const {
    return chunksInUse ? (chunksInUse - 1) * kFramesPerChunk + (top - chunkBegin) : 0;
}

template <typename Allocation>
void CallStack::Grow(uint64_t bytes, Pace& pace, Allocation allocate) {
    const bool isDeep = Depth() >= kPromisedDepth;
    if (totalSize + bytes > (isDeep ? kOrdinarySize : kLargestSize))
        RaiseRuntimeError(RuntimeErrorCode::CallStackOverflow);
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        throw RuntimeFault{RuntimeErrorCode::CallStackOverflow, true};
    }
    totalSize += bytes;
    pace.Made(workDone, bytes);
}

void CallStack::Pace::GaveBack(int64_t now) {
    nextGiveBack = now + workPerPiece;
    lastGaveBack = now;
    hasGivenBack = true;
}

void CallStack::Pace::Made(int64_t now, uint64_t pieceSize) {
    if (!hasGivenBack || now - lastGaveBack >= kSoonWork) return;
    idleWork = std::min(idleWork * kSlowing, kLongestIdleWork);
    workPerPiece = std::min(workPerPiece * kSlowing, static_cast<int64_t>(pieceSize) * kMostWorkPerByte);
    hasGivenBack = false;
}

void CallStack::EnterNextChunk() {
    if (chunksInUse == chunks.Size()) {
        Grow(kChunkSize, chunkPace, [&] {
            chunks.MakeRoomForOneMore();
            chunks.Add({std::make_unique_for_overwrite<CallFrame[]>(kFramesPerChunk), workDone});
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
    if (segmentsInUse == segments.Size()) {
        Grow(segmentSize, segmentPace, [&] {
            segments.MakeRoomForOneMore();
            segments.Add({memory.Allocate(segmentSize), workDone});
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
template <typename Pieces>
bool CallStack::MayGiveBack(const Pieces& pieces, size_t inUse, const Pace& pace) const {
    return workDone >= pace.nextGiveBack && pieces.Size() > inUse + 1 &&
           workDone - pieces[pieces.Size() - 2].lastLeft >= pace.idleWork;
}

void CallStack::Tidy(int64_t work) {
    workDone += work;
    if (MayGiveBack(chunks, chunksInUse, chunkPace)) {
        chunks.RemoveLast();
        totalSize -= kChunkSize;
        chunkPace.GaveBack(workDone);
    }
    if (MayGiveBack(segments, segmentsInUse, segmentPace)) {
        memory.Free(segments.Last().start, segmentSize);
        segments.RemoveLast();
        memory.Trim();
        totalSize -= segmentSize;
        segmentPace.GaveBack(workDone);
    }
}

bool CallStack::HoldsManyRecords() const {
    return chunks.Size() > kChunksFreedAtOnce;
}

void CallStack::GiveBackSomeRecords() {
    chunks.ShrinkTo(chunks.Size() - std::min(chunks.Size(), kChunksFreedAtOnce));
    chunksInUse = std::min(chunksInUse, chunks.Size());
}
