#include "compiler/codegen/CompileContext.h"

CompileContext::CompileContext(CompiledProgram& compiled, const char* text) : program(compiled), scanner(text) {
    PushScope(ScopeKind::Global);
}

void CompileContext::SemanticError(CompileError number) {
    program.errors.Append({number, scanner.CurrentLine()});
}

Block CompileContext::NewBlock(const Operand& result) const {
    return MakeRef<CodeBlockNode>(*program.arena, scanner.CurrentLine(), result);
}

Operand CompileContext::InternName(const ScriptString& name) {
    return labelNames.Add(name, NewLabel());
}

Operand CompileContext::NewHiddenVariable(const TypeDescriptor& type, SymbolRole role) {
    return Operand::Variable(currentScope->AddSymbol({}, role, type));
}

void CompileContext::PushScope(ScopeKind kind) {
    const auto scope = MakeRef<Scope>(kind, currentScope, static_cast<int32_t>(program.scopes.Count()));
    program.scopes.Append(scope);
    currentScope = scope.Get();
}

const IrSymbol* CompileContext::LookupIdentifier(const ScriptString& name) {
    for (Scope* scope = currentScope; scope; scope = scope->parent) {
        const IrSymbol* symbol = scope->LookupSymbol(name);
        if (!symbol && scope->kind == ScopeKind::Class) symbol = DeclareInheritedField(*scope, name);
        if (symbol) return symbol;
    }
    return nullptr;
}

// The symbol has no name, so that the class can still declare a field of its own by that one. It only borrows: the
// class that declares a field is the one that releases it.
const IrSymbol* CompileContext::DeclareInheritedField(Scope& scope, const ScriptString& name) {
    const ClassDecl* superclass = currentClass ? currentClass->superclass : nullptr;
    const PropertyDecl* field = superclass ? superclass->FindProperty(name) : nullptr;
    if (!field) return nullptr;
    IrSymbol& symbol = scope.AddSymbol({}, SymbolRole::Borrower, field->type);
    symbol.offset = field->offset;
    return &symbol;
}

const ClassDecl* CompileContext::ClassOf(const TypeDescriptor& type) const {
    return type.className.IsEmpty() ? nullptr : Declarations().FindClass(type.className);
}
