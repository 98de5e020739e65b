// The caller's side of a call: arguments, the transfer for each kind of routine, and the result.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Whether a name stands for a value or is a statement by itself.
enum class Usage { Value, Statement };

// The arguments of a method start with its object.
Node EmitRoutineCall(CompileContext& context, const MethodDecl& routine, const NodeList& arguments,
                     Usage usage = Usage::Value);

// `object` must stay the same while the arguments are computed.
Node CompileEventRaise(CompileContext& context, const MethodDecl& event, const Node& object, const NodeList& arguments,
                       Usage usage);

void EmitNilCheck(CompileContext& context, const Operand& object, CodeBlockNode& block);
