// What a bare name means: a variable, a constant, an event or method of the current class, a routine, or a class.
#pragma once

#include "compiler/codegen/Calls.h"

// name(arguments), with the first of those meanings that fits.
Node CompileIdentifier(CompileContext& context, const Node& name, const NodeList& arguments, Usage usage);

// name(indexes) = value: a store, or else a call with the value as its last argument.
Node CompileAssignment(CompileContext& context, const Node& name, const NodeList& indexes, const Node& value);
