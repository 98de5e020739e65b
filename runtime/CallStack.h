#pragma once

#include <memory>

#include "runtime/Bytecode.h"
#include "runtime/PieceList.h"

// What a call must restore. It lies outside the run's memory, where no script can reach it.
struct CallFrame {
    const Instruction* call;
    Address frame;
    Address fields;
    Address segmentEnd;
    Address dyingObject;  // When the call is to its destructor.
};

// The calls in progress. Their variables lie in the run's memory, because a ByRef parameter needs an address, and in
// segments that never move, so that the address stays good. The host's stack is not used.
//
// The records and the segments come in pieces of a fixed size, so that no call, however deep, copies or frees more than
// one piece. A stack that has gone deep once is likely to go deep again, so a return keeps the pieces that it leaves.
// The run gives back, one at a time, those that its calls have not reached for a while, keeping one above the highest
// that they did reach. Each kind goes by its own use: calls with large frames may need many segments and few records.
// A kind whose pieces are made again soon after they went back gives them back more slowly from then on, so that a
// run that goes deep again and again spends little more on its pieces than one that keeps them all.
class CallStack {
public:
    // Endless recursion of an enormous routine must not take the host's memory to reach the promised depth.
    static constexpr uint64_t kLargestSize = 768 << 20;

    // Small enough to allocate and to give back well within a slice, and large enough to be rare.
    static constexpr size_t kFramesPerChunk = 4096;
    static constexpr uint64_t kChunkSize = kFramesPerChunk * sizeof(CallFrame);
    static constexpr uint32_t kSmallestSegment = 32 << 10;

    // Enters the main program.
    CallStack(Memory& runMemory, const DecodedProgram& program);

    // The callee's arguments are in place, at the call's operand C.
    void PushFrame(const Instruction& call, const Routine& callee, Address dyingObject) {
        const Address callerFrame = memory.BlockAddress(MemoryBlock::Frame);
        if (top == chunkEnd) [[unlikely]]
            EnterNextChunk();
        *top++ = {&call, callerFrame, memory.BlockAddress(MemoryBlock::Fields), segmentEnd, dyingObject};

        Address frame = callerFrame + call.offsets[Instruction::C];
        if (frame + callee.frameSize > segmentEnd) [[unlikely]]
            frame = MoveToNextSegment(frame, callee);
        Enter(frame, callee);
    }

    // Never in the main program, which has no return. The result is valid until the next push.
    const CallFrame& PopFrame() {
        if (top == chunkBegin) [[unlikely]]
            ReturnToPreviousChunk();
        const CallFrame& caller = *--top;
        memory.SetBlock(MemoryBlock::Frame, caller.frame);
        memory.SetBlock(MemoryBlock::Fields, caller.fields);
        if (caller.segmentEnd != segmentEnd) [[unlikely]]
            ReturnToPreviousSegment(caller.segmentEnd);
        return caller;
    }

    // Between two stretches of the run, with the work done in the last one: now and then gives back the highest piece
    // of each kind, when the calls have long used neither it nor the one below it.
    void Tidy(int64_t work);

    // For a run that has ended, whose stack nothing will use again: whether its records are too many to free at once,
    // and freeing about a megabyte of them.
    bool HoldsManyRecords() const;
    void GiveBackSomeRecords();

private:
    void Enter(Address frame, const Routine& routine) {
        memory.SetBlock(MemoryBlock::Frame, frame);
        if (routine.variablesSize == 0) return;
        std::memset(memory.Block(MemoryBlock::Frame) + routine.parameterCount * kSlotSize, 0, routine.variablesSize);
    }

    // What the stack knows of a piece besides where it lies. The time is the work done when the calls last returned
    // below the piece; that of a piece in use means nothing.
    struct Chunk {
        std::unique_ptr<CallFrame[]> records;
        int64_t lastLeft;
    };
    struct Segment {
        Address start;
        int64_t lastLeft;
    };

    // How fast one kind of piece goes back: the work for which the piece below the highest must go unused, the work
    // between two pieces, and when the next may go. The pace slows when a piece is made soon after one went back, once
    // for each time that pieces went back in between.
    struct Pace {
        void GaveBack(int64_t now);
        void Made(int64_t now, uint64_t pieceSize);

        int64_t idleWork = 0;
        int64_t workPerPiece = 0;
        int64_t nextGiveBack = 0;
        int64_t lastGaveBack = 0;
        bool hasGivenBack = false;
    };

    void EnterNextChunk();
    void ReturnToPreviousChunk();
    Address MoveToNextSegment(Address arguments, const Routine& callee);
    void ReturnToPreviousSegment(Address end);
    template <typename Pieces>
    bool MayGiveBack(const Pieces& pieces, size_t inUse, const Pace& pace) const;
    template <typename Allocation>
    void Grow(uint64_t bytes, Pace& pace, Allocation allocate);
    size_t Depth() const;

    Memory& memory;

    // What every call and return uses comes first. The records of the current chunk lie from chunkBegin to top; the
    // current segment, the last in use, ends at segmentEnd. The first segment holds the main program's frame too.
    CallFrame* top = nullptr;
    CallFrame* chunkBegin = nullptr;
    CallFrame* chunkEnd = nullptr;
    Address segmentEnd = 0;
    uint32_t segmentSize = 0;

    size_t chunksInUse = 0;
    size_t segmentsInUse = 0;
    Pace chunkPace;
    Pace segmentPace;
    uint64_t totalSize = 0;

    // The work done in the run so far, as Tidy is told of it.
    int64_t workDone = 0;

    // Growing keeps the stack within its largest size, so neither list ever runs out of pages.
    PieceList<Chunk, kLargestSize / kChunkSize> chunks;
    PieceList<Segment, kLargestSize / kSmallestSegment + 1> segments;
};
