#include "compiler/codegen/Variables.h"

Node TypeNodeForKeyword(int tokenCode) {
    return MakeRef<SemIdent>(ScriptString(), KindOfTypeKeyword(tokenCode));
}

Node ClassTypeNode(CompileContext& context, const Node& name) {
    const bool isKnown = context.Declarations().FindClass(name->GetText());
    if (!isKnown) context.SemanticError(ErrUnknownName);
    name->SetType(TypeDescriptor::ForClass(isKnown ? name->GetText() : ScriptString()));
    return name;
}

Node DeclareVariable(CompileContext& context, const Node& name, SymbolRole role) {
    Scope& scope = context.CurrentScope();
    const auto declared = MakeRef<SemIdent>(name->GetText());
    if (scope.LookupSymbol(name->GetText())) {
        context.SemanticError(ErrAlreadyDeclared);
        return declared;
    }

    IrSymbol& symbol = scope.AddSymbol(name->GetText(), role);
    declared->Declares(scope, symbol);
    if (scope.kind == ScopeKind::Class && context.currentClass) {
        // The pre-pass has seen every field whose line the parser will accept.
        if (const PropertyDecl* field = context.currentClass->FindProperty(name->GetText())) {
            symbol.offset = field->offset;
        }
    }
    return declared;
}

Node SetTypeFromNode(const Node& names, const Node& type) {
    names->SetType(type->GetType());
    return names;
}

Node MakeByRefType(const Node& name, const Node& type) {
    name->SetType(TypeDescriptor::ReferenceTo(type->GetType()));
    return name;
}

Node DeclareOpenArray(CompileContext& context, const Node& name, const Node& elementType) {
    const Node parameter = DeclareVariable(context, name, SymbolRole::Borrower);
    parameter->SetType(TypeDescriptor::ArrayOf(elementType->GetType().kind, 1));
    return parameter;
}

Node VariableNode(CompileContext& context, const Node& name) {
    const IrSymbol* symbol = context.LookupIdentifier(name->GetText());
    return symbol ? Node(MakeRef<SymbolNode>(*symbol)) : nullptr;
}

Node NegateLiteral(const Node& literal) {
    const Operand value = literal->GetOperand();
    if (value.Kind() == TypeKind::Double) return MakeRef<SemConst>(Operand::Double(-value.Number()));
    return MakeRef<SemConst>(Operand::Integer(static_cast<int32_t>(0u - static_cast<uint32_t>(value.IntegerValue()))));
}

void DeclareConst(CompileContext& context, const Node& name, const Node& value) {
    if (!value) return context.SemanticError(ErrUnknownName);
    context.CurrentScope().AddConstant(name->GetText(), value->GetOperand());
}
