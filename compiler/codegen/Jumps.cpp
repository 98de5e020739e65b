#include "compiler/codegen/Jumps.h"

Node CompileExitStatement(CompileContext& context) {
    const Block block = context.NewBlock();
    block->JumpToExit();
    return block;
}

Node CompileGoToStatement(CompileContext& context, const Node& name) {
    const Block block = context.NewBlock();
    block->Jump(context.InternName(name->GetText()));
    return block;
}

Node CompileLabelStatement(CompileContext& context, const Node& name) {
    const Block block = context.NewBlock();
    block->Label(context.InternName(name->GetText()));
    return block;
}
