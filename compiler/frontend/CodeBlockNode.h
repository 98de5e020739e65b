#pragma once

#include "compiler/frontend/SemBase.h"
#include "compiler/model/IntrinsicId.h"
#include "compiler/model/TacInstruction.h"

// A run of three-address code, and the operand in which it leaves its value, if it has one.
class CodeBlockNode final : public SemBase {
public:
    // Every instruction is stamped with the line that `scannerLine` holds when it is emitted.
    CodeBlockNode(CodeArena& arena, const int32_t& scannerLine, const Operand& value)
        : result(value), currentLine(scannerLine), instructions(&arena) {}

    Operand GetOperand() const override { return result; }
    CodeBlockNode* AsCode() override { return this; }

    // Moves the node's code, if it has any, to the end of this block, and returns the node's value.
    Operand Append(const Node& node);
    TacInstructionList& GetInstructions() { return instructions; }

    // Whether running it can run code that the script's author wrote: a routine, a handler, a destructor.
    bool MayRunScript() const { return mayRunScript; }

    void Emit(Opcode opcode, const Operand& a = {}, const Operand& b = {}, const Operand& c = {});
    void Store(const Operand& value, const Operand& variable) { Emit(Opcode::Store, value, {}, variable); }
    void Peek(const Operand& base, int32_t offset, const Operand& variable);
    void Poke(const Operand& value, const Operand& base, int32_t offset);
    void Label(const Operand& label) { Emit(Opcode::Label, label); }
    void Jump(const Operand& label) { Emit(Opcode::Jump, {}, {}, label); }

    // Only the transfer, and tests that call nothing, may follow the pushes of a call.
    void Push(const OperandList& arguments);
    void Call(const ScriptString& routine, const OperandList& arguments, const Operand& value = {});
    void CallIntrinsic(IntrinsicId id, const OperandList& arguments, const Operand& value = {});

    // Jumps whose target is not known yet. The innermost loop or Select binds the exits, the routine the returns.
    void JumpToExit();
    void JumpToReturn();
    void PatchExitJumps(const Operand& label);
    void PatchReturnJumps(const Operand& label);

    // These do nothing for a value that is neither a String nor an Object.
    void Lock(const Operand& value);
    void Unlock(const Operand& value);

    // A temporary that has been filled with a String or Object holds a reference of its own until its value has been
    // used: a string until the next operation has taken it, an object until the statement or condition is done.
    // `Own` is for a temporary that came with its reference; `Hold` takes one.
    void Own(const Operand& temporary);
    void Hold(const Operand& temporary);

    // Whether the value is such a temporary, whose reference is now the caller's to pass on.
    bool Disown(const Operand& value);

    void ReleaseHeldStrings();
    void ReleaseHeld();
    const std::list<Operand>& HeldObjects() const { return heldObjects; }

    Operand result;

private:
    const int32_t& currentLine;
    TacInstructionList instructions;
    std::list<TacInstruction*> exitJumps;
    std::list<TacInstruction*> returnJumps;
    std::list<Operand> heldStrings;
    std::list<Operand> heldObjects;
    bool mayRunScript = false;
};

using Block = SmartRef<CodeBlockNode>;
