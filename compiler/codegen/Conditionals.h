// If and Select Case.
#pragma once

#include "compiler/codegen/CompileContext.h"

// The ElseIf parts of a statement join into one list of conditions and bodies in turn.
Node MakeElseIfPart(const Node& condition, const Node& body);
Node CompileIfStatement(CompileContext& context, const Node& condition, const Node& thenBody, const Node& elseIfParts,
                        const Node& elseBody);

// In the order in which the parser reduces them. The selector is evaluated once.
Node CompileSelectHead(CompileContext& context, const Node& selector);
Node CompileCaseClause(CompileContext& context, const Node& value, const Node& body);
Node CompileSelectStatement(CompileContext& context, const Node& head, const Node& clauses, const Node& elseBody);
