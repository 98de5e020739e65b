#include "compiler/codegen/Calls.h"

#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Stores.h"
#include "compiler/model/ObjectLayout.h"

namespace {

Operand EmitByRefArgument(CompileContext& context, const TypeDescriptor& parameter, const Node& argument,
                          CodeBlockNode& block) {
    const Operand variable = argument->GetOperand();
    if (!argument->IsSymbol()) {
        context.SemanticError(ErrByRefNotVariable);
    } else if (variable.Type().ValueType() != parameter.ValueType()) {
        context.SemanticError(ErrTypeMismatch);
    }
    if (variable.Kind() == TypeKind::Reference) return variable;

    const Operand address = context.NewTemporary(parameter);
    block.Emit(Opcode::Ref, variable, {}, address);
    return address;
}

Operand EmitArgument(CompileContext& context, const TypeDescriptor& parameter, const Node& argument,
                     CodeBlockNode& block) {
    if (parameter.kind == TypeKind::Reference) return EmitByRefArgument(context, parameter, argument, block);
    if (parameter.kind != TypeKind::Array) return ConvertExpression(context, argument, parameter, block);

    // This is the one conversion that takes the array out of a field.
    return ConvertExpression(context, context.NewBlock(EmitValue(context, argument, block)), parameter, block);
}

// All arguments are computed before the first is pushed, because computing one may make calls of its own.
OperandList EmitArguments(CompileContext& context, const MethodDecl& routine, const NodeList& arguments,
                          CodeBlockNode& block) {
    const size_t wanted = routine.parameters.Count();
    OperandList values;
    for (const Node& argument : arguments) {
        if (values.size() < wanted) {
            values.push_back(EmitArgument(context, routine.parameters[values.size()].type, argument, block));
        } else {
            context.SemanticError(ErrTooManyArguments);
        }
    }
    if (arguments.size() != wanted) {
        context.SemanticError(arguments.size() == 1 ? ErrArgumentCount : ErrTooFewArguments);
    } else if (wanted > kParameterSlotCount) {
        context.SemanticError(ErrTooManyArguments);
    }
    return values;
}

void EmitMethodTransfer(CompileContext& context, const MethodDecl& method, const Operand& object,
                        CodeBlockNode& block) {
    const Operand table = context.NewTemporary(TypeKind::ClassHandle);
    const Operand routine = context.NewTemporary(TypeKind::Integer);
    EmitNilCheck(context, object, block);
    block.Peek(object, offsetof(ScriptObject, methodTable), table);
    block.Peek(table, method.slot * sizeof(MethodTableEntry), routine);
    block.Emit(Opcode::CallIndirect, routine, {}, block.result);
}

// Without a handler nothing runs, and the result is zero.
void EmitEventTransfer(CompileContext& context, const MethodDecl& event, const Operand& object, CodeBlockNode& block) {
    const Operand handler = context.NewTemporary(TypeKind::Integer);
    const Operand unhandled = context.NewLabel();
    const Operand done = context.NewLabel();
    block.Peek(object, kObjectHeaderSize + event.slot + offsetof(EventRecord, handler), handler);
    block.Emit(Opcode::IfEQi, handler, ConstZero, unhandled);
    block.Emit(Opcode::CallIndirect, handler, {}, block.result);
    block.Jump(done);
    block.Label(unhandled);
    block.Emit(Opcode::UnPut);
    if (!block.result.IsEmpty()) block.Store(Operand::Zero(event.type.kind), block.result);
    block.Label(done);
}

void EmitTransfer(CompileContext& context, const MethodDecl& routine, const OperandList& values, CodeBlockNode& block) {
    switch (routine.callKind) {
        case CallKind::Global: return block.Call(routine.name, values, block.result);
        case CallKind::Intrinsic:
            return block.CallIntrinsic(static_cast<IntrinsicId>(routine.slot), values, block.result);
        case CallKind::Method: block.Push(values); return EmitMethodTransfer(context, routine, values[0], block);
        case CallKind::Event: block.Push(values); return EmitEventTransfer(context, routine, values[1], block);
    }
}

}  // namespace

Node EmitRoutineCall(CompileContext& context, const MethodDecl& routine, const NodeList& arguments, Usage usage) {
    const TypeKind resultKind = routine.type.kind;
    if (usage == Usage::Statement && resultKind != TypeKind::None) context.SemanticError(ErrValueAsStatement);

    // An object that a script routine returns is kept until the call is made again or the scope ends.
    const bool resultIsKept = resultKind == TypeKind::Object && routine.callKind != CallKind::Intrinsic;
    const Block block = context.NewBlock();
    if (resultIsKept) {
        block->result = context.NewHiddenVariable(routine.type);
        EmitClear(context, block->result, *block);
    } else if (resultKind != TypeKind::None) {
        block->result = context.NewTemporary(routine.type);
    }

    EmitTransfer(context, routine, EmitArguments(context, routine, arguments, *block), *block);
    block->ReleaseHeldStrings();
    if (resultKind == TypeKind::String) block->Own(block->result);
    if (resultKind == TypeKind::Object && !resultIsKept) block->Hold(block->result);
    return block;
}

// The handler gets the target object as its "self" and the raising object as its "me".
Node CompileEventRaise(CompileContext& context, const MethodDecl& event, const Node& object, const NodeList& arguments,
                       Usage usage) {
    const Block target = context.NewBlock(context.NewTemporary(TypeKind::Object));
    const Operand raiser = target->Append(object);
    const Operand hasTarget = context.NewLabel();
    EmitNilCheck(context, raiser, *target);
    target->Peek(raiser, kObjectHeaderSize + event.slot + offsetof(EventRecord, target), target->result);
    target->Emit(Opcode::IfNEi, target->result, ConstZero, hasTarget);
    target->Store(raiser, target->result);
    target->Label(hasTarget);
    return EmitRoutineCall(context, event, Prepended(target, Prepended(context.NewBlock(raiser), arguments)), usage);
}

void EmitNilCheck(CompileContext& context, const Operand& object, CodeBlockNode& block) {
    const Operand notNil = context.NewLabel();
    block.Emit(Opcode::IfNEi, object, ConstZero, notNil);
    block.CallIntrinsic(IntrinsicId::RaiseNilObjEx, {});
    block.Label(notNil);
}
