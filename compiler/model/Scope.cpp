/*
 * Hands out symbols and resolves names within a scope. A scope shares one deque of symbols with
 * its parent, and a deque keeps its elements in place as it grows at the end, so operands and name
 * tables can hold plain pointers to them. A symbol may be added before its type is known; outside
 * a class, typing it gives it its offset.
 */
#include "compiler/model/Scope.h"

IrSymbol& Scope::AddSymbol(const ScriptString& name, SymbolRole role) {
    IrSymbol& symbol = programSymbols->emplace_back();
    symbol.number = static_cast<uint32_t>(programSymbols->size() - 1);
    symbol.storageClass = kind;
    symbol.role = role;
    if (role == SymbolRole::Variable) variables.push_back(Operand::Variable(symbol));
    if (!name.IsEmpty()) symbolsByName.Add(name, &symbol);
    return symbol;
}

IrSymbol& Scope::AddSymbol(const ScriptString& name, SymbolRole role, const TypeDescriptor& type) {
    IrSymbol& symbol = AddSymbol(name, role);
    SetSymbolType(symbol, type);
    return symbol;
}

void Scope::SetSymbolType(IrSymbol& symbol, const TypeDescriptor& type) {
    symbol.type = type;
    if (kind == ScopeKind::Class) return;
    // Places follow the order of typing, without padding: an Integer, a Double and a String get
    // offsets 0, 4 and 12, and byteSize becomes 16.
    symbol.offset = byteSize;
    byteSize += StorageSize(type.kind);
}

const IrSymbol* Scope::LookupSymbol(const ScriptString& name) const {
    const auto* symbol = symbolsByName.Get(name.View());
    return symbol ? *symbol : nullptr;
}

std::optional<Operand> Scope::FindConstant(const ScriptString& name) const {
    for (const Scope* scope = this; scope; scope = scope->parent) {
        if (const Operand* value = scope->constants.Get(name.View())) return *value;
    }
    return std::nullopt;
}
