#pragma once

#include <deque>
#include <optional>

#include "compiler/model/NameTable.h"
#include "compiler/model/Operand.h"

// The variables and constants of the whole program, of one routine, or of one class.
class Scope {
public:
    Scope(ScopeKind scopeKind, Scope* parentScope, int32_t scopeNumber)
        : kind(scopeKind), parent(parentScope), number(scopeNumber) {}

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

    // In the order of their declaration, temporaries included.
    const std::deque<IrSymbol>& Symbols() const { return symbols; }
    int32_t ByteSize() const { return byteSize; }

    // Of the global scope: how many symbols it and all the scopes inside it have.
    uint32_t ProgramSymbolCount() const { return programSymbolCount; }

    const ScopeKind kind;
    Scope* const parent;
    const int32_t number;  // Its index among the program's scopes.

private:
    std::deque<IrSymbol> symbols;  // They never move.
    NameTable<const IrSymbol*> symbolsByName;
    NameTable<Operand> constants;
    int32_t byteSize = 0;
    uint32_t programSymbolCount = 0;
};
