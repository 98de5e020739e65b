// Type names, and the declarations of variables, parameters and constants.
#pragma once

#include "compiler/codegen/CompileContext.h"

Node TypeNodeForKeyword(int tokenCode);
Node ClassTypeNode(CompileContext& context, const Node& name);

// Declares the name in the current scope, where it may hide an outer one. Giving the returned node its type gives it
// to the variable.
Node DeclareVariable(CompileContext& context, const Node& name, SymbolRole role = SymbolRole::Variable);

// These return `names`, which is one declared name or a list of them.
Node SetTypeFromNode(const Node& names, const Node& type);
Node MakeByRefType(const Node& name, const Node& type);

// An array parameter.
Node DeclareOpenArray(CompileContext& context, const Node& name, const Node& elementType);

// Nil when the name is no variable.
Node VariableNode(CompileContext& context, const Node& name);

// For the places where the grammar allows a minus sign but no code can run.
Node NegateLiteral(const Node& literal);

void DeclareConst(CompileContext& context, const Node& name, const Node& value);
