/*
 * Generates the code to create, resize, index, assign and release script arrays. An element is
 * reached in two steps: the array and its converted indexes are emitted first, then
 * EmitFindElement turns them into a reference, which should be used at once because a resize may
 * leave it stale. Indexes start at 0, an upper bound of -1 means an empty dimension, and
 * dimensions are numbered from 1. Freeing takes two calls in order: EmitReleaseArrayElements drops
 * what the elements hold, then EmitDisposeArray disposes of the array itself.
 */
#include "compiler/codegen/Arrays.h"

#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Stores.h"
#include "compiler/codegen/Variables.h"

namespace {

// Creating an array pushes its dimension count and element size before its bounds.
constexpr size_t kMostDimensions = kParameterSlotCount - 2;

Operand EmitArray(CompileContext& context, const Node& array, CodeBlockNode& block) {
    if (TypeOf(array).ValueKind() != TypeKind::Array) context.SemanticError(ErrNotArray);
    return EmitValue(context, array, block);
}

OperandList EmitArrayIndexes(CompileContext& context, const Operand& array, const NodeList& indexes,
                             CodeBlockNode& block) {
    OperandList values;
    // The indexes are converted from left to right and before they are counted, so errors within
    // them are reported even when their number is wrong.
    for (const Node& index : indexes) values.push_back(ConvertExpression(context, index, TypeKind::Integer, block));

    const size_t dimensions = array.Type().count;
    if (indexes.size() < dimensions) context.SemanticError(ErrTooFewIndices);
    // With a dimension count of 0, a single index passes without an error.
    if (indexes.size() > std::max<size_t>(dimensions, 1)) context.SemanticError(ErrTooManyIndices);
    return values;
}

// One loop for each dimension that has no index yet. A destructor may resize the array, so each test reads the bound.
void EmitReleaseLoops(CompileContext& context, const Operand& array, OperandList indexes, CodeBlockNode& block) {
    // Each level of the recursion adds one index, so for two dimensions the loop over i holds the
    // loop over j, and the innermost code clears element (i, j).
    if (std::ssize(indexes) == array.Type().count) {
        return EmitClear(context, EmitFindElement(context, array, indexes, block), block);
    }
    const Operand index = context.NewTemporary(TypeKind::Integer);
    const Operand top = context.NewLabel();
    const Operand end = context.NewLabel();
    indexes.push_back(index);
    block.Store(ConstZero, index);
    block.Label(top);
    // Leaves the loop once the bound is below the index, so an empty dimension, with bound -1, is
    // left before the first pass.
    block.Emit(Opcode::IfLTi, EmitUpperBound(context, array, std::ssize(indexes), block), index, end);
    EmitReleaseLoops(context, array, indexes, block);
    block.Emit(Opcode::AddI, index, ConstOne, index);
    block.Jump(top);
    block.Label(end);
}

}  // namespace

Node DeclareArray(CompileContext& context, const Node& name, const Node& bounds, const Node& elementType) {
    // Without bounds, the declaration makes a one-dimensional array with upper bound -1, which has
    // no elements.
    const NodeList upperBounds = Elements(bounds ? bounds : Node(MakeRef<SemConst>(Operand::Integer(-1))));
    const auto dimensions = static_cast<int32_t>(upperBounds.size());
    const TypeKind elementKind = elementType->GetType().kind;
    const Node array = DeclareVariable(context, name);
    array->SetType(TypeDescriptor::ArrayOf(elementKind, dimensions));
    if (upperBounds.size() > kMostDimensions) context.SemanticError(ErrTooManyArguments);

    // The grammar admits only Integer literals as bounds, so ErrBoundNotInteger cannot arise.
    OperandList arguments = {Operand::Integer(dimensions), Operand::Integer(StorageSize(elementKind))};
    for (const Node& bound : upperBounds) arguments.push_back(bound->GetOperand());
    const Block block = context.NewBlock();
    block->CallIntrinsic(IntrinsicId::CreateArray, arguments, array->GetOperand());
    return block;
}

// The array keeps its address, so that every holder sees the new bounds. The elements that no longer fit are released
// from an array of their own, which their destructors cannot reach.
Node CompileRedimStatement(CompileContext& context, const Node& name, const Node& bounds) {
    const Block block = context.NewBlock();
    const Node variable = VariableNode(context, name);
    if (TypeOf(variable).kind != TypeKind::Array) {
        // A null variable means that the name was not found.
        context.SemanticError(variable ? ErrNotArray : ErrUnknownName);
        return block;
    }

    const Operand array = variable->GetOperand();
    OperandList arguments = EmitArrayIndexes(context, array, Elements(bounds), *block);
    arguments.insert(arguments.begin(), array);
    const Operand dropped = context.NewTemporary(array.Type());
    block->Call(kResizeArrayRoutine, arguments, dropped);
    // The loops read the bounds and elements of `dropped`, so they must run before it is disposed
    // of.
    EmitReleaseArrayElements(context, dropped, *block);
    EmitDisposeArray(dropped, *block);
    return block;
}

Node EmitArrayElementRef(CompileContext& context, const Node& array, const NodeList& indexes) {
    const Block block = context.NewBlock();
    const Operand handle = EmitArray(context, array, *block);
    // The block's result is a reference to the element, not its value.
    block->result = EmitFindElement(context, handle, EmitArrayIndexes(context, handle, indexes, *block), *block);
    return block;
}

// The element is looked up last, because computing the value may resize the array.
Node EmitArrayElementAssign(CompileContext& context, const Node& array, const NodeList& indexes, const Node& value) {
    const Block block = context.NewBlock();
    const Operand handle = EmitArray(context, array, *block);
    const OperandList position = EmitArrayIndexes(context, handle, indexes, *block);
    const Operand element = ConvertExpression(context, value, handle.Type().ElementType(), *block);
    EmitStore(context, EmitFindElement(context, handle, position, *block), element, *block);
    return block;
}

Operand EmitUpperBound(CompileContext& context, const Operand& array, int32_t dimension, CodeBlockNode& block) {
    const Operand bound = context.NewTemporary(TypeKind::Integer);
    if (dimension == 1) {
        block.CallIntrinsic(IntrinsicId::Ubound, {array}, bound);
    } else {
        block.CallIntrinsic(IntrinsicId::UboundOfDimension, {array, Operand::Integer(dimension)}, bound);
    }
    return bound;
}

Operand EmitFindElement(CompileContext& context, const Operand& array, OperandList indexes, CodeBlockNode& block) {
    const Operand element = context.NewTemporary(TypeDescriptor::ReferenceTo(array.Type().ElementType()));
    // `indexes` is a copy, so putting the array in front leaves the caller's list as it was.
    indexes.insert(indexes.begin(), array);
    block.CallIntrinsic(IntrinsicId::FindArrayElement, indexes, element);
    return element;
}

void EmitReleaseArrayElements(CompileContext& context, const Operand& array, CodeBlockNode& block) {
    const TypeDescriptor type = array.Type();
    // DeclareArray has already reported an array with so many dimensions, so no loops are nested
    // for it. Elements that are not counted hold no reference and need no loops either.
    const bool wasRejected = static_cast<size_t>(type.count) > kMostDimensions;
    if (IsCounted(type.elementKind) && !wasRejected) EmitReleaseLoops(context, array, {}, block);
}

void EmitDisposeArray(const Operand& array, CodeBlockNode& block) {
    block.CallIntrinsic(IntrinsicId::DisposeArray, {array});
    // Clears the handle so that it no longer refers to the disposed array.
    block.Store(ConstZero, array);
}
