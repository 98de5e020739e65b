/*
 * Recounts the facts that rewriting makes stale, namely how often each local is read and which
 * steps are jumped to, and turns conditional jumps into their opposites. Analyse starts from zero,
 * so it can be run again after any change to the steps.
 */
#include "runtime/decoder/Steps.h"

#include <utility>

namespace {

using enum Operation;

struct Inversion {
    Operation jump;
    Operation opposite;
    bool swapsInputs;
};

// Each row works in both directions. For integers, "not a < b" is "b <= a", hence the swap. With a
// NaN that no longer holds for doubles, so they have negated jumps and keep their inputs in order.
constexpr Inversion kInversions[] = {
    {IfEQi, IfNEi, false},    {IfLTi, IfLEi, true},     {IfEQd, IfNEd, false},
    {IfLTd, IfNotLTd, false}, {IfLEd, IfNotLEd, false},
};

}  // namespace

void RoutineSteps::Analyse() {
    for (Local& local : locals) local.reads = 0;
    for (Step& step : steps) step.isTarget = false;
    for (const Step& step : steps) {
        if (step.Has(kJumps)) steps[step.target].isTarget = true;
        for (const Place& input : step.inputs) {
            if (input.kind == Place::Local) ++locals[input.value].reads;
        }
    }
}

// Relies on the conditional jumps standing together in Operation, from IfEQi to IfNotLEd.
bool IsConditionalJump(const Step& step) {
    return step.operation >= IfEQi && step.operation <= IfNotLEd;
}

Step Inverted(Step jump) {
    for (const auto& [operation, opposite, swapsInputs] : kInversions) {
        if (jump.operation != operation && jump.operation != opposite) continue;
        jump.operation = jump.operation == operation ? opposite : operation;
        if (swapsInputs) std::swap(jump.inputs[0], jump.inputs[1]);
        break;
    }
    return jump;
}
