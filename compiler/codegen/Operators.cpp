#include "compiler/codegen/Operators.h"

#include "compiler/codegen/ClassReferences.h"
#include "compiler/codegen/Conversions.h"

namespace {

using enum BinaryOperator;

bool IsComparison(BinaryOperator op) {
    return op >= Equal;
}

// "a > b" is computed as "b < a".
bool IsMirrored(BinaryOperator op) {
    return op == Greater || op == GreaterOrEqual;
}

// The kind that two operands have in common, or none.
TypeKind ArithmeticResultType(TypeKind left, TypeKind right) {
    if (IsNumber(left) && IsNumber(right)) {
        return IsFloatingPoint(left) || IsFloatingPoint(right) ? TypeKind::Double : TypeKind::Integer;
    }
    return left == right && left != TypeKind::Array ? left : TypeKind::None;
}

TypeKind OperandKind(BinaryOperator op, TypeKind common) {
    if (op == Divide) return TypeKind::Double;
    return op == IntegerDivide || op == Modulo ? TypeKind::Integer : common;
}

// NoOp when the operator is not defined for the kind.
Opcode OpcodeFor(BinaryOperator op, TypeKind kind) {
    if (!IsNumber(kind) && !(kind == TypeKind::Boolean && (op == Equal || op == NotEqual))) return Opcode::NoOp;
    const bool doubles = kind == TypeKind::Double;
    switch (op) {
        case Add: return doubles ? Opcode::AddD : Opcode::AddI;
        case Subtract: return doubles ? Opcode::SubD : Opcode::SubI;
        case Multiply: return doubles ? Opcode::MulD : Opcode::MulI;
        case Divide: return Opcode::DivD;
        case IntegerDivide: return Opcode::DivI;
        case Modulo: return Opcode::Mod;
        case Equal: return doubles ? Opcode::EQd : Opcode::EQi;
        case NotEqual: return doubles ? Opcode::NEd : Opcode::NEi;
        case Less:
        case Greater: return doubles ? Opcode::LTd : Opcode::LTi;
        case LessOrEqual:
        case GreaterOrEqual: return doubles ? Opcode::LEd : Opcode::LEi;
    }
    return Opcode::NoOp;
}

void EmitStringOperator(CompileContext& context, const Node& left, BinaryOperator op, const Node& right,
                        CodeBlockNode& block) {
    const OperandList strings = {EmitValue(context, left, block), EmitValue(context, right, block)};
    if (op == Add) {
        block.CallIntrinsic(IntrinsicId::CombineStrings, strings, block.result);
        block.ReleaseHeldStrings();
        block.Own(block.result);
    } else if (IsComparison(op)) {
        const Operand order = context.NewTemporary(TypeKind::Integer);
        block.CallIntrinsic(IntrinsicId::CompareStrings, strings, order);
        block.ReleaseHeldStrings();
        const Opcode opcode = OpcodeFor(op, TypeKind::Integer);
        block.Emit(opcode, IsMirrored(op) ? ConstZero : order, IsMirrored(op) ? order : ConstZero, block.result);
    } else {
        context.SemanticError(ErrOperatorType);
    }
}

// Each operand that is `decisive` settles the result, and the rest is not evaluated.
Node CompileShortCircuit(CompileContext& context, const Node& left, const Node& right, bool decisive) {
    const Operand decided = context.NewLabel();
    const Operand done = context.NewLabel();
    const Block block = context.NewBlock(context.NewTemporary(TypeKind::Boolean));
    for (const Node& operand : {left, right}) {
        if (TypeOf(operand).kind == TypeKind::Boolean) {
            EmitJumpIf(context, operand, decisive, decided, *block);
        } else {
            context.SemanticError(ErrNotBoolean);
        }
    }
    block->Store(Operand::Boolean(!decisive), block->result);
    block->Jump(done);
    block->Label(decided);
    block->Store(Operand::Boolean(decisive), block->result);
    block->Label(done);
    return block;
}

Operand EmitUnaryOperand(CompileContext& context, const Node& operand, CodeBlockNode& block) {
    if (TypeOf(operand).referentKind == TypeKind::Array) context.SemanticError(ErrArrayByReference);
    return EmitValue(context, operand, block);
}

}  // namespace

Node CompileStringLiteral(CompileContext& context, const Node& literal) {
    const Operand text = literal->GetOperand();
    const Block block = context.NewBlock(context.NewTemporary(TypeKind::String));
    block->CallIntrinsic(IntrinsicId::CreateLiteral, {text, Operand::Integer(text.Text().Length())}, block->result);
    block->Own(block->result);
    return block;
}

Node CompileBinaryOperator(CompileContext& context, const Node& left, BinaryOperator op, const Node& right) {
    const TypeKind common = ArithmeticResultType(TypeOf(left).ValueKind(), TypeOf(right).ValueKind());
    if (common == TypeKind::None) {
        context.SemanticError(ErrTypeMismatch);
        return context.NewBlock();
    }

    const TypeKind kind = OperandKind(op, common);
    const Block block = context.NewBlock(context.NewTemporary(IsComparison(op) ? TypeKind::Boolean : kind));
    if (kind == TypeKind::String) {
        EmitStringOperator(context, left, op, right, *block);
        return block;
    }

    const Opcode opcode = OpcodeFor(op, kind);
    if (opcode == Opcode::NoOp) context.SemanticError(ErrOperatorType);
    const Operand a = ConvertExpression(context, IsMirrored(op) ? right : left, kind, *block);
    const Operand b = ConvertExpression(context, IsMirrored(op) ? left : right, kind, *block);
    block->Emit(opcode, a, b, block->result);
    return block;
}

Node CompileAnd(CompileContext& context, const Node& left, const Node& right) {
    return CompileShortCircuit(context, left, right, false);
}

Node CompileOr(CompileContext& context, const Node& left, const Node& right) {
    return CompileShortCircuit(context, left, right, true);
}

Node CompileNegate(CompileContext& context, const Node& operand) {
    const Block block = context.NewBlock();
    const Operand value = EmitUnaryOperand(context, operand, *block);
    if (!IsNumber(value.Kind())) context.SemanticError(ErrOperatorType);
    block->result = context.NewTemporary(value.Kind());
    block->Emit(value.Kind() == TypeKind::Integer ? Opcode::NegI : Opcode::NegD, value, {}, block->result);
    return block;
}

Node CompileNot(CompileContext& context, const Node& operand) {
    const Block block = context.NewBlock(context.NewTemporary(TypeKind::Boolean));
    const Operand value = EmitUnaryOperand(context, operand, *block);
    if (value.Kind() != TypeKind::Boolean) context.SemanticError(ErrNotBoolean);
    block->Emit(Opcode::EQi, value, ConstFalse, block->result);
    return block;
}

Node CompileIsA(CompileContext& context, const Node& operand, const Node& classType) {
    const Block block = context.NewBlock(context.NewTemporary(TypeKind::Boolean));
    if (TypeOf(operand).ValueKind() != TypeKind::Object) {
        // No error, and the operand is not evaluated.
        block->Store(ConstFalse, block->result);
        return block;
    }
    const Operand handle = classType ? EmitClassReference(context, classType->GetText(), *block) : ConstZero;
    block->CallIntrinsic(IntrinsicId::IsA, {EmitValue(context, operand, *block), handle}, block->result);
    return block;
}
