#pragma once

#include <algorithm>
#include <utility>

#include "runtime/CallStack.h"
#include "runtime/RunState.h"

// One run of a decoded program: all its state, and the loop that executes instructions. Destroying it frees everything
// that the run has made.
class Machine {
public:
    struct Outcome {
        enum { OutOfFuel, Stopped, Failed } state;
        RuntimeErrorCode error = {};
        int32_t line = 0;
        bool memoryRanOut = false;
    };

    // Handling this many bytes takes about as long as one instruction.
    static constexpr int64_t kBytesPerInstruction = 16;

    // Borrows both. Throws std::bad_alloc.
    Machine(const DecodedProgram& decoded, EngineInterface& context);

    // Goes on from where the last call left off, until about `fuel` instructions' worth of work is done.
    Outcome Execute(int64_t fuel);

    // Between stretches of the run, with the fuel that the last was given: gives back what the call stack has long not
    // needed. Its pace follows the time that the run takes. A byte that a join or a built-in handles takes a small part
    // of what an instruction does, a built-in charged for a whole string may read little of it, and one that gives up
    // the rest of the fuel, as Print does, takes no more for it; so a stretch counts what it spent, its bytes at a
    // sixteenth, and never more than its fuel.
    void TidyCalls(int64_t fuel) {
        const int64_t spent = fuel - run.fuel - std::exchange(run.unspentFuel, 0) - std::exchange(run.bytesCharged, 0);
        const int64_t bytes = std::exchange(run.bytesHandled, 0);
        calls.Tidy(std::min(fuel, std::max<int64_t>(spent, 0) + bytes / kBytesPerInstruction));
    }

    // Once the program has stopped, at its end or at an error: whether it holds too much memory to free at once, and
    // giving back a piece of it. False when none could be given back.
    bool HoldsMuchMemory() const { return calls.HoldsManyRecords() || run.memory.IsLarge(); }
    bool GiveBackSomeMemory();

private:
    using Next = const Instruction*;

    // Each operation returns the instruction that follows it.
#define X(name, traits) [[gnu::always_inline]] inline Next name(const Instruction& i);
    QUILLET_OPERATIONS(X)
#undef X

    template <typename T>
    T Get(const Instruction& i, size_t operand) const {
        return Memory::Load<T>(i.Locate(run.memory, operand));
    }

    template <typename T>
    void Set(const Instruction& i, size_t operand, T value) const {
        Memory::Store(i.Locate(run.memory, operand), value);
    }

    template <typename T>
    Next Result(const Instruction& i, T value) const {
        Set(i, Instruction::R, value);
        return &i + 1;
    }

    template <typename T, typename Function>
    Next Compute(const Instruction& i, Function function) const;
    template <typename T, typename Comparison>
    Next Compare(const Instruction& i, Comparison comparison) const;
    template <typename T>
    Next StoreAt(const Instruction& i, Address address) const;
    template <typename T>
    Next ReturnValue(const Instruction& i);

    inline Address SumOfInputs(const Instruction& i) const;
    inline Address AddressOfField(const Instruction& i) const;
    inline Address AddressOfElement(const Instruction& i) const;
    inline Address AddressOfCell(const Instruction& i) const;
    inline Next Spend(int32_t cost, Next next);
    inline Next JumpIf(const Instruction& i, bool condition);
    inline Next ReplaceString(const Instruction& i, std::byte* place);
    inline Next ReplaceObject(const Instruction& i, std::byte* place);
    inline Next Enter(const Instruction& call, const Routine& callee, Address dyingObject = 0);
    inline Next EnterIndirectly(const Instruction& call, FunctionReference callee);
    inline Address DropSharedReference(Address value);
    inline Next ReleaseObject(const Instruction& i, Address value);
    Next DestroyObject(const Instruction& i, Address object);
    inline const Routine* SpecialRoutine(Address object, FunctionReference ClassDescriptor::*which) const;
    inline const Routine& RoutineFor(FunctionReference reference) const;

    int32_t LineOf(const Instruction* instruction) const;

    RunState run;
    CallStack calls;
    const DecodedProgram& program;
    const Instruction* resumeAt;  // Nil once the program has stopped.
};
