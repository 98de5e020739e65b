/*
 * Carries out the script's string functions in characters of a locale, which the character tables
 * describe. With a single-byte code page, characters are bytes and the shorter byte routines do
 * the work. With a multi-byte one, positions and counts are first converted to byte offsets, and
 * texts are walked from the start so that no character is split. Searches go through NoCaseFinder,
 * and ordering as text is left to Windows.
 */
#include "runtime/library/CharStringOps.h"

#include <span>

#include "platform/WindowsApi.h"
#include "runtime/library/FormatNumber.h"
#include "runtime/library/NoCaseFinder.h"
#include "runtime/library/ParseNumber.h"

namespace {

constexpr int32_t kFirstDoubleByteCode = 256;

int32_t Collate(const ScriptString& a, const ScriptString& b, DWORD flags) {
    // Identical strings are settled here without a call to the system.
    if (a.Record() == b.Record() || a == b) return 0;
    const int order = CompareStringA(LOCALE_USER_DEFAULT, flags, StringText(a), a.Length(), StringText(b), b.Length());
    // CompareStringA returns 1, 2 or 3 for less, equal or greater, and subtracting CSTR_EQUAL,
    // which is 2, makes that -1, 0 or 1. Its 0 means failure, which would otherwise come out as
    // -2; it counts as equal.
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

// Changes the character in place. A double-byte one goes to Windows whole, because its two bytes
// mean nothing separately.
void SetCase(const LocaleCharTables& tables, std::span<char> character, bool upper) {
    if (character.size() == 1) {
        character[0] = upper ? tables.Upper(character[0]) : tables.Lower(character[0]);
    } else {
        (upper ? CharUpperBuffA : CharLowerBuffA)(character.data(), static_cast<DWORD>(character.size()));
    }
}

// A double-byte text can only be walked from its start. Half a character at its end goes with the trailing space.
ScriptString TrimCharacters(const LocaleCharTables& tables, const ScriptString& text, TrimSides sides) {
    const std::string_view bytes = text.View();
    const auto isSpace = [&](std::string_view character) { return tables.ClassOf(character) & C1_SPACE; };
    size_t start = 0;
    while (sides != TrimSides::End && start < bytes.size() && isSpace(tables.CharacterAt(bytes, start))) {
        start += tables.CharacterAt(bytes, start).size();
    }
    // When only the start is trimmed, this is already the end of the text and the loop below does
    // not run. Otherwise it begins at the first character kept, so a text of nothing but spaces
    // leaves an empty range.
    size_t end = sides == TrimSides::Start ? bytes.size() : start;
    for (size_t offset = end; offset < bytes.size();) {
        const std::string_view character = tables.CharacterAt(bytes, offset);
        offset += character.size();
        // Moves past each character worth keeping, so it stays behind when only spaces follow. For
        // " ab  " trimmed on both sides, start is 1 and end goes from 1 to 2 to 3, which leaves
        // the two bytes "ab".
        if (!tables.IsCutShort(character) && !isSpace(character)) end = offset;
    }
    return StringMid(text, static_cast<int32_t>(start), static_cast<int32_t>(end - start));
}

ScriptString Trimmed(const LocaleCharTables& tables, const ScriptString& text, TrimSides sides) {
    if (tables.IsMultiByte()) return TrimCharacters(tables, text, sides);
    return TrimBytes(text, sides, [&](char byte) { return tables.IsSpaceOrBlank(byte); });
}

// Takes and returns positions in characters, while the search itself works in bytes. Gives 0 if
// nothing is found.
int32_t FindCharacterPosition(const LocaleCharTables& tables, int32_t start, const ScriptString& source,
                              const ScriptString& target) {
    const std::string_view text = source.View();
    const int64_t firstByte = tables.CharIndexToByteOffset(text, start);
    // An empty target is found at the start position, but no further on than the number of
    // characters.
    if (target.IsEmpty()) return firstByte == 0 ? 0 : std::min(start, tables.CountCharacters(text));
    const auto first = static_cast<int32_t>(std::max<int64_t>(firstByte - 1, 0));
    const int32_t at = NoCaseFinder(tables, source, target, first).Find(first);
    // Counts the characters before the match. If a single-byte and a double-byte character precede
    // it, the match is at byte 3 and the position is 2 + 1 = 3.
    return at == kNotFound ? 0 : tables.CountCharacters(text.substr(0, static_cast<size_t>(at))) + 1;
}

}  // namespace

int32_t CharStringOps::Asc(String text) const {
    const char* bytes = StringText(text);
    const int32_t first = static_cast<uint8_t>(bytes[0]);
    // The lead byte becomes the high half: 0x82 followed by 0xA0 gives 0x82A0, or 33440. A lead
    // byte with nothing after it gives its own value.
    return tables.IsLeadByte(bytes[0]) && text.Length() >= 2 ? first << 8 | static_cast<uint8_t>(bytes[1]) : first;
}

ScriptString CharStringOps::Chr(int32_t code) const {
    // The reverse of Asc: in a multi-byte code page 33440 becomes the bytes 0x82 and 0xA0. Smaller
    // codes, negative ones included, make one byte from their low eight bits, as do all codes in a
    // single-byte code page.
    if (!tables.IsMultiByte() || code < kFirstDoubleByteCode) return ScriptString::OfByte(static_cast<char>(code));
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    return std::string_view(bytes, sizeof bytes);
}

int32_t CharStringOps::Len(String text) const {
    return tables.IsMultiByte() ? tables.CountCharacters(text.View()) : text.Length();
}

ScriptString CharStringOps::Left(String text, int32_t count) const {
    return StringLeft(text, tables.IsMultiByte() ? tables.CharEndByteOffset(text.View(), count) : count);
}

ScriptString CharStringOps::Right(String text, int32_t count) const {
    if (!tables.IsMultiByte()) return StringRight(text, count);
    // Taking the last characters means skipping the others, so the cut is found from the start.
    // The subtraction is done in 64 bits because a negative count could overflow 32.
    return StringMidToEnd(text, tables.CharEndByteOffset(text.View(), int64_t{Len(text)} - count));
}

ScriptString CharStringOps::Mid(String text, int32_t start, int32_t count) const {
    if (!tables.IsMultiByte()) return BytesFrom(text, start, count);
    // Both ends are worked out in 64 bits, since scripts may pass a huge count to mean the rest:
    // start 10 with count 2147483647 ends at 2147483656, which does not fit in 32 bits.
    const int32_t begin = tables.CharEndByteOffset(text.View(), int64_t{start} - 1);
    const int32_t end = tables.CharEndByteOffset(text.View(), int64_t{start} - 1 + count);
    return StringMid(text, begin, end - begin);
}

ScriptString CharStringOps::MidToEnd(String text, int32_t start) const {
    const int32_t skipped = OffsetOfPosition(start);
    return StringMidToEnd(text, tables.IsMultiByte() ? tables.CharEndByteOffset(text.View(), skipped) : skipped);
}

int32_t CharStringOps::InStrFrom(int32_t start, String source, String target) const {
    // Comes before the test for an empty target, so an empty source gives 0 even then.
    if (source.IsEmpty()) return 0;
    if (tables.IsMultiByte()) return FindCharacterPosition(tables, start, source, target);
    if (target.IsEmpty()) return start;
    return NoCaseFinder(tables, source, target).Find(OffsetOfPosition(start)) + 1;
}

int32_t CharStringOps::InStr(String source, String target) const {
    return InStrFrom(1, source, target);
}

int32_t CharStringOps::CountFields(String text, String separator) const {
    // An empty text has no fields, even if the separator is empty too; any other text with an
    // empty separator is one field.
    if (text.IsEmpty()) return 0;
    return separator.IsEmpty() ? 1 : CountFieldsOf(NoCaseFinder(tables, text, separator));
}

ScriptString CharStringOps::NthField(String text, String separator, int32_t n) const {
    return separator.IsEmpty() ? ScriptString() : NthFieldOf(text, NoCaseFinder(tables, text, separator), n);
}

ScriptString CharStringOps::Replace(String source, String old, String replacement) const {
    return old.IsEmpty() ? source : ReplaceFirst(source, NoCaseFinder(tables, source, old), replacement);
}

ScriptString CharStringOps::ReplaceAll(String source, String old, String replacement) const {
    return old.IsEmpty() ? source : ReplaceEvery(source, NoCaseFinder(tables, source, old), replacement);
}

ScriptString CharStringOps::LTrim(String text) const {
    return Trimmed(tables, text, TrimSides::Start);
}

ScriptString CharStringOps::RTrim(String text) const {
    return Trimmed(tables, text, TrimSides::End);
}

ScriptString CharStringOps::Trim(String text) const {
    return Trimmed(tables, text, TrimSides::Both);
}

ScriptString CharStringOps::Lowercase(String text) const {
    return tables.Lowercase(text);
}

ScriptString CharStringOps::Uppercase(String text) const {
    return tables.Uppercase(text);
}

ScriptString CharStringOps::Titlecase(String text) const {
    const std::string_view bytes = text.View();
    ScriptString result = text;
    // Reading goes on from the original text while the copy is changed. The two share their
    // offsets, as a change of case here keeps a character's length.
    char* out = StringWritableAt(result, 0);
    bool atWordStart = true;
    for (size_t offset = 0; offset < bytes.size();) {
        const std::string_view character = tables.CharacterAt(bytes, offset);
        const uint16_t classes = tables.ClassOf(character);
        const bool isSpace = classes & (C1_SPACE | C1_BLANK);
        const bool isUpper = classes & C1_UPPER;
        // Acts only where the case is not yet right: in "hELLO" the "h" is raised and the other
        // letters are lowered. Characters without case also get here at the start of a word.
        if (!isSpace && isUpper != atWordStart) SetCase(tables, {out + offset, character.size()}, atWordStart);
        atWordStart = isSpace;
        offset += character.size();
    }
    return result;
}

ScriptString CharStringOps::StrReverse(String text) const {
    const std::string_view bytes = text.View();
    ScriptString result;
    char* out = StringAllocate(result, text.Length());
    for (size_t offset = 0; offset < bytes.size();) {
        const std::string_view character = tables.CharacterAt(bytes, offset);
        offset += character.size();
        // The offset is already past the character, so this is where it begins in the result. With
        // a single byte and then a pair, the byte goes to index 2 and the pair to index 0, its own
        // bytes still in order.
        std::ranges::copy(character, out + (bytes.size() - offset));
    }
    return result;
}

int32_t CharStringOps::CompareStrings(String a, String b) const {
    return Collate(a, b, NORM_IGNORECASE);
}

int32_t CharStringOps::StrComp(String a, String b, int32_t mode) const {
    // The view's comparison may return a number of any size, so it is cut down to -1, 0 or 1. As
    // text, case counts here, unlike in CompareStrings.
    return mode == kBinaryMode ? std::clamp(a.View().compare(b.View()), -1, 1) : Collate(a, b, 0);
}

ScriptString CharStringOps::Str(double number) const {
    return ShortestNumberText(number, Notation::BySize, kStrDigits);
}

ScriptString CharStringOps::CStr(double number) const {
    // Str writes a point whatever the locale, and a number has one at most, so replacing the first
    // is enough.
    return Replace(Str(number), ".", LocaleSeparators().decimal);
}

double CharStringOps::Val(String text) const {
    const std::string_view bytes = text.View();
    if (const int radix = RadixOfPrefix(bytes)) return ParseRadixDigits(bytes.substr(kRadixPrefixLength), radix);
    return ParseDecimal(bytes);
}

double CharStringOps::CDbl(String text) const {
    const auto [thousands, decimal] = LocaleSeparators();
    // The thousands separators must go first. Where they are points and the decimal is a comma,
    // "1.234,5" becomes "1234,5" and then "1234.5"; the other way round, the new point would be
    // removed as well and leave "12345".
    return Val(ReplaceAll(ReplaceAll(text, thousands, ScriptString()), decimal, "."));
}
