// Class and interface definitions. The pre-pass has laid them out; these check them and gather their routines.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Both open the scope that the definition closes.
void BeginClass(CompileContext& context, const Node& name);
void BeginInterface(CompileContext& context, const Node& name);

void CheckInherits(CompileContext& context, const Node& name);
void CompileImplements(CompileContext& context, const Node& name);

Node CompileClassDefinition(CompileContext& context, const Node& members);
Node CompileInterfaceDefinition(CompileContext& context);
