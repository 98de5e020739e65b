// Statements as a whole: the end of each, their lists, and Debug, which only shows a value.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Ends a statement by releasing what its temporaries hold. The result is a block even when there is no code.
Node FinishStatement(CompileContext& context, const Node& statement);

// Moves the code of `next` to the end of the block `statements`, which it returns.
Node AppendExpression(const Node& statements, const Node& next);

Node CompileDebugPrint(CompileContext& context, const Node& expression);
