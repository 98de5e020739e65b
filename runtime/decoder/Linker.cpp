#include "runtime/decoder/Linker.h"

#include <algorithm>
#include <bit>
#include <span>
#include <unordered_map>

namespace {

using enum Operation;

template <typename Visit>
void ForEachLocal(const Step& step, Visit visit) {
    for (const Place& place : {step.inputs[0], step.inputs[1], step.inputs[2], step.result}) {
        if (place.kind == Place::Local) visit(place.value);
    }
}

// A frame is a row of slots: the parameters, the variables, the temporaries, and the arguments of calls. Temporaries
// whose lives do not overlap share a slot, so that a long routine can still recurse deeply.
class FrameLayout {
public:
    explicit FrameLayout(const RoutineSteps& routine) : slots(routine.locals.size(), kNoSlot) {
        firstArgument = routine.parameterCount;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (routine.locals[i].role == Local::Parameter) slots[i] = routine.locals[i].position;
            if (routine.locals[i].role == Local::Variable) slots[i] = firstArgument++;
        }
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

    void PlaceTemporaries(const RoutineSteps& routine) {
        std::vector<const Step*> lastUses(slots.size());
        for (const Step& step : routine.steps) ForEachLocal(step, [&](size_t local) { lastUses[local] = &step; });

        std::vector<uint32_t> unused;
        for (const Step& step : routine.steps) {
            ForEachLocal(step, [&](size_t local) {
                if (slots[local] != kNoSlot) return;
                if (unused.empty()) unused.push_back(firstArgument++);
                slots[local] = unused.back();
                unused.pop_back();
            });
            ForEachLocal(step, [&](size_t local) {
                if (routine.locals[local].role != Local::Temporary || lastUses[local] != &step) return;
                unused.push_back(slots[local]);
                lastUses[local] = nullptr;
            });
        }
    }

    std::vector<uint32_t> slots;
    uint32_t variableCount = 0;
    uint32_t firstArgument = 0;
    uint32_t argumentCount = 1;  // Any release may call a destructor.
};

bool DoesNothing(const RoutineSteps& routine) {
    return std::ranges::all_of(routine.steps,
                               [](const Step& step) { return step.operation == SetMe || step.operation == Return; });
}

// The global that a routine returns at once when it is not 0, as the lookup routine of a class does.
Place RememberedResult(const RoutineSteps& routine) {
    const Step& test = routine.steps.front();
    if (test.operation != IfNEi || test.inputs[0].kind != Place::Global || test.inputs[1] != Place::Integer(0))
        return {};
    const Step& exit = routine.steps[test.target];
    return exit.operation == Return32 && exit.inputs[0] == test.inputs[0] ? test.inputs[0] : Place();
}

uint16_t CostOf(size_t instructionCount) {
    return static_cast<uint16_t>(std::min<size_t>(instructionCount, UINT16_MAX));
}

class Linker {
public:
    Linker(const std::vector<RoutineSteps>& lowered, DecodedProgram& decoded) : routines(lowered), program(decoded) {}

    void LinkRoutine(const RoutineSteps& source, Routine& routine) {
        const FrameLayout frame(source);
        doubles = source.doubles;
        routine.parameterCount = source.parameterCount;
        routine.variablesSize = frame.VariablesSize();
        routine.frameSize = frame.Size();
        routine.fieldsSize = source.fieldsSize;
        routine.doesNothing = DoesNothing(source);
        routine.code.reserve(source.steps.size());
        routine.lines.reserve(source.steps.size());
        for (const Step& step : source.steps) {
            routine.code.push_back(Encode(WithShortcut(step), frame, routine));
            routine.lines.push_back(step.line);
        }
    }

private:
    Step WithShortcut(Step step) const {
        if (step.operation != Call) return step;
        step.inputs[0] = RememberedResult(routines[step.target]);
        if (step.inputs[0].kind != Place::None) step.operation = CallUnlessKnown;
        return step;
    }

    // The instruction is to be the next of `routine`.
    Instruction Encode(Step step, const FrameLayout& frame, const Routine& routine) {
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
            const auto distance = static_cast<int32_t>(step.target - index);
            instruction.offsets[Instruction::R] = distance * static_cast<int32_t>(sizeof(Instruction));
            instruction.cost = distance <= 0 ? CostOf(1 - distance) : 0;
        }

        if (step.builtin) {
            instruction.builtin = step.builtin;
        } else {
            const bool calls = step.operation == Call || step.operation == CallUnlessKnown;
            instruction.routine = calls ? &program.routines[step.target] : &routine;
        }
        return instruction;
    }

    // An operand that is not there lies in the first argument slot, where a result that nobody wants does no harm.
    void Locate(const Place& place, const FrameLayout& frame, Instruction& instruction, size_t operand) {
        const auto set = [&](MemoryBlock block, uint64_t offset) {
            instruction.blocks[operand] = block;
            instruction.offsets[operand] = static_cast<int32_t>(offset);
        };
        switch (place.kind) {
            case Place::Constant: return set(MemoryBlock::Statics, OffsetOfConstant(place.value));
            case Place::DoubleConstant:
                return set(MemoryBlock::Statics, OffsetOfConstant(std::bit_cast<uint64_t>(doubles[place.value])));
            case Place::Global: return set(MemoryBlock::Statics, place.value);
            case Place::Field: return set(MemoryBlock::Fields, place.value);
            case Place::Local: return set(MemoryBlock::Frame, frame.OffsetOfLocal(place.value));
            case Place::None:
            case Place::Argument: return set(MemoryBlock::Frame, frame.OffsetOfArgument(place.value));
        }
    }

    uint64_t OffsetOfConstant(uint64_t bits) {
        const auto [entry, isNew] = constantIndexes.try_emplace(bits, program.constants.size());
        if (isNew) program.constants.push_back(bits);
        return program.globalsSize + entry->second * sizeof(uint64_t);
    }

    const std::vector<RoutineSteps>& routines;
    DecodedProgram& program;
    std::span<const double> doubles;  // Of the routine that is being linked.
    std::unordered_map<uint64_t, size_t> constantIndexes;
};

}  // namespace

void Link(const std::vector<RoutineSteps>& routines, uint32_t globalsSize, DecodedProgram& program) {
    program.globalsSize = (globalsSize + kSlotSize - 1) / kSlotSize * kSlotSize;
    program.routines.resize(routines.size());
    Linker linker(routines, program);
    for (size_t i = 0; i < routines.size(); ++i) linker.LinkRoutine(routines[i], program.routines[i]);
}
