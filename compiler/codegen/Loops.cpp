#include "compiler/codegen/Loops.h"

#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Operators.h"
#include "compiler/codegen/Stores.h"
#include "compiler/codegen/Variables.h"

namespace {

class Loop {
public:
    // Emits the top label.
    Loop(CompileContext& context, CodeBlockNode& code) : top(context.NewLabel()), end(context.NewLabel()), block(code) {
        block.Label(top);
    }

    void EmitBody(const Node& body) {
        block.Append(body);
        block.CallIntrinsic(IntrinsicId::Yield, {});
    }

    void EmitEnd() {
        block.Label(end);
        block.PatchExitJumps(end);
    }

    void EmitRepeatAndEnd() {
        block.Jump(top);
        EmitEnd();
    }

    const Operand top;
    const Operand end;

private:
    CodeBlockNode& block;
};

void EmitForTest(CompileContext& context, const Node& counter, const ForRange& range, const Operand& end,
                 CodeBlockNode& block) {
    const bool up = range.direction == LoopDirection::Up;
    const Node& left = up ? range.last : counter;
    const Node& right = up ? counter : range.last;
    const Operand isPast = block.Append(CompileBinaryOperator(context, left, BinaryOperator::Less, right));
    block.ReleaseHeld();
    block.Emit(Opcode::IfEQi, isPast, ConstTrue, end);
}

void EmitForIncrement(CompileContext& context, const Node& counter, const ForRange& range, CodeBlockNode& block) {
    const Node step = range.step ? range.step : Node(MakeRef<SemConst>(ConstOne));
    const auto op = range.direction == LoopDirection::Up ? BinaryOperator::Add : BinaryOperator::Subtract;
    EmitTypedStore(context, counter->GetOperand(), CompileBinaryOperator(context, counter, op, step), block);
    block.ReleaseHeld();
}

// The body may drop the object whose field the loop walks, and may leave the loop by any road. So the objects that the
// array expression holds pass to variables, which the end of the scope releases if the end of the loop does not.
OperandList KeepHeldObjects(CompileContext& context, CodeBlockNode& block) {
    OperandList keepers;
    while (!block.HeldObjects().empty()) {
        keepers.push_back(context.NewHiddenVariable(TypeKind::Object));
        EmitStore(context, keepers.back(), Operand(block.HeldObjects().front()), block);
    }
    block.ReleaseHeld();
    return keepers;
}

}  // namespace

Node CompileForLoop(CompileContext& context, const Node& counterName, const ForRange& range, const Node& body) {
    const Block block = context.NewBlock();
    const Node counter = VariableNode(context, counterName);
    if (!counter) {
        context.SemanticError(ErrUnknownName);
        return block;
    }

    EmitTypedStore(context, counter->GetOperand(), range.first, *block);
    block->ReleaseHeld();
    Loop loop(context, *block);
    EmitForTest(context, counter, range, loop.end, *block);
    loop.EmitBody(body);
    EmitForIncrement(context, counter, range, *block);
    loop.EmitRepeatAndEnd();
    return block;
}

Node CompileForEachLoop(CompileContext& context, const Node& elementName, const Node& array, const Node& body) {
    const Block block = context.NewBlock();
    const Node element = VariableNode(context, elementName);
    const TypeDescriptor arrayType = TypeOf(array).ValueType();
    if (!element || arrayType.kind != TypeKind::Array || arrayType.count != 1) {
        context.SemanticError(!element                            ? ErrUnknownName
                              : arrayType.kind != TypeKind::Array ? ErrNotArray
                                                                  : ErrTooManyIndices);
        return block;
    }

    // A GoTo can enter the body without passing here, so each test reads the bound of the array variable itself, and
    // the index is a variable too. An array that is found through an object, a temporary that lives for one statement,
    // is kept in a variable of the loop's own.
    const Operand found = EmitValue(context, array, *block);
    const bool isKept = found.IsTemporary();
    const Operand walked = isKept ? context.NewHiddenVariable(arrayType, SymbolRole::Borrower) : found;
    if (isKept) block->Store(found, walked);
    const Operand index = context.NewHiddenVariable(TypeKind::Integer);
    const OperandList keepers = KeepHeldObjects(context, *block);
    block->Store(ConstZero, index);

    Loop loop(context, *block);
    block->Emit(Opcode::IfLTi, EmitUpperBound(context, walked, 1, *block), index, loop.end);
    const Operand current = EmitFindElement(context, walked, {index}, *block);
    EmitTypedStore(context, element->GetOperand(), context.NewBlock(current), *block);
    block->ReleaseHeld();
    block->Emit(Opcode::AddI, index, ConstOne, index);
    loop.EmitBody(body);
    loop.EmitRepeatAndEnd();

    if (isKept && !keepers.empty()) block->Store(ConstZero, walked);
    for (const Operand& keeper : keepers) EmitClear(context, keeper, *block);
    return block;
}

Node CompileWhileStatement(CompileContext& context, const Node& condition, const Node& body) {
    const Block block = context.NewBlock();
    Loop loop(context, *block);
    EmitJumpIf(context, condition, false, loop.end, *block);
    loop.EmitBody(body);
    loop.EmitRepeatAndEnd();
    return block;
}

Node CompileDoLoop(CompileContext& context, const Node& headCondition, const Node& body, const Node& tailCondition) {
    const Block block = context.NewBlock();
    Loop loop(context, *block);
    if (headCondition) EmitJumpIf(context, headCondition, true, loop.end, *block);
    loop.EmitBody(body);
    if (tailCondition) {
        EmitJumpIf(context, tailCondition, false, loop.top, *block);
        loop.EmitEnd();
    } else {
        loop.EmitRepeatAndEnd();
    }
    return block;
}
