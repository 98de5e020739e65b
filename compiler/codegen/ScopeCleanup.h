// The end of a scope: of a routine, of the program, or of an object, whose fields are a scope too.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Releases what the variables of a scope own.
void EmitScopeCleanup(CompileContext& context, const Scope& scope, CodeBlockNode& block);
