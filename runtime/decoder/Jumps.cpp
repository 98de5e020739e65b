/*
 * Shortens the paths between a routine's steps while keeping its results. ThreadJumps settles
 * tests whose outcome is known, points jumps at their final targets, then drops unreachable steps
 * and needless jumps. RotateLoops replaces the jump back to a short loop test with a copy of that
 * test. Targets written during RewriteSteps are indexes into the list before the rewrite.
 */
#include "runtime/decoder/Jumps.h"

namespace {

using enum Operation;

// Jumps can form a cycle, so this gives up after a few.
uint32_t FinalTarget(const std::vector<Step>& steps, uint32_t index) {
    constexpr int kMostHops = 8;
    for (int hop = 0; hop < kMostHops && steps[index].operation == Jump; ++hop) index = steps[index].target;
    return index;
}

// And and Or store True or False, which a condition then tests. Such a store can jump to the outcome instead.
void SkipKnownTest(RoutineSteps& routine, uint32_t index) {
    Step& store = routine.steps[index];
    // The store is about to be overwritten, so its result must have no reader but the test.
    if (store.operation != Move32 || store.inputs[0].kind != Place::Constant || !routine.IsReadOnce(store.result))
        return;

    const uint32_t testIndex = FinalTarget(routine.steps, index + 1);
    const Step& test = routine.steps[testIndex];
    if (test.operation != IfEQi && test.operation != IfNEi) return;
    if (test.inputs[0] != store.result || test.inputs[1].kind != Place::Constant) return;

    // A stored 0 tested by IfEQi with 0 gives true == true, so the jump is taken. A stored 1 gives
    // false == true, so control goes on after the test.
    const bool isTaken = (test.inputs[1] == store.inputs[0]) == (test.operation == IfEQi);
    store = {.operation = Jump, .line = store.line, .target = isTaken ? test.target : testIndex + 1};
}

void Retarget(std::vector<Step>& steps, Step& jump) {
    jump.target = FinalTarget(steps, jump.target);
    const Step& destination = steps[jump.target];
    if (jump.operation == Jump && destination.Has(kNeverContinues) && !destination.Has(kJumps)) jump = destination;
}

// Walks from step 0 and keeps the targets of jumps for later. The walk relies on the last step
// being one that never continues.
void RemoveUnreachable(RoutineSteps& routine) {
    std::vector<bool> reached(routine.steps.size());
    std::vector<uint32_t> pending = {0};
    while (!pending.empty()) {
        uint32_t index = pending.back();
        pending.pop_back();
        for (; !reached[index]; ++index) {
            reached[index] = true;
            const Step& step = routine.steps[index];
            if (step.Has(kJumps)) pending.push_back(step.target);
            if (step.Has(kNeverContinues)) break;
        }
    }
    routine.RewriteSteps([&](uint32_t index, std::vector<Step>& output) {
        if (reached[index]) output.push_back(routine.steps[index]);
    });
}

// A jump to the next step goes, and a conditional jump over a jump becomes the opposite condition.
void RemoveShortJumps(RoutineSteps& routine) {
    routine.Analyse();
    routine.RewriteSteps([&](uint32_t index, std::vector<Step>& output) {
        const Step& step = routine.steps[index];
        if (step.operation != Jump) return output.push_back(step);
        if (step.target == index + 1) return;

        const Step* before = index > 0 && !step.isTarget ? &routine.steps[index - 1] : nullptr;
        if (!before || !IsConditionalJump(*before) || before->target != index + 1) return output.push_back(step);
        // The condition was output just before. IfEQi to 12 at step 10 and Jump to 30 at step 11
        // leave one IfNEi to 30.
        output.back() = Inverted(*before);
        output.back().target = step.target;
    });
}

}  // namespace

void ThreadJumps(RoutineSteps& routine) {
    // Marks the reads that SkipKnownTest asks about. RemoveShortJumps analyses again, because by
    // then targets have moved.
    routine.Analyse();
    for (uint32_t index = 0; index < routine.steps.size(); ++index) SkipKnownTest(routine, index);
    for (Step& step : routine.steps) {
        if (step.Has(kJumps)) Retarget(routine.steps, step);
    }
    RemoveUnreachable(routine);
    RemoveShortJumps(routine);
}

void RotateLoops(RoutineSteps& routine) {
    constexpr uint32_t kLongestTest = 4;
    const std::vector<Step>& steps = routine.steps;
    routine.RewriteSteps([&](uint32_t index, std::vector<Step>& output) {
        const Step& jump = steps[index];
        if (jump.operation != Jump || jump.target >= index) return output.push_back(jump);

        uint32_t test = jump.target;
        while (test - jump.target < kLongestTest && !steps[test].Has(kJumps | kNeverContinues)) ++test;
        if (!IsConditionalJump(steps[test])) return output.push_back(jump);

        // For a jump at 20 to a test at 5 and 6, step 5 is copied and the inverted condition goes
        // to 7. Leaving the loop falls through to 21, or takes the added jump when the exit is
        // elsewhere.
        output.insert(output.end(), steps.begin() + jump.target, steps.begin() + test);
        output.push_back(Inverted(steps[test]));
        output.back().target = test + 1;
        if (steps[test].target == index + 1) return;
        output.push_back(jump);
        output.back().target = steps[test].target;
    });
}
