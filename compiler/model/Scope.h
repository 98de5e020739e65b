#pragma once

#include <deque>
#include <optional>

#include "compiler/model/NameTable.h"
#include "compiler/model/Operand.h"
#include "engine/core/SmartRef.h"

// The variables and constants of the whole program, of one routine, or of one class.
class Scope {
public:
    Scope(ScopeKind scopeKind, Scope* parentScope, int32_t scopeNumber)
        : kind(scopeKind),
          parent(parentScope),
          number(scopeNumber),
          programSymbols(parent ? parent->programSymbols : MakeRef<std::deque<IrSymbol>>()) {}

    // A name is declared before its type has been read, so the symbol gets its place from SetSymbolType. An empty name
    // makes a symbol that no lookup finds.
    IrSymbol& AddSymbol(const ScriptString& name, SymbolRole role);
    IrSymbol& AddSymbol(const ScriptString& name, SymbolRole role, const TypeDescriptor& type);

    // Called once for each symbol. A field's place is not the scope's to choose: the class's declaration gives it.
    void SetSymbolType(IrSymbol& symbol, const TypeDescriptor& type);

    // In this scope alone.
    const IrSymbol* LookupSymbol(const ScriptString& name) const;

    // Of two constants with one name, the first counts.
    void AddConstant(const ScriptString& name, const Operand& value) { constants.Add(name, value); }

    // Here or in an enclosing scope.
    std::optional<Operand> FindConstant(const ScriptString& name) const;

    // The symbols whose values the scope releases, in the order of their declaration.
    const OperandList& Variables() const { return variables; }
    int32_t ScopeByteSize() const { return byteSize; }

    // Of all the scopes together.
    size_t ProgramSymbolCount() const { return programSymbols->size(); }

    const ScopeKind kind;
    Scope* const parent;
    const int32_t number;  // Its index among the program's scopes.

private:
    const SmartRef<std::deque<IrSymbol>> programSymbols;  // Shared by all scopes. A symbol never moves.
    OperandList variables;
    NameTable<const IrSymbol*> symbolsByName;
    NameTable<Operand> constants;
    int32_t byteSize = 0;
};
