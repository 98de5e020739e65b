/*
 * Turns the steps of each routine into instructions whose operands are a memory block and a byte
 * offset. Link lays out a frame, then encodes step by step, while constants collect in one pool
 * behind the globals. RefuseShortCalls needs the parameter counts of linked routines, and
 * ShortcutCalls must follow it, because a call that it has changed is no longer a Call.
 */
#include "runtime/decoder/Linker.h"

#include <algorithm>
#include <bit>

namespace {

using enum Operation;

template <typename Visit>
void ForEachLocal(const Step& step, Visit visit) {
    for (const Place& place : {step.inputs[0], step.inputs[1], step.inputs[2], step.result}) {
        if (place.kind == Place::Local) visit(place.value);
    }
}

bool DoesNothing(const RoutineSteps& routine) {
    return std::ranges::all_of(routine.steps,
                               [](const Step& step) { return step.operation == SetMe || step.operation == Return; });
}

// The global that a routine returns at once when it is not 0, as the lookup routine of a class does.
Place RememberedResult(const RoutineSteps& routine) {
    // The shape is IfNEi on a global and 0, leading to a Return32 of the same global. The routine
    // must have at least one step and its targets must already be step indexes.
    const Step& test = routine.steps.front();
    if (test.operation != IfNEi || test.inputs[0].kind != Place::Global || test.inputs[1] != Place::Integer(0))
        return {};
    const Step& exit = routine.steps[test.target];
    return exit.operation == Return32 && exit.inputs[0] == test.inputs[0] ? test.inputs[0] : Place();
}

// Costs have 16 bits, so a longer stretch counts as 65535 rather than wrapping to a small number.
uint16_t CostOf(size_t instructionCount) {
    return static_cast<uint16_t>(std::min<size_t>(instructionCount, UINT16_MAX));
}

}  // namespace

// A frame is a row of slots: the parameters, the variables, the temporaries, and the arguments of calls. Temporaries
// whose lives do not overlap share a slot, so that a long routine can still recurse deeply.
class FrameLayout {
public:
    // With 2 parameters and 3 variables, the parameters have slots 0 and 1, the variables 2 to 4,
    // and temporaries start at 5. What firstArgument reaches in the end is where the arguments
    // begin.
    explicit FrameLayout(const RoutineSteps& routine) : slots(routine.locals.size(), kNoSlot) {
        firstArgument = routine.parameterCount;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (routine.locals[i].role == Local::Parameter) slots[i] = routine.locals[i].position;
            if (routine.locals[i].role == Local::Variable) slots[i] = firstArgument++;
        }
        // This must come before PlaceTemporaries, which moves firstArgument on.
        variableCount = firstArgument - routine.parameterCount;
        PlaceTemporaries(routine);
        for (const Step& step : routine.steps) argumentCount = std::max<uint32_t>(argumentCount, step.argumentCount);
    }

    int32_t OffsetOfLocal(uint32_t local) const { return slots[local] * kSlotSize; }
    int32_t OffsetOfArgument(uint32_t position) const { return (firstArgument + position) * kSlotSize; }
    uint32_t VariablesSize() const { return variableCount * kSlotSize; }
    uint32_t Size() const { return OffsetOfArgument(argumentCount); }

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    // A temporary's life runs from the first step that names it to the last, in the order of the
    // list and regardless of jumps.
    void PlaceTemporaries(const RoutineSteps& routine) {
        std::vector<const Step*> lastUses(slots.size());
        for (const Step& step : routine.steps) ForEachLocal(step, [&](size_t local) { lastUses[local] = &step; });

        std::vector<uint32_t> unused;
        for (const Step& step : routine.steps) {
            ForEachLocal(step, [&](size_t local) {
                // Parameters and variables have their slots already, as has a temporary that an
                // earlier step named.
                if (slots[local] != kNoSlot) return;
                if (unused.empty()) unused.push_back(firstArgument++);
                slots[local] = unused.back();
                unused.pop_back();
            });
            // Slots are given back after the whole step is placed, so a new result does not share
            // a slot with an input that ends here.
            ForEachLocal(step, [&](size_t local) {
                if (routine.locals[local].role != Local::Temporary || lastUses[local] != &step) return;
                unused.push_back(slots[local]);
                // A step can name a temporary twice. Without this its slot would be listed as
                // unused twice and go to two temporaries at once.
                lastUses[local] = nullptr;
            });
        }
    }

    std::vector<uint32_t> slots;
    uint32_t variableCount = 0;
    uint32_t firstArgument = 0;
    uint32_t argumentCount = 1;  // Any release may call a destructor.
};

Linker::Linker(DecodedProgram& decoded, size_t routineCount, uint32_t globalsSize)
    : program(decoded), rememberedResults(routineCount) {
    // Rounds up to whole slots: with slots of 8 bytes, 20 becomes 24. The constants start there.
    program.globalsSize = (globalsSize + kSlotSize - 1) / kSlotSize * kSlotSize;
    // Instructions keep pointers to routines, so the list gets its full size now and must not grow
    // later.
    program.routines.resize(routineCount);
}

void Linker::Link(size_t index, const RoutineSteps& source) {
    Routine& routine = program.routines[index];
    rememberedResults[index] = RememberedResult(source);
    const FrameLayout frame(source);
    // A view of the source's numbers, which Locate reads while the steps below are encoded.
    doubles = source.doubles;
    routine.parameterCount = source.parameterCount;
    routine.variablesSize = frame.VariablesSize();
    routine.frameSize = frame.Size();
    routine.fieldsSize = source.fieldsSize;
    routine.doesNothing = DoesNothing(source);
    routine.code.reserve(source.steps.size());
    routine.lines.reserve(source.steps.size());
    for (const Step& step : source.steps) {
        // Encode takes the size of the code so far as the step's index, so each step must give
        // exactly one instruction.
        routine.code.push_back(Encode(step, frame, routine));
        routine.lines.push_back(step.line);
    }
}

void Linker::RefuseShortCalls() {
    const auto error = static_cast<int32_t>(RuntimeErrorCode::ParameterUnderflow);
    for (Routine& routine : program.routines) {
        for (Instruction& call : routine.code) {
            // A call with 1 argument to a routine that takes 2 becomes a Raise. Surplus arguments
            // are let through.
            if (call.operation != Call || call.argumentCount >= call.routine->parameterCount) continue;
            call.operation = Raise;
            call.blocks[Instruction::A] = MemoryBlock::Statics;
            call.offsets[Instruction::A] = static_cast<int32_t>(OffsetOfConstant(static_cast<uint32_t>(error)));
        }
    }
}

void Linker::ShortcutCalls() {
    for (Routine& routine : program.routines) {
        for (Instruction& call : routine.code) {
            if (call.operation != Call) continue;
            // The distance from the first routine is the callee's number, which is also its index
            // in rememberedResults.
            const Place& result = rememberedResults[call.routine - program.routines.data()];
            if (result.kind != Place::Global) continue;
            call.operation = CallUnlessKnown;
            // A Call is lowered without inputs, so operand A is free to hold the global.
            call.blocks[Instruction::A] = MemoryBlock::Statics;
            call.offsets[Instruction::A] = static_cast<int32_t>(result.value);
        }
    }
}

// The instruction is to be the next of `routine`.
Instruction Linker::Encode(Step step, const FrameLayout& frame, const Routine& routine) {
    // Operand C tells such a step where the arguments begin in the frame.
    if (step.Has(kRunsScript)) step.inputs[Instruction::C] = {Place::Argument, 0};
    Instruction instruction;
    instruction.operation = step.operation;
    instruction.argumentCount = step.argumentCount;
    for (size_t i = 0; i < step.inputs.size(); ++i) Locate(step.inputs[i], frame, instruction, i);
    Locate(step.result, frame, instruction, Instruction::R);

    // No more than the code up to here can have run since the routine was entered or last jumped back.
    const size_t index = routine.code.size();
    instruction.cost = CostOf(index + 1);
    if (step.Has(kJumps)) {
        // A jump from 10 to 3 has distance -7 and costs 8, for steps 3 to 10. A jump forward costs
        // 0. The distance, in bytes, takes the place of the result's offset.
        const auto distance = static_cast<int32_t>(step.target - index);
        instruction.offsets[Instruction::R] = distance * static_cast<int32_t>(sizeof(Instruction));
        instruction.cost = distance <= 0 ? CostOf(1 - distance) : 0;
    }

    if (step.builtin) {
        instruction.builtin = step.builtin;
    } else {
        instruction.routine = step.operation == Call ? &program.routines[step.target] : &routine;
    }
    return instruction;
}

// An operand that is not there lies in the first argument slot, where a result that nobody wants does no harm.
void Linker::Locate(const Place& place, const FrameLayout& frame, Instruction& instruction, size_t operand) {
    const auto set = [&](MemoryBlock block, uint64_t offset) {
        instruction.blocks[operand] = block;
        instruction.offsets[operand] = static_cast<int32_t>(offset);
    };
    switch (place.kind) {
        case Place::Constant: return set(MemoryBlock::Statics, OffsetOfConstant(place.value));
        case Place::DoubleConstant:
            // Going by bits keeps 0.0 and -0.0 apart, though they compare equal.
            return set(MemoryBlock::Statics, OffsetOfConstant(std::bit_cast<uint64_t>(doubles[place.value])));
        case Place::Global: return set(MemoryBlock::Statics, place.value);
        case Place::Field: return set(MemoryBlock::Fields, place.value);
        case Place::Local: return set(MemoryBlock::Frame, frame.OffsetOfLocal(place.value));
        case Place::None:
        case Place::Argument: return set(MemoryBlock::Frame, frame.OffsetOfArgument(place.value));
    }
}

// Equal bit patterns share an entry. With 24 bytes of globals, the third constant lies at 24 + 2 *
// 8 = 40.
uint64_t Linker::OffsetOfConstant(uint64_t bits) {
    const auto [entry, isNew] = constantIndexes.try_emplace(bits, program.constants.size());
    if (isNew) program.constants.push_back(bits);
    return program.globalsSize + entry->second * sizeof(uint64_t);
}
