// The decoder's working form of a routine: the interpreter's operations, with operands that have no offsets yet.
#pragma once

#include "runtime/Bytecode.h"

struct Place {
    enum Kind : uint8_t {
        None,
        Constant,        // `value` is its bits; a string's are its handle.
        DoubleConstant,  // `value` is its index among the routine's doubles.
        Global,          // `value` is its offset.
        Field,           // `value` is its offset.
        Local,           // `value` is its index among the routine's locals.
        Argument,        // `value` is its position in a call that is about to be made.
    };

    static Place Integer(int32_t number) { return {Constant, static_cast<uint32_t>(number)}; }

    bool operator==(const Place&) const = default;

    Kind kind = None;
    uint32_t value = 0;
};

struct Step {
    bool Has(uint8_t trait) const { return HasTrait(operation, trait); }

    Operation operation = Operation::Stop;
    uint8_t argumentCount = 0;
    bool isTarget = false;  // Control can arrive here from elsewhere than the step before.
    int32_t line = 0;
    std::array<Place, 3> inputs = {};
    Place result = {};
    uint32_t target = 0;  // The step that it jumps to, or the routine that it calls.
    BuiltinBody builtin = nullptr;
};

struct Local {
    enum Role : uint8_t {
        Parameter,
        Variable,   // Starts as zero.
        Temporary,  // Lives from the first step that names it to the last.
    };

    Role role = Variable;
    uint32_t position = 0;  // Of a parameter.
    uint32_t reads = 0;
};

struct RoutineSteps {
    // Brings `reads` and `isTarget` up to date.
    void Analyse();

    bool IsTemporary(const Place& place) const {
        return place.kind == Place::Local && locals[place.value].role == Local::Temporary;
    }

    // Whether a step that reads the place is the only one to care what it holds.
    bool IsReadOnce(const Place& place) const { return IsTemporary(place) && locals[place.value].reads == 1; }

    // Rebuilds the steps by calling `rewrite(index, output)` for each old one, and retargets the jumps. It may append
    // any steps, whose targets are old indexes, and change or remove those after the last target in `output`.
    template <typename Rewrite>
    void RewriteSteps(Rewrite rewrite) {
        std::vector<Step> output = std::move(spare);
        output.clear();
        std::vector<uint32_t> newIndexes(steps.size());
        output.reserve(steps.size());
        for (uint32_t index = 0; index < steps.size(); ++index) {
            newIndexes[index] = static_cast<uint32_t>(output.size());
            rewrite(index, output);
        }
        for (Step& step : output) {
            if (step.Has(kJumps)) step.target = newIndexes[step.target];
        }
        spare = std::exchange(steps, std::move(output));
    }

    std::vector<Step> steps;  // The last one never continues.
    std::vector<Step> spare;  // Storage for the next rewrite: fresh memory is what makes a long routine slow.
    std::vector<Local> locals;
    std::vector<double> doubles;
    uint32_t parameterCount = 0;
    uint32_t fieldsSize = 0;
};

bool IsConditionalJump(const Step& step);

// The conditional jump that is taken exactly when the given one is not.
Step Inverted(Step jump);
