#include "compiler/codegen/Routines.h"

#include <algorithm>

#include "compiler/codegen/Conversions.h"
#include "compiler/codegen/ProgramLayout.h"
#include "compiler/codegen/ScopeCleanup.h"
#include "compiler/model/NameMangler.h"
#include "compiler/model/ObjectLayout.h"

namespace {

// Both are keywords, so no variable of a script has these names.
constexpr const char* kSelf = "self";
constexpr const char* kMe = "me";

OperandList ParameterVariables(const Scope& scope, const Node& declared) {
    OperandList variables;
    for (const char* hidden : {kSelf, kMe}) {
        if (const IrSymbol* symbol = scope.LookupSymbol(hidden)) variables.push_back(Operand::Variable(*symbol));
    }
    for (const Node& parameter : Elements(declared)) variables.push_back(parameter->GetOperand());
    return variables;
}

void CheckRole(CompileContext& context, const ScriptString& fullName, const ScriptString& label) {
    const auto contradicts = [&](const MethodDecl* method) {
        return method->contradictsItsRole && method->name == label;
    };
    if (std::ranges::any_of(context.currentClass->FindMethods(fullName), contradicts)) {
        context.SemanticError(ErrTypeMismatch);
    }
}

// A call through an interface passes a view, whose first word leads to the object.
void EmitMethodPrologue(CompileContext& context, const Operand& self, CodeBlockNode& block) {
    const Operand base = context.NewTemporary(TypeKind::Object);
    const Operand resolved = context.NewLabel();
    block.Peek(self, offsetof(InterfaceView, base), base);
    block.Emit(Opcode::IfEQi, base, ConstZero, resolved);
    block.Store(base, self);
    block.Label(resolved);
    block.Emit(Opcode::SetMe, self, Operand::Integer(kObjectHeaderSize));
}

void EmitZeroResult(const CompileContext& context, CodeBlockNode& block) {
    const TypeKind kind = context.routineResultType.kind;
    if (kind != TypeKind::None) block.Emit(Opcode::Rval, Operand::Zero(kind));
}

void DeclareSelfAndMe(CompileContext& context, bool handlesEvent) {
    const TypeDescriptor type = TypeDescriptor::ForClass(context.currentClass->name);
    context.CurrentScope().AddSymbol(kSelf, SymbolRole::Variable, type);
    if (handlesEvent) context.CurrentScope().AddSymbol(kMe, SymbolRole::Variable, type);
}

}  // namespace

void BeginRoutineBody(CompileContext& context, const Node& resultType, bool handlesEvent) {
    context.routineResultType = TypeOf(resultType);
    if (context.currentClass) {
        DeclareSelfAndMe(context, handlesEvent);
    } else if (handlesEvent) {
        context.SemanticError(ErrHandlesOutsideClass);
    }
}

Node SelfNode(CompileContext& context) {
    return MakeRef<SymbolNode>(*context.CurrentScope().LookupSymbol(kSelf));
}

Node CompileRoutine(CompileContext& context, const Node& name, const Node& parameters, const Node& declarations,
                    const Node& body) {
    const OperandList variables = ParameterVariables(context.CurrentScope(), parameters);
    const bool handlesEvent = context.CurrentScope().LookupSymbol(kMe);
    const ScriptString fullName = handlesEvent ? HashMarkedName(name->GetText()) : name->GetText();
    const ScriptString label = RoutineLabel(context.currentClass, fullName, variables, &Operand::Type);
    if (context.currentClass) CheckRole(context, fullName, label);
    if (handlesEvent && !context.currentClass->FindEvent(name->GetText())) context.SemanticError(ErrUnknownName);

    const Block block = context.NewBlock();
    EmitRoutineEntry(context, label, variables, *block);
    if (context.currentClass) EmitMethodPrologue(context, variables.front(), *block);
    for (const Operand& parameter : variables) block->Lock(parameter);
    AppendInitialisation(Elements(declarations), *block);
    block->Append(body);
    EmitZeroResult(context, *block);

    const Operand exit = context.NewLabel();
    block->Label(exit);
    block->PatchReturnJumps(exit);
    EmitRoutineExit(context, *block);
    context.routineResultType = {};
    context.ForgetLabelNames();
    return block;
}

Node CompileReturnStatement(CompileContext& context, const Node& value) {
    const Block block = context.NewBlock();
    if (value || context.CurrentScope().kind != ScopeKind::Routine) {
        const Operand result = ConvertExpression(context, value, context.routineResultType, *block);
        block->Lock(result);  // The caller's reference.
        block->Emit(Opcode::Rval, result);
        block->ReleaseHeld();
    } else {
        EmitZeroResult(context, *block);
    }
    block->JumpToReturn();
    return block;
}

void EmitRoutineEntry(CompileContext& context, const ScriptString& label, const OperandList& parameters,
                      CodeBlockNode& block) {
    block.Label(Operand::String(label));
    block.Emit(Opcode::Symbl, Operand::Integer(context.CurrentScope().number));
    for (size_t i = parameters.size(); i-- > 0;) block.Emit(Opcode::GetP, {}, {}, parameters[i]);
}

void EmitRoutineExit(CompileContext& context, CodeBlockNode& block) {
    block.ReleaseHeld();
    EmitScopeCleanup(context, context.CurrentScope(), block);
    block.Emit(Opcode::Retrn);
    context.PopScope();
}
