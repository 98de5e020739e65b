#pragma once

#include <unordered_map>

#include "engine/core/CaseFold.h"

// A hash table from names, whose case is ignored, to values.
template <typename Value>
class NameTable {
public:
    // Nil when the name is not in the table.
    const Value* Get(std::string_view name) const {
        if (entries.empty()) return nullptr;
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : &found->second;
    }

    // The first value given for a name stays. Returns that one.
    Value& Add(const ScriptString& name, Value value = {}) {
        return entries.try_emplace(name, std::move(value)).first->second;
    }

private:
    std::unordered_map<ScriptString, Value, NoCaseHash, NoCaseEqual> entries;
};
