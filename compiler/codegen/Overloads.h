// Choosing among the routines of one name.
#pragma once

#include "compiler/codegen/CompileContext.h"

// The candidate that accepts the arguments, or nil. No fit is better than another, so two that fit are an error.
const MethodDecl* ResolveOverload(CompileContext& context, const MethodList& candidates, const NodeList& arguments);
