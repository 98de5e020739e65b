#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "compiler/model/TacInstruction.h"
#include "runtime/decoder/Steps.h"

// Resolves the operands of one routine to places. A temporary that is only ever given one constant becomes that
// constant, which is how literals and their conversions cost nothing at run time.
class Places {
public:
    Places(std::span<const TacInstruction* const> code, RoutineSteps& steps, std::vector<ScriptString>& strings);

    Place Of(const Operand& operand);
    Place NewTemporary();
    void DeclareParameter(const Operand& variable, uint32_t position);

    // The operand itself, or the constant that it stands for.
    const Operand& Folded(const Operand& operand) const;

    // Makes `destination` stand for the constant, if it is such a temporary.
    bool Fold(const Operand& destination, const Operand& constant);

private:
    struct Facts {
        uint32_t writes = 0;
        std::optional<Operand> constant;
        Place place;
    };

    Place OfConstant(const Operand& constant);
    Place NewLocal(Local::Role role);

    RoutineSteps& routine;
    std::vector<ScriptString>& stringConstants;
    std::unordered_map<const IrSymbol*, Facts> symbols;
    std::unordered_map<const StringRecord*, StringHandle> stringHandles;
};
