#include "runtime/decoder/Places.h"

#include <bit>

Places::Places(std::span<const TacInstruction* const> code, RoutineSteps& steps, std::vector<ScriptString>& strings)
    : routine(steps), stringConstants(strings) {
    for (const TacInstruction* instruction : code) {
        if (instruction->c.symbol) ++symbols[instruction->c.symbol].writes;
    }
}

Place Places::Of(const Operand& operand) {
    const Operand& folded = Folded(operand);
    if (folded.IsConstant()) return OfConstant(folded);

    const IrSymbol& symbol = *folded.symbol;
    const auto offset = static_cast<uint32_t>(symbol.offset);
    const bool isTemporary = symbol.role == SymbolRole::Temporary;
    if (symbol.storageClass == ScopeKind::Class) {
        routine.fieldsSize = std::max(routine.fieldsSize, offset + StorageSize(symbol.type.kind));
        return {Place::Field, offset};
    }
    // The temporaries of the main program are locals like any others.
    if (symbol.storageClass == ScopeKind::Global && !isTemporary) return {Place::Global, offset};

    Place& place = symbols[&symbol].place;
    if (place.kind == Place::None) place = NewLocal(isTemporary ? Local::Temporary : Local::Variable);
    return place;
}

Place Places::NewTemporary() {
    return NewLocal(Local::Temporary);
}

void Places::DeclareParameter(const Operand& variable, uint32_t position) {
    const Place place = Of(variable);
    routine.locals[place.value] = {Local::Parameter, position};
}

const Operand& Places::Folded(const Operand& operand) const {
    if (operand.IsConstant() || operand.symbol->role != SymbolRole::Temporary) return operand;
    const auto found = symbols.find(operand.symbol);
    return found != symbols.end() && found->second.constant ? *found->second.constant : operand;
}

bool Places::Fold(const Operand& destination, const Operand& constant) {
    if (destination.IsConstant() || destination.symbol->role != SymbolRole::Temporary) return false;
    Facts& facts = symbols[destination.symbol];
    if (facts.writes != 1) return false;
    facts.constant = constant;
    return true;
}

Place Places::OfConstant(const Operand& constant) {
    const double number = constant.value.number;
    if (constant.Kind() == TypeKind::Double) return {Place::Constant, std::bit_cast<uint64_t>(number)};
    if (constant.Kind() == TypeKind::Single)
        return {Place::Constant, std::bit_cast<uint32_t>(static_cast<float>(number))};
    if (constant.value.text.IsEmpty()) return Place::Integer(constant.IntegerValue());

    // One handle for all uses of a constant, as they may lock it in one place and hand it on in another.
    const auto [entry, isNew] = stringHandles.try_emplace(constant.value.text.Record(), stringConstants.size() + 1);
    if (isNew) stringConstants.push_back(constant.value.text);
    return {Place::Constant, entry->second};
}

Place Places::NewLocal(Local::Role role) {
    routine.locals.push_back({role});
    return {Place::Local, routine.locals.size() - 1};
}
