#pragma once

#include "runtime/library/LocaleCharTables.h"
#include "runtime/library/TextAlgorithms.h"

// A TextFinder that ignores case as the locale does, and finds occurrences only where a character begins.
//
// In a single-byte code page it borrows its arguments and copies nothing, so a search costs no more than the text
// that it passes. In a double-byte one it searches both texts in upper case, made once for all the searches of an
// operation: offsets in them are offsets in the arguments, since the conversion keeps every character's length.
class NoCaseFinder {
public:
    NoCaseFinder(const LocaleCharTables& tables, const ScriptString& source, const ScriptString& target);

    int32_t Find(int32_t offset) const { return tables.IsMultiByte() ? FindTextDbcs(offset) : FindTextSbcs(offset); }
    int32_t TargetLength() const { return static_cast<int32_t>(target.size()); }

private:
    int32_t FindTextSbcs(int32_t offset) const;
    int32_t FindTextDbcs(int32_t offset) const;
    bool MatchesBytesAt(int32_t offset) const;
    bool MatchesExactlyAt(int32_t offset) const;

    const LocaleCharTables& tables;
    ScriptString upperSource;  // Empty in a single-byte code page.
    ScriptString upperTarget;
    std::string_view source;
    std::string_view target;
    int32_t lastOffset;  // The last place where the target fits. Negative when it is longer than the source.
};
