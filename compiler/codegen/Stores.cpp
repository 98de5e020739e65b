#include "compiler/codegen/Stores.h"

#include "compiler/codegen/Conversions.h"

namespace {

void EmitCopy(const Operand& value, const Operand& destination, CodeBlockNode& block) {
    if (destination.Kind() == TypeKind::Reference) {
        block.Poke(value, destination, 0);
    } else {
        block.Store(value, destination);
    }
}

}  // namespace

void EmitTypedStore(CompileContext& context, const Operand& destination, const Node& value, CodeBlockNode& block) {
    EmitStore(context, destination, ConvertExpression(context, value, destination.Type().ValueType(), block), block);
}

void EmitStore(CompileContext& context, const Operand& destination, const Operand& value, CodeBlockNode& block) {
    const TypeKind kind = destination.Type().ValueKind();
    if (kind == TypeKind::Array) return context.SemanticError(ErrArrayAssignment);
    if (!IsCounted(kind)) return EmitCopy(value, destination, block);

    // The old value is released last: its destructor may move or free the place, and must not find itself there.
    const Operand old = context.NewTemporary(kind);
    if (destination.Kind() == TypeKind::Reference) {
        block.Peek(destination, 0, old);
    } else {
        block.Store(destination, old);
    }
    EmitCopy(value, destination, block);
    if (block.Disown(value)) return block.Unlock(old);
    block.CallIntrinsic(kind == TypeKind::String ? IntrinsicId::LockUnlockStrings : IntrinsicId::LockUnlockObjects,
                        {value, old});
}

void EmitClear(CompileContext& context, const Operand& place, CodeBlockNode& block) {
    EmitStore(context, place, Operand::Zero(place.Type().ValueKind()), block);
}
