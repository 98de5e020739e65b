// Arrays: their creation, resizing and release, and their elements. Bounds are the highest indexes, not counts.
#pragma once

#include "compiler/codegen/CompileContext.h"

// Declares the array and returns the code that creates it.
Node DeclareArray(CompileContext& context, const Node& name, const Node& bounds, const Node& elementType);

Node CompileRedimStatement(CompileContext& context, const Node& name, const Node& bounds);

// array(indexes) as a reference, which is valid only until the array next changes its size.
Node EmitArrayElementRef(CompileContext& context, const Node& array, const NodeList& indexes);

// array(indexes) = value
Node EmitArrayElementAssign(CompileContext& context, const Node& array, const NodeList& indexes, const Node& value);

// Dimensions count from 1.
Operand EmitUpperBound(CompileContext& context, const Operand& array, int32_t dimension, CodeBlockNode& block);
Operand EmitFindElement(CompileContext& context, const Operand& array, OperandList indexes, CodeBlockNode& block);

// The two halves of releasing an array. A nil array passes through both.
void EmitReleaseArrayElements(CompileContext& context, const Operand& array, CodeBlockNode& block);
void EmitDisposeArray(const Operand& array, CodeBlockNode& block);
