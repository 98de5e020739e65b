#include "runtime/decoder/Fusion.h"

#include <algorithm>
#include <optional>

namespace {

using enum Operation;

// A rule that looks back further than one step stops here, so that decoding takes linear time.
constexpr size_t kFarthestLook = 48;

// What strings and objects have in common.
struct CountedKind {
    Operation lock;
    Operation unlock;

    // The traits of a step that may free a value which is only borrowed: from a caller, or from a variable, field or
    // element. A caller's own references are out of a temporary's reach.
    uint8_t parameterHazards;
    uint8_t temporaryHazards;
};

constexpr CountedKind kStrings = {LockString, UnlockString, kRunsScript | kOverwritesString,
                                  kRunsScript | kOverwritesString | kReleasesString};
constexpr CountedKind kObjects = {LockObject, UnlockObject, kRunsScript, kRunsScript};

// The operations that use up the reference of their first input, and what each becomes when there is none to use.
struct Consumer {
    Operation operation;
    const CountedKind& kind;
    std::optional<Operation> borrowing;
};

constexpr Consumer kConsumers[] = {
    {UnlockString, kStrings, {}}, {TakeString, kStrings, AssignString}, {TakeStringAt, kStrings, AssignStringAt},
    {UnlockObject, kObjects, {}}, {TakeObject, kObjects, AssignObject}, {TakeObjectAt, kObjects, AssignObjectAt},
};

struct Pair {
    Operation first;
    Operation second;
    Operation fused;
};

// An address and its one use.
constexpr Pair kAccesses[] = {
    {FieldAddress, Load32, GetField32},      {FieldAddress, Load64, GetField64},
    {FieldAddress, Store32, SetField32},     {FieldAddress, Store64, SetField64},
    {ElementAddress, Load32, GetElement32},  {ElementAddress, Load64, GetElement64},
    {ElementAddress, Store32, SetElement32}, {ElementAddress, Store64, SetElement64},
    {CellAddress, Load32, GetCell32},        {CellAddress, Load64, GetCell64},
};

std::optional<Operation> JumpFor(Operation comparison) {
    constexpr std::pair<Operation, Operation> kJumpsByComparison[] = {
        {EQi, IfEQi}, {NEi, IfNEi}, {LTi, IfLTi}, {LEi, IfLEi}, {EQd, IfEQd}, {NEd, IfNEd}, {LTd, IfLTd}, {LEd, IfLEd},
    };
    for (const auto& [operation, jump] : kJumpsByComparison) {
        if (operation == comparison) return jump;
    }
    return std::nullopt;
}

bool IsMove(const Step& step) {
    return step.operation == Move32 || step.operation == Move64;
}

// Whether its result is held by a variable, field or element at that moment.
bool ReadsHeldValue(const Step& step) {
    return step.operation == Move32 || step.operation == Load32 || step.operation == GetField32 ||
           step.operation == GetElement32 || step.operation == GetCell32;
}

// Whether a step may read the variable: by name, through a reference or an object, or in code that it calls.
bool MaySee(const Step& step, const Place& variable) {
    return step.Has(kRunsScript | kJumps) || std::ranges::count(step.inputs, variable) > 0 ||
           step.operation == Load32 || (step.operation == GetField32 && variable.kind == Place::Field);
}

// Each rule looks at the step before (`last`) and the current one. When it applies, it turns the first into a step
// that does the work of both. The fused step keeps the line of the one that can fail.
class Fuser {
public:
    Fuser(const RoutineSteps& steps, std::vector<Step>& fused) : routine(steps), output(fused) {}

    void Add(Step step) {
        while (!output.empty() && !step.isTarget) {
            if (DropLock(step) || AppendToVariable(step)) return;
            if (!FusePair(output.back(), step)) break;
            step = output.back();
            output.pop_back();
        }
        output.push_back(step);
    }

private:
    bool FusePair(Step& last, const Step& step) const {
        return FuseMove(last, step) || ForwardMove(last, step) || FuseAccess(last, step) || FuseTest(last, step) ||
               FuseLoopStep(last, step) || FuseJoin(last, step) || FuseObjectUse(last, step);
    }

    bool Feeds(const Step& last, const Place& input) const { return last.result == input && routine.IsReadOnce(input); }

    // t := f(); x := t
    bool FuseMove(Step& last, const Step& step) const {
        if (!IsMove(step) || !Feeds(last, step.inputs[0])) return false;
        last.result = step.result;
        return true;
    }

    // t := x; f(t)
    bool ForwardMove(Step& last, const Step& step) const {
        const auto input = std::ranges::find(step.inputs, last.result);
        if (!IsMove(last) || input == step.inputs.end()) return false;
        const bool returns = step.operation == Return32 || step.operation == Return64;
        if (!routine.IsReadOnce(*input) && !(returns && routine.IsTemporary(*input))) return false;

        Step forwarded = step;
        forwarded.inputs[input - step.inputs.begin()] = last.inputs[0];
        forwarded.isTarget = last.isTarget;
        last = forwarded;
        return true;
    }

    bool FuseAccess(Step& last, const Step& step) const {
        if (!Feeds(last, step.inputs[0]) || step.inputs[1] != Place::Integer(0)) return false;
        for (const Pair& pair : kAccesses) {
            if (last.operation != pair.first || step.operation != pair.second) continue;
            last.operation = pair.fused;
            if (step.inputs[2].kind != Place::None) last.inputs[2] = step.inputs[2];
            last.result = step.result;
            return true;
        }
        return false;
    }

    // t := a < b; if t = True, jump
    bool FuseTest(Step& last, const Step& step) const {
        if ((step.operation != IfEQi && step.operation != IfNEi) || !Feeds(last, step.inputs[0])) return false;
        const std::optional<Operation> jump = JumpFor(last.operation);
        const Place& wanted = step.inputs[1];
        if (!jump || wanted.kind != Place::Constant || wanted.value > 1) return false;

        last.operation = *jump;
        last.result = {};
        last.target = step.target;
        if ((step.operation == IfEQi) != (wanted.value == 1)) last = Inverted(last);
        return true;
    }

    // i := i + step; if i <= limit, jump
    static bool FuseLoopStep(Step& last, const Step& step) {
        const bool up = last.operation == AddI;
        if (step.operation != IfLEi || (!up && last.operation != SubI)) return false;
        if (last.result != last.inputs[0] || last.result != step.inputs[up ? 0 : 1]) return false;
        last.operation = up ? StepUp : StepDown;
        last.inputs[2] = step.inputs[up ? 1 : 0];
        last.result = {};
        last.target = step.target;
        return true;
    }

    // t := a + b; unlock a
    bool FuseJoin(Step& last, const Step& step) const {
        if (last.operation != CombineStrings || step.operation != UnlockString) return false;
        if (last.inputs[0] != step.inputs[0] || !routine.IsTemporary(step.inputs[0])) return false;
        last.operation = AppendString;
        return true;
    }

    static bool FuseObjectUse(Step& last, const Step& step) {
        if (last.inputs[0] != step.inputs[0]) return false;
        if (last.operation == EnterMethod && step.operation == LockObject) {
            last.operation = EnterMethodAndLock;
            return true;
        }
        if (last.operation != NilCheck || step.operation != AddI) return false;
        last.operation = FieldAddress;
        last.inputs = step.inputs;
        last.result = step.result;
        return true;
    }

    // s := s + x + y, where nothing on the way can see s. Its reference goes to the first join, so that all of them
    // can extend the string in place.
    bool AppendToVariable(const Step& step) {
        if (step.operation != TakeString) return false;
        const Place& variable = step.inputs[1];
        Place joined = step.inputs[0];
        Step* lastJoin = nullptr;
        for (size_t back = 1; back <= std::min(kFarthestLook, output.size()); ++back) {
            Step& earlier = output[output.size() - back];
            const bool joins = earlier.result == joined;
            if (joins && !lastJoin) lastJoin = &earlier;
            if (joins && earlier.operation == CombineStrings && earlier.inputs[0] == variable) {
                earlier.operation = AppendString;
                lastJoin->result = variable;
                return true;
            }
            if (earlier.isTarget || MaySee(earlier, variable) || (joins && earlier.operation != AppendString)) break;
            if (joins) joined = earlier.inputs[0];
        }
        return false;
    }

    // t := a value that is held elsewhere; lock t; steps that cannot free it; unlock or store t
    bool DropLock(Step step) {
        const Consumer* consumer = std::ranges::find(kConsumers, step.operation, &Consumer::operation);
        const Place& held = step.inputs[0];
        if (consumer == std::end(kConsumers) || !routine.IsTemporary(held)) return false;

        for (size_t back = 1; back <= kFarthestLook && back < output.size(); ++back) {
            const auto earlier = output.end() - back;
            if (earlier->isTarget || earlier->Has(consumer->kind.temporaryHazards | kJumps)) break;
            if (earlier->operation != consumer->kind.lock || earlier->inputs[0] != held) continue;
            if (!ReadsHeldValue(earlier[-1]) || earlier[-1].result != held) continue;

            output.erase(earlier);
            if (consumer->borrowing) {
                step.operation = *consumer->borrowing;
                output.push_back(step);
            }
            return true;
        }
        return false;
    }

    const RoutineSteps& routine;
    std::vector<Step>& output;
};

void BorrowParameters(RoutineSteps& routine, const CountedKind& kind) {
    const auto isParameter = [&](const Place& place) {
        return place.kind == Place::Local && routine.locals[place.value].role == Local::Parameter;
    };
    const auto releasesParameter = [&](const Step& step) {
        return (step.operation == UnlockString || step.operation == UnlockObject) && isParameter(step.inputs[0]);
    };
    if (std::ranges::any_of(routine.steps, [&](const Step& step) {
            return step.Has(kind.parameterHazards) && !releasesParameter(step);
        })) {
        return;
    }

    // A parameter's first lock is the one on entry; any other is for returning it.
    std::vector<bool> entered(routine.parameterCount);
    routine.RewriteSteps([&](uint32_t index, std::vector<Step>& output) {
        Step step = routine.steps[index];
        if (isParameter(step.inputs[0])) {
            auto seen = entered[routine.locals[step.inputs[0].value].position];
            if (step.operation == kind.unlock) return;
            if (step.operation == kind.lock && !seen) return void(seen = true);
            if (step.operation == EnterMethodAndLock && kind.lock == LockObject) {
                step.operation = EnterMethod;
                seen = true;
            }
        }
        output.push_back(step);
    });
}

}  // namespace

void FuseSteps(RoutineSteps& routine) {
    routine.Analyse();
    routine.RewriteSteps(
        [&](uint32_t index, std::vector<Step>& output) { Fuser(routine, output).Add(routine.steps[index]); });
}

void BorrowParameters(RoutineSteps& routine) {
    BorrowParameters(routine, kStrings);
    BorrowParameters(routine, kObjects);
}
