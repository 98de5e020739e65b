#pragma once

#include <span>
#include <unordered_map>

#include "compiler/model/TacInstruction.h"
#include "runtime/decoder/Steps.h"

// Resolves operands to places, for one routine after another. A temporary that is only ever given one constant becomes
// that constant, which is how literals and their conversions cost nothing at run time.
class Places {
public:
    Places(size_t symbolCount, std::vector<ScriptString>& strings) : stringConstants(strings), symbols(symbolCount) {}

    void BeginRoutine(std::span<const TacInstruction* const> code, RoutineSteps& steps);

    Place Of(const Operand& operand);
    Place NewTemporary();

    // The place where the argument lies: the variable itself when it is one of the routine's own that holds no other
    // argument, or else a new one.
    Place DeclareParameter(const Operand& variable, uint32_t position);

    // The operand itself, or the constant that it stands for.
    const Operand& Folded(const Operand& operand) const;

    // Makes `destination` stand for the constant, if it is such a temporary.
    bool Fold(const Operand& destination, const Operand& constant);

private:
    struct Facts {
        Operand constant;  // Empty unless it has been folded.
        Place place;
        uint32_t writes = 0;
    };

    Place OfConstant(const Operand& constant);
    Place NewLocal(Local::Role role);

    RoutineSteps* routine = nullptr;
    std::vector<ScriptString>& stringConstants;
    std::vector<Facts> symbols;  // By their numbers; valid for those that the current routine names.
    std::unordered_map<const StringRecord*, StringHandle> stringHandles;
};
