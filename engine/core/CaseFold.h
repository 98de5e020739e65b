// Comparison without regard to case, for names and for the byte-wise string operations. It doesn't depend on the
// locale.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/ScriptString.h"

// Maps a to z and the lower-case letters of the Mac OS Roman set to upper case, whatever code page the text is in.
extern const std::array<uint8_t, 256> CaseFoldTable;

inline uint8_t FoldCase(char byte) {
    return CaseFoldTable[static_cast<uint8_t>(byte)];
}

// These give -1, 0 or 1 as `a` sorts before, with or after `b`. Bytes are unsigned, and a prefix sorts first.
int CompareCountedNoCase(std::string_view a, std::string_view b);
int CompareNoCase(const char* a, const char* b);  // Nil sorts before every text.
int CompareCase(const char* a, const char* b);

// For unordered containers whose keys are names. They can be searched with a std::string_view, too.
struct NoCaseHash {
    using is_transparent = void;

    size_t operator()(std::string_view name) const;
    size_t operator()(const ScriptString& name) const { return (*this)(name.View()); }
    size_t operator()(const char* name) const { return (*this)(std::string_view(name)); }
};

struct NoCaseEqual {
    using is_transparent = void;

    bool operator()(const auto& a, const auto& b) const { return CompareCountedNoCase(ViewOf(a), ViewOf(b)) == 0; }

private:
    static std::string_view ViewOf(std::string_view name) { return name; }
    static std::string_view ViewOf(const ScriptString& name) { return name.View(); }
    static std::string_view ViewOf(const char* name) { return name; }
};
