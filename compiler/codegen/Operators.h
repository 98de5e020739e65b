// Literals and operators. Nothing is folded here: every operator computes into a temporary.
#pragma once

#include "compiler/codegen/CompileContext.h"

enum class BinaryOperator {
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
};

Node CompileStringLiteral(CompileContext& context, const Node& literal);
Node CompileBinaryOperator(CompileContext& context, const Node& left, BinaryOperator op, const Node& right);
Node CompileAnd(CompileContext& context, const Node& left, const Node& right);
Node CompileOr(CompileContext& context, const Node& left, const Node& right);
Node CompileNegate(CompileContext& context, const Node& operand);
Node CompileNot(CompileContext& context, const Node& operand);

// Without a class, it tests whether the object is not nil.
Node CompileIsA(CompileContext& context, const Node& operand, const Node& classType);
