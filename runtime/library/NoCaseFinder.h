#pragma once

#include "runtime/library/LocaleCharTables.h"
#include "runtime/library/TextAlgorithms.h"

// A TextFinder that ignores case as the locale does, and finds occurrences only where a character begins. It borrows
// its arguments and copies nothing, so a search costs no more than the text that it passes.
class NoCaseFinder {
public:
    NoCaseFinder(const LocaleCharTables& tables, const ScriptString& source, const ScriptString& target)
        : tables(tables), source(source.View()), target(target.View()), lastOffset(source.Length() - target.Length()) {}

    int32_t Find(int32_t offset) const { return tables.IsMultiByte() ? FindTextDbcs(offset) : FindTextSbcs(offset); }
    int32_t TargetLength() const { return static_cast<int32_t>(target.size()); }

private:
    int32_t FindTextSbcs(int32_t offset) const;
    int32_t FindTextDbcs(int32_t offset) const;
    bool MatchesBytesAt(int32_t offset) const;
    bool MatchesCharactersAt(size_t offset) const;

    const LocaleCharTables& tables;
    std::string_view source;
    std::string_view target;
    int32_t lastOffset;  // The last place where the target fits. Negative when it is longer than the source.
};
