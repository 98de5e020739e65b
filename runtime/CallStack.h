#pragma once

#include <memory>

#include "runtime/Bytecode.h"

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
// one piece. A stack that has gone deep once is likely to go deep again, so a return keeps the pieces that it leaves,
// and the run gives them back only once the highest has gone unused for a while, one at a time.
class CallStack {
public:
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

    // Between two stretches of the run, with the work done in the last one: gives back a piece of each kind when the
    // highest has not been needed for long enough, always keeping one above those in use.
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

    void EnterNextChunk();
    void ReturnToPreviousChunk();
    Address MoveToNextSegment(Address arguments, const Routine& callee);
    void ReturnToPreviousSegment(Address end);
    void GiveBackHighestPieces();
    template <typename Allocation>
    void Grow(uint64_t bytes, Allocation allocate);
    size_t Depth() const;

    Memory& memory;

    // The records of the current chunk lie from chunkBegin to top.
    CallFrame* top = nullptr;
    CallFrame* chunkBegin = nullptr;
    CallFrame* chunkEnd = nullptr;
    size_t chunksInUse = 0;
    std::vector<std::unique_ptr<CallFrame[]>> chunks;

    // The first segment holds the main program's frame too. The current one is the last in use.
    Address segmentEnd = 0;
    uint32_t segmentSize = 0;
    size_t segmentsInUse = 0;
    std::vector<Address> segments;

    uint64_t totalSize = 0;

    // Whether the highest piece of either kind has been entered since the last tidying, and for how much work it has
    // not been.
    bool highestWasEntered = false;
    int64_t idleWork = 0;
};
