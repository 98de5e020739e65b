#pragma once

#include <string>

#include "runtime/library/LocaleCharTables.h"
#include "runtime/library/TextAlgorithms.h"

// A text in upper case, as LocaleCharTables::Uppercase makes it, but only as far as it is read. It is made from a first
// offset, where a character begins, in pieces that end where characters do, each as long as all the pieces before it
// up to a limit: the work stays in proportion to what is read, and what nobody reads is never converted.
class LazyUppercase {
public:
    LazyUppercase(const LocaleCharTables& tables, std::string_view text, size_t first)
        : tables(tables), text(text), first(std::min(first, text.size())) {}

    size_t First() const { return first; }

    // The text in upper case from the first offset, through at least `length` bytes of it or to its end. Nothing
    // before the first offset is read or made.
    std::string_view Through(size_t length) {
        if (length > upper.size()) Extend(length);
        return upper;
    }

private:
    void Extend(size_t length);

    const LocaleCharTables& tables;
    std::string_view text;
    size_t first;
    std::string upper;  // From the first offset on. It ends where a character does.
};

// A TextFinder that ignores case as the locale does, and finds occurrences only where a character begins.
//
// In a single-byte code page it borrows its arguments and copies nothing, so a search costs no more than the text
// that it passes. In a double-byte one it searches both texts in upper case: the target made whole, and the source
// as far as the searches of one operation read it, kept from one search to the next. Offsets in them are offsets in
// the arguments, since the conversion keeps every character's length.
class NoCaseFinder {
public:
    // No search starts before `first`, where a character begins.
    NoCaseFinder(const LocaleCharTables& tables, const ScriptString& source, const ScriptString& target,
                 int32_t first = 0);

    int32_t Find(int32_t offset) const { return tables.IsMultiByte() ? FindTextDbcs(offset) : FindTextSbcs(offset); }
    int32_t TargetLength() const { return static_cast<int32_t>(target.size()); }

private:
    int32_t FindTextSbcs(int32_t offset) const;
    int32_t FindTextDbcs(int32_t offset) const;
    bool MatchesBytesAt(int32_t offset) const;
    // Whether the target begins at the index in `upper`, where its first byte is known to be.
    bool RestMatchesAt(std::string_view upper, size_t index) const;

    const LocaleCharTables& tables;
    std::string_view source;  // As it is.
    std::string upperTarget;  // Empty in a single-byte code page.
    std::string_view target;
    int32_t lastOffset;  // The last place where the target fits. Negative when it is longer than the source.

    // Searching converts more of the source, which changes no result.
    mutable LazyUppercase upperSource;
};
