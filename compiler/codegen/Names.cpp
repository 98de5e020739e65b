#include "compiler/codegen/Names.h"

#include "compiler/codegen/Arrays.h"
#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/Overloads.h"
#include "compiler/codegen/Routines.h"
#include "compiler/codegen/Stores.h"
#include "compiler/codegen/Variables.h"

namespace {

// A method of the current class comes before a global routine. Nil when neither fits.
Node TryRoutineCall(CompileContext& context, const ScriptString& name, const NodeList& arguments, Usage usage) {
    if (context.currentClass) {
        const NodeList withSelf = Prepended(SelfNode(context), arguments);
        if (const MethodDecl* method = ResolveOverload(context, context.currentClass->FindMethods(name), withSelf)) {
            return EmitRoutineCall(context, *method, withSelf, usage);
        }
    }
    const MethodDecl* routine = ResolveOverload(context, context.Declarations().FindGlobalMethods(name), arguments);
    return routine ? EmitRoutineCall(context, *routine, arguments, usage) : nullptr;
}

bool NamesRoutine(const CompileContext& context, const ScriptString& name) {
    return (context.currentClass && !context.currentClass->FindMethods(name).IsEmpty()) ||
           !context.Declarations().FindGlobalMethods(name).IsEmpty();
}

Node Indexed(CompileContext& context, const Node& variable, const NodeList& indexes) {
    return indexes.empty() ? variable : EmitArrayElementRef(context, variable, indexes);
}

}  // namespace

Node CompileIdentifier(CompileContext& context, const Node& name, const NodeList& arguments, Usage usage) {
    if (const Node variable = VariableNode(context, name)) return Indexed(context, variable, arguments);

    const ScriptString text = name->GetText();
    if (const auto constant = context.CurrentScope().FindConstant(text)) {
        if (constant->IsConstant()) return MakeRef<SemConst>(*constant);
        // It reads as the variable that it names, but is none itself: it cannot be passed ByRef.
        return Indexed(context, context.NewBlock(*constant), arguments);
    }
    if (const MethodDecl* event = context.currentClass ? context.currentClass->FindEvent(text) : nullptr) {
        return CompileEventRaise(context, *event, SelfNode(context), arguments, usage);
    }
    if (const Node call = TryRoutineCall(context, text, arguments, usage)) return call;
    if (const ClassDecl* target = context.Declarations().FindClass(text)) {
        if (usage == Usage::Statement) context.SemanticError(ErrValueAsStatement);
        return CompileTypecast(context, *target, arguments);
    }
    context.SemanticError(NamesRoutine(context, text) ? ErrNoMatchingOverload : ErrUnknownName);
    return nullptr;
}

Node CompileAssignment(CompileContext& context, const Node& name, const NodeList& indexes, const Node& value) {
    if (const Node variable = VariableNode(context, name)) {
        if (!indexes.empty()) return EmitArrayElementAssign(context, variable, indexes, value);
        const Block block = context.NewBlock();
        EmitTypedStore(context, variable->GetOperand(), value, *block);
        return block;
    }
    const Node call = TryRoutineCall(context, name->GetText(), Appended(indexes, value), Usage::Value);
    if (!call) context.SemanticError(ErrUnknownName);
    return call;
}
