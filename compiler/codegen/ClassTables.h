// The routines that every class gets. A class has no static data: they build its descriptor, and set up and take
// down its objects. They are emitted while the class's scope is current.
#pragma once

#include "compiler/codegen/CompileContext.h"

// K.__Lookup returns the descriptor of a class or interface, which it builds on its first call in a run.
void EmitClassLookup(CompileContext& context, const ClassDecl& declaration, CodeBlockNode& block);

// K.__Init prepares a new object, before any constructor: the superclass's part, the array fields among `members`,
// the interface views and the event handlers.
void EmitClassInit(CompileContext& context, const ClassDecl& declaration, const NodeList& members,
                   CodeBlockNode& block);

// K.__Exit runs the destructor ~K, releases the class's own fields, and then finishes the superclass's part.
void EmitClassExit(CompileContext& context, const ClassDecl& declaration, CodeBlockNode& block);
