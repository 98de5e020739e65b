// Stores and releases. A String or Object variable, field or element owns one reference to its value, or holds nil.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Converts the value and stores it into a variable or through a reference.
void EmitTypedStore(CompileContext& context, const Operand& destination, const Node& value, CodeBlockNode& block);

// The same for a value that is of the destination's type already.
void EmitStore(CompileContext& context, const Operand& destination, const Operand& value, CodeBlockNode& block);

// Releases the String or Object that a variable or reference holds, and leaves nil in its place.
void EmitClear(CompileContext& context, const Operand& place, CodeBlockNode& block);
