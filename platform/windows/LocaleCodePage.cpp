/*
 * Splits text into characters of code page 1252 or 932, maps their case and classifies them, all
 * from constant range tables. TakeCharacter yields a character, which ToUpper and ToLower shift
 * between paired ranges. ClassOf first tries those mappings to recognise letters with two cases,
 * and only then searches the class tables. The code page is looked up anew on each call, so a
 * change of locale takes effect at once.
 */
#include "platform/windows/LocaleCodePage.h"

#include <span>

namespace code_page {
namespace {

struct CaseRange {
    Character firstUpper;
    Character firstLower;
    int count;
};

// The last two ranges are split because 0xD7 and 0xF7 are the multiplication and division signs,
// which have no case.
constexpr CaseRange kWesternCases[] = {
    {'A', 'a', 26},  {0x8A, 0x9A, 1},  {0x8C, 0x9C, 1}, {0x8E, 0x9E, 1},
    {0x9F, 0xFF, 1}, {0xC0, 0xE0, 23}, {0xD8, 0xF8, 7},
};

// ASCII, full-width Latin, Greek, and Cyrillic, whose small letters skip a code.
constexpr CaseRange kJapaneseCases[] = {
    {'A', 'a', 26}, {0x8260, 0x8281, 26}, {0x839F, 0x83BF, 24}, {0x8440, 0x8470, 15}, {0x844F, 0x8480, 18},
};

// The first range that holds a character gives its class. Letters that have two cases are not listed.
struct ClassRange {
    Character first;
    Character last;
    WORD classes;
};

// For small letters without a capital in the code page, which MapCase returns unchanged.
constexpr WORD kSmallLetter = C1_ALPHA | C1_LOWER;

// Order matters: tab and the line breaks must come before the wider control range that also holds
// them.
constexpr ClassRange kAsciiClasses[] = {
    {'\t', '\t', C1_CNTRL | C1_SPACE | C1_BLANK},
    {'\n', '\r', C1_CNTRL | C1_SPACE},
    {0x00, 0x1F, C1_CNTRL},
    {0x7F, 0x7F, C1_CNTRL},
    {' ', ' ', C1_SPACE | C1_BLANK},
    {'0', '9', C1_DIGIT | C1_XDIGIT},
};

// An entry with class 0 yields C1_DEFINED alone. Leaving it out would make the character
// punctuation, the fallback in ClassOf.
constexpr ClassRange kWesternClasses[] = {
    {0x80, 0x80, 0},
    {0x81, 0x81, C1_CNTRL},
    {0x83, 0x83, kSmallLetter},
    {0x88, 0x88, C1_ALPHA},
    {0x8D, 0x90, C1_CNTRL},
    {0x98, 0x99, 0},
    {0x9D, 0x9D, C1_CNTRL},
    {0xA0, 0xA0, C1_SPACE | C1_BLANK},
    {0xAA, 0xAA, C1_PUNCT | kSmallLetter},
    {0xAD, 0xAD, C1_PUNCT | C1_CNTRL},
    {0xB2, 0xB3, C1_PUNCT | C1_DIGIT},
    {0xB5, 0xB5, C1_PUNCT | kSmallLetter},
    {0xB9, 0xB9, C1_PUNCT | C1_DIGIT},
    {0xBA, 0xBA, C1_PUNCT | kSmallLetter},
    {0xDF, 0xDF, kSmallLetter},
};

constexpr ClassRange kJapaneseClasses[] = {
    {0x00A6, 0x00DF, C1_ALPHA},  // Half-width katakana.
    {0x8140, 0x8140, C1_SPACE | C1_BLANK},
    {0x824F, 0x8258, C1_DIGIT | C1_XDIGIT},
    {0x829F, 0x8396, C1_ALPHA},  // Hiragana and katakana.
    {0x889F, 0xEAA4, C1_ALPHA},  // Kanji.
};

// The two member pointers choose the direction. For ToUpper in the Western page, 0xE9 lies 9 past
// firstLower 0xE0 and so becomes 0xC0 + 9 = 0xC9. A character in no range comes back unchanged.
Character MapCase(Character character, Character CaseRange::*from, Character CaseRange::*to) {
    using Ranges = std::span<const CaseRange>;
    for (const CaseRange& range : IsDoubleByte() ? Ranges(kJapaneseCases) : Ranges(kWesternCases)) {
        const int index = character - range.*from;
        if (index >= 0 && index < range.count) return static_cast<Character>(range.*to + index);
    }
    return character;
}

std::span<const ClassRange> ClassRangesFor(Character character) {
    if (character < kAsciiEnd) return kAsciiClasses;
    if (IsDoubleByte()) return kJapaneseClasses;
    return kWesternClasses;
}

}  // namespace

Character TakeCharacter(std::string_view& text) {
    const auto first = static_cast<BYTE>(text[0]);
    // A lead byte that ends the text counts as a character by itself. At least one byte is removed
    // each time, so loops over a text finish. The text must not be empty.
    const bool isDouble = text.size() >= 2 && IsDBCSLeadByte(first);
    const auto character = static_cast<Character>(isDouble ? first << 8 | static_cast<BYTE>(text[1]) : first);
    text.remove_prefix(isDouble ? 2 : 1);
    return character;
}

Character ToUpper(Character character) {
    return MapCase(character, &CaseRange::firstLower, &CaseRange::firstUpper);
}

Character ToLower(Character character) {
    return MapCase(character, &CaseRange::firstUpper, &CaseRange::firstLower);
}

WORD ClassOf(Character character) {
    const Character upper = ToUpper(character);
    if (upper != ToLower(character)) {
        // No cased letter lies below 'A', so the one comparison finds A to F in either case: 'c'
        // gets C1_DEFINED, C1_ALPHA, C1_XDIGIT and C1_LOWER.
        const WORD hexDigit = upper <= 'F' ? C1_XDIGIT : 0;
        return C1_DEFINED | C1_ALPHA | hexDigit | (character == upper ? C1_UPPER : C1_LOWER);
    }
    for (const auto [first, last, classes] : ClassRangesFor(character)) {
        if (character >= first && character <= last) return C1_DEFINED | classes;
    }
    return C1_DEFINED | C1_PUNCT;
}

}  // namespace code_page
