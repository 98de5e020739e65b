#pragma once

#include "compiler/frontend/CodeBlockNode.h"
#include "compiler/frontend/Scanner.h"
#include "compiler/model/CompiledProgram.h"

// The state of one compile, and the services that all generators share.
//
// A generator either builds a construct and returns its block, or adds to the block that it is given. An error never
// stops a generator: it goes on with what it has, and the grammar ends the parse.
class CompileContext {
public:
    // The program's declarations are complete.
    CompileContext(CompiledProgram& compiled, const char* text);

    void SemanticError(CompileError number);
    bool Failed() const { return !program.errors.IsEmpty(); }

    Block NewBlock(const Operand& result = {}) const;
    Operand NewLabel() { return Operand::Integer(nextLabel++); }

    // The label that GoTo and line labels mean by a name, within the current routine or the main statements.
    Operand InternName(const ScriptString& name);
    void ForgetLabelNames() { labelNames = {}; }

    // For a value that is used within the statement.
    Operand NewTemporary(const TypeDescriptor& type) { return NewHiddenVariable(type, SymbolRole::Temporary); }

    // For a value that lasts longer.
    Operand NewHiddenVariable(const TypeDescriptor& type, SymbolRole role = SymbolRole::Variable);

    Scope& CurrentScope() const { return *currentScope; }
    Scope& GlobalScope() const { return *program.scopes[0]; }
    void PushScope(ScopeKind kind);
    void PopScope() { currentScope = currentScope->parent; }

    // The innermost variable of the name, inherited fields included; nil when there is none.
    const IrSymbol* LookupIdentifier(const ScriptString& name);

    const DeclContainer& Declarations() const { return *program.declarations; }

    // Nil for anything but an object of a named class, or a reference to one.
    const ClassDecl* ClassOf(const TypeDescriptor& type) const;

    CompiledProgram& program;
    Scanner scanner;

    const ClassDecl* currentClass = nullptr;  // Nil outside a class body.
    size_t classesBegun = 0;
    TypeDescriptor routineResultType;        // None outside a Function.
    mxcSimpleVector<Operand> selectorStack;  // Of the open Select statements, the innermost last.

private:
    const IrSymbol* DeclareInheritedField(Scope& scope, const ScriptString& name);

    Scope* currentScope = nullptr;
    int32_t nextLabel = 1;
    NameTable<Operand> labelNames;
};
