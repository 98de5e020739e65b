// Exit, GoTo and labels.
#pragma once

#include "compiler/codegen/CompileContext.h"

Node CompileExitStatement(CompileContext& context);
Node CompileGoToStatement(CompileContext& context, const Node& name);
Node CompileLabelStatement(CompileContext& context, const Node& name);
