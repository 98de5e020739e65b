#include "runtime/Machine.h"

#include <new>

#include "runtime/Operations.h"

Machine::Machine(const DecodedProgram& decoded, EngineInterface& context)
    : run(decoded.stringConstants, context),
      calls(run.memory, decoded),
      program(decoded),
      resumeAt(decoded.routines.front().code.data()) {
    const auto constantsSize = static_cast<uint32_t>(program.constants.size() * sizeof(uint64_t));
    run.memory.SetBlock(MemoryBlock::Statics, run.memory.AllocateZeroed(program.globalsSize + constantsSize));
    std::ranges::copy(std::as_bytes(std::span(program.constants)),
                      run.memory.Block(MemoryBlock::Statics) + program.globalsSize);
}

// Every operation ends in a jump of its own to the next, which a processor predicts far better than one shared switch.
Machine::Outcome Machine::Execute(int64_t fuel) {
    static const void* const kHandlers[] = {
#define X(name, traits) &&name,
        QUILLET_OPERATIONS(X)
#undef X
            && Leave,
    };

    run.fuel = fuel;
    const Instruction* pc = resumeAt;
    try {
        goto* kHandlers[static_cast<size_t>(pc->operation)];
#define X(name, traits) \
    name:               \
    pc = name(*pc);     \
    goto* kHandlers[static_cast<size_t>(pc->operation)];
        QUILLET_OPERATIONS(X)
#undef X
    Leave:
        return {resumeAt ? Outcome::OutOfFuel : Outcome::Stopped};
    } catch (const RuntimeFault& fault) {
        return {Outcome::Failed, fault.code, LineOf(pc), fault.memoryRanOut};
    } catch (const std::bad_alloc&) {
        return {Outcome::Failed, RuntimeErrorCode::AllocationFailed, LineOf(pc), true};
    }
}

bool Machine::GiveBackSomeMemory() {
    if (!calls.HoldsManyRecords()) return run.memory.GiveBackSome();
    calls.GiveBackSomeRecords();
    return true;
}

// The last reference stays counted while the destructor runs, so that its own locks and unlocks do not start it again.
// Its return gives that reference up, and comes here a second time.
Machine::Next Machine::DestroyObject(const Instruction& i, Address object) {
    // A Variant passes the end on to the object that it held, which may be another Variant.
    for (; object; object = DropSharedReference(FreeObject(run, object))) {
        auto& header = run.memory.At<ScriptObject>(object);
        const Routine* destructor =
            header.destructorStarted ? nullptr : SpecialRoutine(object, &ClassDescriptor::destructor);
        if (destructor) {
            header.destructorStarted = true;
            Set(i, Instruction::C, object);
            return Enter(i, *destructor, object);
        }
        header.refCount = 0;
    }
    return &i + 1;
}

int32_t Machine::LineOf(const Instruction* instruction) const {
    for (const Routine& routine : program.routines) {
        const Instruction* first = routine.code.data();
        if (!std::less()(instruction, first) && std::less()(instruction, first + routine.code.size())) {
            return routine.lines[instruction - first];
        }
    }
    return 0;
}
