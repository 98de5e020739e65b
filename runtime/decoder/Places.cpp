/*
 * Turns the operands of one routine at a time into places, adding locals and doubles to that
 * routine's steps as they are needed. BeginRoutine has to run first: it sets the routine that the
 * other methods write to and clears what was known of the symbols it names. A constant given to
 * Fold is seen by Of from then on, through Folded. String handles alone are kept from one routine
 * to the next.
 */
#include "runtime/decoder/Places.h"

#include <bit>

void Places::BeginRoutine(std::span<const TacInstruction* const> code, RoutineSteps& steps) {
    routine = &steps;
    for (const TacInstruction* instruction : code) {
        for (const Operand* operand : {&instruction->a, &instruction->b, &instruction->c}) {
            if (const IrSymbol* symbol = operand->Symbol()) symbols[symbol->number] = {};
        }
    }
    // This needs a loop of its own: the one above resets a symbol wherever it is named, which
    // would wipe out writes already counted.
    for (const TacInstruction* instruction : code) {
        if (const IrSymbol* written = instruction->c.Symbol()) ++symbols[written->number].writes;
    }
}

Place Places::Of(const Operand& operand) {
    const Operand& folded = Folded(operand);
    if (folded.IsConstant()) return OfConstant(folded);

    const IrSymbol& symbol = *folded.Symbol();
    const auto offset = static_cast<uint32_t>(symbol.offset);
    const bool isTemporary = symbol.role == SymbolRole::Temporary;
    if (symbol.storageClass == ScopeKind::Class) {
        // Grows to the end of the furthest field named, so a field of 4 bytes at offset 8 makes it
        // at least 12.
        routine->fieldsSize = std::max(routine->fieldsSize, offset + StorageSize(symbol.type.kind));
        return {Place::Field, offset};
    }
    // The temporaries of the main program are locals like any others.
    if (symbol.storageClass == ScopeKind::Global && !isTemporary) return {Place::Global, offset};

    Place& place = symbols[symbol.number].place;
    // The first mention creates the local, and later ones get the same index.
    if (place.kind == Place::None) place = NewLocal(isTemporary ? Local::Temporary : Local::Variable);
    return place;
}

Place Places::NewTemporary() {
    return NewLocal(Local::Temporary);
}

Place Places::DeclareParameter(const Operand& variable, uint32_t position) {
    Place place = Of(variable);
    // Of goes on answering with the variable's own place, not with the new local made here.
    if (place.kind != Place::Local || routine->locals[place.value].role == Local::Parameter)
        place = NewLocal(Local::Parameter);
    routine->locals[place.value] = {Local::Parameter, position};
    return place;
}

const Operand& Places::Folded(const Operand& operand) const {
    if (!operand.IsTemporary()) return operand;
    const Operand& constant = symbols[operand.Symbol()->number].constant;
    return constant.IsEmpty() ? operand : constant;
}

bool Places::Fold(const Operand& destination, const Operand& constant) {
    if (!destination.IsTemporary()) return false;
    Facts& facts = symbols[destination.Symbol()->number];
    // With a second write the temporary could hold something else when it is read, so it stays a
    // local.
    if (facts.writes != 1) return false;
    facts.constant = constant;
    return true;
}

Place Places::OfConstant(const Operand& constant) {
    const double number = constant.Number();
    if (constant.Kind() == TypeKind::Double) {
        routine->doubles.push_back(number);
        return {Place::DoubleConstant, static_cast<uint32_t>(routine->doubles.size() - 1)};
    }
    // The bits are kept, not the rounded number: 1.0 becomes 0x3F800000.
    if (constant.Kind() == TypeKind::Single)
        return {Place::Constant, std::bit_cast<uint32_t>(static_cast<float>(number))};
    if (constant.Text().IsEmpty()) return Place::Integer(constant.IntegerValue());

    // One handle for all uses of a constant, as they may lock it in one place and hand it on in another.
    const auto [entry, isNew] = stringHandles.try_emplace(constant.Text().Record(), stringConstants.size() + 1);
    // The handle was taken from the size before this line adds the string, so an empty list gives
    // handle 1 to index 0.
    if (isNew) stringConstants.push_back(constant.Text());
    return {Place::Constant, entry->second};
}

Place Places::NewLocal(Local::Role role) {
    routine->locals.push_back({role});
    return {Place::Local, static_cast<uint32_t>(routine->locals.size() - 1)};
}
