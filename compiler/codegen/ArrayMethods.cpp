/*
 * Generates the code for a call of a built-in method on a script array. EmitArrayMethod looks the
 * name up without regard to case, packs the call into a MethodCall and lets the emitter it found
 * fill a new block, which it returns. Callers must have checked the name with IsArrayMethodName,
 * because the emitter is called without a test for null. Append and Insert share one helper that
 * makes room and stores, Remove and Pop another that takes an element out. Errors go to the
 * context, and emission continues unless arguments are lacking.
 */
#include "compiler/codegen/ArrayMethods.h"

#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Stores.h"

namespace {

struct MethodCall {
    // Emits the array's code at the point of the call, so each emitter decides whether it runs
    // before or after the arguments. Call it once in an emitter, as a second call would emit that
    // code again.
    Operand EmitArray() const { return EmitValue(context, array, block); }

    CompileContext& context;
    const Node& array;
    const TypeDescriptor elementType;
    const NodeList& arguments;
    CodeBlockNode& block;
};

// Reports a wrong argument count. Only too few leave nothing to go on with.
bool HasArguments(const MethodCall& call, size_t count) {
    if (call.arguments.size() < count) call.context.SemanticError(ErrTooFewArguments);
    if (call.arguments.size() > count) call.context.SemanticError(ErrTooManyArguments);
    return call.arguments.size() >= count;
}

void EmitInsertion(const MethodCall& call, const Operand& array, const Operand& index, const Operand& value) {
    const Operand element = call.context.NewTemporary(TypeDescriptor::ReferenceTo(call.elementType));
    call.block.CallIntrinsic(IntrinsicId::InsertElement, {array, index}, element);
    EmitStore(call.context, element, value, call.block);
}

// The array's reference to a String or Object passes to the temporary that this returns.
Operand EmitRemoval(const MethodCall& call, const Operand& array, const Operand& index) {
    const Operand value = call.context.NewTemporary(call.elementType);
    // The value must be read before RemoveElement, after which the index no longer leads to it.
    call.block.Peek(EmitFindElement(call.context, array, {index}, call.block), 0, value);
    call.block.CallIntrinsic(IntrinsicId::RemoveElement, {array, index});
    call.block.Own(value);
    return value;
}

// The bound is read after the value, whose code may append to the array too.
void EmitArrayAppend(const MethodCall& call) {
    if (!HasArguments(call, 1)) return;
    const Operand array = call.EmitArray();
    const Operand value = ConvertExpression(call.context, SingleValue(call.arguments), call.elementType, call.block);
    const Operand index = call.context.NewTemporary(TypeKind::Integer);
    // The new index is one past the upper bound: an empty array has bound -1, so its first element
    // goes to 0.
    call.block.Emit(Opcode::AddI, EmitUpperBound(call.context, array, 1, call.block), ConstOne, index);
    EmitInsertion(call, array, index, value);
}

void EmitArrayInsert(const MethodCall& call) {
    if (!HasArguments(call, 2)) return;
    const Operand index = ConvertExpression(call.context, call.arguments[0], TypeKind::Integer, call.block);
    const Operand value = ConvertExpression(call.context, call.arguments[1], call.elementType, call.block);
    EmitInsertion(call, call.EmitArray(), index, value);
}

void EmitArrayRemove(const MethodCall& call) {
    if (!HasArguments(call, 1)) return;
    const Operand index = ConvertExpression(call.context, SingleValue(call.arguments), TypeKind::Integer, call.block);
    // The returned operand is dropped and block.result is not set, so Remove gives no value where
    // Pop does.
    EmitRemoval(call, call.EmitArray(), index);
}

void EmitArrayPop(const MethodCall& call) {
    // The answer can be ignored, since no argument count is below 0 and there is enough to go on
    // with.
    HasArguments(call, 0);
    const Operand array = call.EmitArray();
    call.block.result = EmitRemoval(call, array, EmitUpperBound(call.context, array, 1, call.block));
}

void EmitArraySort(const MethodCall& call) {
    HasArguments(call, 0);
    const TypeKind kind = call.elementType.kind;
    if (!IsNumber(kind) && kind != TypeKind::String) call.context.SemanticError(ErrOperatorType);
    call.block.Call(kSortArrayRoutine, {call.EmitArray(), Operand::Integer(static_cast<int32_t>(kind))});
}

using MethodEmitter = void (*)(const MethodCall&);

MethodEmitter FindEmitter(const ScriptString& name) {
    static constexpr std::pair<std::string_view, MethodEmitter> kMethods[] = {
        {"Append", EmitArrayAppend}, {"Insert", EmitArrayInsert}, {"Remove", EmitArrayRemove},
        {"Sort", EmitArraySort},     {"Pop", EmitArrayPop},
    };
    for (const auto& [methodName, emitter] : kMethods) {
        if (CompareCountedNoCase(name.View(), methodName) == 0) return emitter;
    }
    return nullptr;
}

}  // namespace

bool IsArrayMethodName(const ScriptString& name) {
    return FindEmitter(name) != nullptr;
}

Node EmitArrayMethod(CompileContext& context, const Node& array, const ScriptString& name, const NodeList& arguments) {
    const TypeDescriptor type = TypeOf(array).ValueType();
    if (type.count > 1) context.SemanticError(ErrTooManyIndices);
    const Block block = context.NewBlock();
    FindEmitter(name)({context, array, type.ElementType(), arguments, *block});
    return block;
}
