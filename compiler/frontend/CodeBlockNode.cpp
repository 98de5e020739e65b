/*
 * Builds three-address code in blocks and joins them. A block collects instructions, the jumps
 * still waiting for a target and the temporaries whose references must be released. Appending a
 * child moves all three into the parent, which then has to patch and release them.
 */
#include "compiler/frontend/CodeBlockNode.h"

#include <algorithm>

namespace {

// No label carries these numbers, so a jump that is never bound is a runtime error.
constexpr int32_t PendingExitLabel = -1;
constexpr int32_t PendingReturnLabel = -2;

struct MemoryOpcodes {
    Opcode peek;
    Opcode poke;
};

MemoryOpcodes MemoryOpcodesFor(TypeKind kind) {
    switch (kind) {
        case TypeKind::Boolean: return {Opcode::PeekB, Opcode::PokeB};
        case TypeKind::Single: return {Opcode::PeekF, Opcode::PokeF};
        case TypeKind::Double: return {Opcode::PeekD, Opcode::PokeD};
        case TypeKind::String: return {Opcode::PeekS, Opcode::PokeS};
        case TypeKind::Object:
        case TypeKind::Array: return {Opcode::PeekO, Opcode::PokeO};
        // Every kind not listed above takes the integer opcodes, Reference and ClassHandle among
        // them.
        default: return {Opcode::PeekI, Opcode::PokeI};
    }
}

// Writes the target into `c`, where Jump puts it. Clearing the list keeps an enclosing loop from
// binding the same jumps again.
void PatchPendingJumps(std::list<TacInstruction*>& jumps, const Operand& label) {
    for (TacInstruction* jump : jumps) jump->c = label;
    jumps.clear();
}

template <typename List>
void MoveToEnd(List& source, List& destination) {
    // Splicing relinks the nodes instead of copying them, so the instruction pointers in the jump
    // lists stay valid, and the source is left empty.
    destination.splice(destination.end(), source);
}

}  // namespace

Operand CodeBlockNode::Append(const Node& node) {
    if (!node) return {};
    if (CodeBlockNode* code = node->AsCode()) {
        MoveToEnd(code->instructions, instructions);
        MoveToEnd(code->exitJumps, exitJumps);
        MoveToEnd(code->returnJumps, returnJumps);
        MoveToEnd(code->heldStrings, heldStrings);
        MoveToEnd(code->heldObjects, heldObjects);
        mayRunScript |= code->mayRunScript;
    }
    // A node without code, such as a constant or a variable, still has an operand to give.
    return node->GetOperand();
}

void CodeBlockNode::Emit(Opcode opcode, const Operand& a, const Operand& b, const Operand& c) {
    instructions.push_back({opcode, currentLine, a, b, c});
    mayRunScript |= opcode == Opcode::Call || opcode == Opcode::CallIndirect;
}

void CodeBlockNode::Peek(const Operand& base, int32_t offset, const Operand& variable) {
    Emit(MemoryOpcodesFor(variable.Kind()).peek, base, Operand::Integer(offset), variable);
}

void CodeBlockNode::Poke(const Operand& value, const Operand& base, int32_t offset) {
    // The operands are mirrored: Peek has the base in `a` and its target in `c`, Poke has the
    // value in `a` and the base in `c`.
    Emit(MemoryOpcodesFor(value.Kind()).poke, value, Operand::Integer(offset), base);
}

void CodeBlockNode::Push(const OperandList& arguments) {
    for (const Operand& argument : arguments) Emit(Opcode::PutP, argument);
}

void CodeBlockNode::Call(const ScriptString& routine, const OperandList& arguments, const Operand& value) {
    Push(arguments);
    Emit(Opcode::Call, Operand::String(routine), {}, value);
}

void CodeBlockNode::CallIntrinsic(IntrinsicId id, const OperandList& arguments, const Operand& value) {
    Push(arguments);
    Emit(Opcode::Intrn, Operand::Integer(static_cast<int32_t>(id)), {}, value);
    // Dropping an object's last reference can run its destructor, so these two count as running
    // script although they are intrinsics.
    mayRunScript |= id == IntrinsicId::UnlockObject || id == IntrinsicId::LockUnlockObjects;
}

void CodeBlockNode::JumpToExit() {
    Jump(Operand::Integer(PendingExitLabel));
    // The address can be taken only after Jump has appended the instruction. It lets the patching
    // reach the jump even after the block has been moved into another.
    exitJumps.push_back(&instructions.back());
}

void CodeBlockNode::JumpToReturn() {
    Jump(Operand::Integer(PendingReturnLabel));
    returnJumps.push_back(&instructions.back());
}

void CodeBlockNode::PatchExitJumps(const Operand& label) {
    PatchPendingJumps(exitJumps, label);
}

void CodeBlockNode::PatchReturnJumps(const Operand& label) {
    PatchPendingJumps(returnJumps, label);
}

void CodeBlockNode::Lock(const Operand& value) {
    if (value.Kind() == TypeKind::String) CallIntrinsic(IntrinsicId::LockString, {value});
    if (value.Kind() == TypeKind::Object) CallIntrinsic(IntrinsicId::LockObject, {value});
}

void CodeBlockNode::Unlock(const Operand& value) {
    if (value.Kind() == TypeKind::String) CallIntrinsic(IntrinsicId::UnlockString, {value});
    if (value.Kind() == TypeKind::Object) CallIntrinsic(IntrinsicId::UnlockObject, {value});
}

void CodeBlockNode::Own(const Operand& temporary) {
    if (temporary.Kind() == TypeKind::String) heldStrings.push_back(temporary);
    if (temporary.Kind() == TypeKind::Object) heldObjects.push_back(temporary);
}

void CodeBlockNode::Hold(const Operand& temporary) {
    Lock(temporary);
    Own(temporary);
}

bool CodeBlockNode::Disown(const Operand& value) {
    // Kinds other than String are looked up among the objects. Only the first match goes, so a
    // temporary held twice keeps its other entry.
    std::list<Operand>& held = value.Kind() == TypeKind::String ? heldStrings : heldObjects;
    const auto found = std::ranges::find(held, value.Symbol(), &Operand::Symbol);
    if (found == held.end()) return false;
    held.erase(found);
    return true;
}

void CodeBlockNode::ReleaseHeldStrings() {
    // The list is emptied as it is read, so a second release emits nothing for the same
    // temporaries.
    for (const Operand& temporary : std::exchange(heldStrings, {})) Unlock(temporary);
}

void CodeBlockNode::ReleaseHeld() {
    ReleaseHeldStrings();
    for (const Operand& temporary : std::exchange(heldObjects, {})) Unlock(temporary);
}
