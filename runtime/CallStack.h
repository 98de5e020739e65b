#pragma once

#include <unordered_map>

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
class CallStack {
public:
    // Enters the main program.
    CallStack(Memory& runMemory, const DecodedProgram& program);

    // The callee's arguments are in place, at the call's operand C.
    void PushFrame(const Instruction& call, const Routine& callee, Address dyingObject) {
        const Address callerFrame = memory.BlockAddress(MemoryBlock::Frame);
        if (top == frames.data() + frames.size()) [[unlikely]]
            GrowFrames();
        *top++ = {&call, callerFrame, memory.BlockAddress(MemoryBlock::Fields), segmentEnd, dyingObject};

        Address frame = callerFrame + call.offsets[Instruction::C];
        if (frame + callee.frameSize > segmentEnd) [[unlikely]]
            frame = MoveToNextSegment(frame, callee);
        Enter(frame, callee);
    }

    // Never in the main program, which has no return. The result is valid until the next push.
    const CallFrame& PopFrame() {
        const CallFrame& caller = *--top;
        memory.SetBlock(MemoryBlock::Frame, caller.frame);
        memory.SetBlock(MemoryBlock::Fields, caller.fields);
        segmentEnd = caller.segmentEnd;
        return caller;
    }

private:
    void Enter(Address frame, const Routine& routine) {
        memory.SetBlock(MemoryBlock::Frame, frame);
        if (routine.variablesSize == 0) return;
        std::memset(memory.Block(MemoryBlock::Frame) + routine.parameterCount * kSlotSize, 0, routine.variablesSize);
    }

    void GrowFrames();
    Address MoveToNextSegment(Address arguments, const Routine& callee);
    template <typename Allocation>
    void Grow(uint64_t bytes, Allocation allocate);

    Memory& memory;
    CallFrame* top = nullptr;
    Address segmentEnd = 0;
    uint32_t segmentSize = 0;
    uint64_t totalSize = 0;
    std::vector<CallFrame> frames;
    std::unordered_map<Address, Address> segmentAfter;  // From the end of one to the start of the next.
};
