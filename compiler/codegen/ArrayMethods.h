// The methods of one-dimensional arrays: Append, Insert, Remove, Pop and Sort.
#pragma once

#include "compiler/codegen/CompileContext.h"

bool IsArrayMethodName(const ScriptString& name);

Node EmitArrayMethod(CompileContext& context, const Node& array, const ScriptString& name, const NodeList& arguments);
