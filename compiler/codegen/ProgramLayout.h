// The layout of the compiled program. A list of items mixes code that runs in order with routines, which only a call
// enters: the first stays where it runs, and the routines go after the program's Stop.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Appends the code of those items that are routines, or of those that are not.
void AppendRoutines(const NodeList& items, CodeBlockNode& block);
void AppendInitialisation(const NodeList& items, CodeBlockNode& block);

// The creation of the global arrays, the main statements, the release of the globals, Stop, and then the routines.
void AssembleProgram(CompileContext& context, const Node& topLevelItems, const Node& mainStatements);
