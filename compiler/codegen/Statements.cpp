#include "compiler/codegen/Statements.h"

Node FinishStatement(CompileContext& context, const Node& statement) {
    const Node block = statement && statement->AsCode() ? statement : Node(context.NewBlock());
    block->AsCode()->ReleaseHeld();
    return block;
}

Node AppendExpression(const Node& statements, const Node& next) {
    statements->AsCode()->Append(next);
    return statements;
}

Node CompileDebugPrint(CompileContext& context, const Node& expression) {
    const Block block = context.NewBlock();
    block->Emit(Opcode::Debug, block->Append(expression));
    return block;
}
