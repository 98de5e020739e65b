// The implicit conversions of the language, and the typecast. Whatever is not converted here is a type error.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Appends the expression's code and what brings its value to the wanted type, and returns that value.
Operand ConvertExpression(CompileContext& context, const Node& expression, const TypeDescriptor& target,
                          CodeBlockNode& block);

// Appends the expression's code and returns its value, read through if it is a reference. Unlike a conversion, this
// also gives the array in a field.
Operand EmitValue(CompileContext& context, const Node& expression, CodeBlockNode& block);

// Appends a condition's code and a jump that is taken when the condition is `outcome`.
void EmitJumpIf(CompileContext& context, const Node& condition, bool outcome, const Operand& label,
                CodeBlockNode& block);

// ClassName(object)
Node CompileTypecast(CompileContext& context, const ClassDecl& target, const NodeList& arguments);
