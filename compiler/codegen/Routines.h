// The callee's side of a call: Subs, Functions and Return.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Starts the body of a routine whose scope is current. A method gets the hidden parameter "self", and a handler "me"
// as well.
void BeginRoutineBody(CompileContext& context, const Node& resultType, bool handlesEvent);

// The current method's object.
Node SelfNode(CompileContext& context);

// Builds the routine from its label to its Retrn, and closes its scope.
Node CompileRoutine(CompileContext& context, const Node& name, const Node& parameters, const Node& declarations,
                    const Node& body);

Node CompileReturnStatement(CompileContext& context, const Node& value);

// The frame around any routine, for the current scope.
void EmitRoutineEntry(CompileContext& context, const ScriptString& label, const OperandList& parameters,
                      CodeBlockNode& block);
void EmitRoutineExit(CompileContext& context, CodeBlockNode& block);
