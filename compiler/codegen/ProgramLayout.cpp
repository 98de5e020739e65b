#include "compiler/codegen/ProgramLayout.h"

#include "compiler/codegen/ScopeCleanup.h"

namespace {

bool StartsWithRoutineLabel(const Node& item) {
    CodeBlockNode* code = item->AsCode();
    return code && !code->GetInstructions().empty() && code->GetInstructions().front().IsRoutineLabel();
}

}  // namespace

void AppendRoutines(const NodeList& items, CodeBlockNode& block) {
    for (const Node& item : items) {
        if (StartsWithRoutineLabel(item)) block.Append(item);
    }
}

void AppendInitialisation(const NodeList& items, CodeBlockNode& block) {
    for (const Node& item : items) {
        if (!StartsWithRoutineLabel(item)) block.Append(item);
    }
}

void AssembleProgram(CompileContext& context, const Node& topLevelItems, const Node& mainStatements) {
    const NodeList items = Elements(topLevelItems);
    const Block block = context.NewBlock();
    const Operand end = context.NewLabel();
    AppendInitialisation(items, *block);
    block->Append(mainStatements);
    block->Label(end);
    block->PatchExitJumps(end);
    EmitScopeCleanup(context, context.GlobalScope(), *block);
    block->Emit(Opcode::Stop);
    AppendRoutines(items, *block);
    context.program.code = std::move(block->GetInstructions());
}
