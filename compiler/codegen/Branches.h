// Statement lists, If, Select Case, Exit and GoTo.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Ends a statement by releasing what its temporaries hold. The result is a block even when there is no code.
Node FinishStatement(CompileContext& context, const Node& statement);

// Moves the code of `next` to the end of the block `statements`, which it returns.
Node AppendExpression(const Node& statements, const Node& next);

Node CompileDebugPrint(CompileContext& context, const Node& expression);

// The ElseIf parts of a statement join into one list of conditions and bodies in turn.
Node MakeElseIfPart(const Node& condition, const Node& body);
Node CompileIfStatement(CompileContext& context, const Node& condition, const Node& thenBody, const Node& elseIfParts,
                        const Node& elseBody);

// In the order in which the parser reduces them. The selector is evaluated once.
Node CompileSelectHead(CompileContext& context, const Node& selector);
Node CompileCaseClause(CompileContext& context, const Node& value, const Node& body);
Node CompileSelectStatement(CompileContext& context, const Node& head, const Node& clauses, const Node& elseBody);

Node CompileExitStatement(CompileContext& context);
Node CompileGoToStatement(CompileContext& context, const Node& name);
Node CompileLabelStatement(CompileContext& context, const Node& name);
