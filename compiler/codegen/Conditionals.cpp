#include "compiler/codegen/Conditionals.h"

#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Operators.h"
#include "compiler/codegen/Stores.h"

Node MakeElseIfPart(const Node& condition, const Node& body) {
    return MakeRef<SemList>(NodeList{condition, body});
}

Node CompileIfStatement(CompileContext& context, const Node& condition, const Node& thenBody, const Node& elseIfParts,
                        const Node& elseBody) {
    const Block block = context.NewBlock();
    const Operand end = context.NewLabel();
    const NodeList parts = Appended({condition, thenBody}, elseIfParts);
    for (size_t i = 0; i < parts.size(); i += 2) {
        const bool isLast = i + 2 == parts.size() && !elseBody;
        const Operand next = isLast ? end : context.NewLabel();
        EmitJumpIf(context, parts[i], false, next, *block);
        block->Append(parts[i + 1]);
        if (isLast) break;
        block->Jump(end);
        block->Label(next);
    }
    block->Append(elseBody);
    block->Label(end);
    return block;
}

Node CompileSelectHead(CompileContext& context, const Node& selector) {
    const Block block = context.NewBlock();
    const Operand selected = context.NewHiddenVariable(TypeOf(selector).ValueType());
    EmitTypedStore(context, selected, selector, *block);
    block->ReleaseHeld();
    context.selectorStack.Append(selected);
    return block;
}

Node CompileCaseClause(CompileContext& context, const Node& value, const Node& body) {
    const Block block = context.NewBlock();
    const Operand nextClause = context.NewLabel();
    const Node selector = MakeRef<SymbolNode>(*context.selectorStack.Last().Symbol());
    const Operand matches = block->Append(CompileBinaryOperator(context, selector, BinaryOperator::Equal, value));
    block->ReleaseHeld();
    block->Emit(Opcode::IfEQi, matches, ConstFalse, nextClause);
    block->Append(body);
    block->JumpToExit();
    block->Label(nextClause);
    return block;
}

Node CompileSelectStatement(CompileContext& context, const Node& head, const Node& clauses, const Node& elseBody) {
    const Block block = context.NewBlock();
    const Operand end = context.NewLabel();
    for (const Node& part : {head, clauses, elseBody}) block->Append(part);
    block->Label(end);
    block->PatchExitJumps(end);
    context.selectorStack.Pop();
    return block;
}
