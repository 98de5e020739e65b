/*
 * Carries out the script's string functions byte by byte, with no regard to locale. Script
 * positions count from 1 and are turned into offsets before a search or a cut, and search results
 * are turned back by adding 1. Counting, splitting and replacing hand an ExactFinder to the shared
 * text algorithms, once empty separators and search strings have been dealt with. Numbers are read
 * by the small digit readers at the top.
 */
#include "runtime/library/ByteStringOps.h"

#include <charconv>
#include <iterator>

#include "engine/core/Bytes.h"
#include "runtime/library/FormatNumber.h"
#include "runtime/library/ParseNumber.h"
#include "runtime/library/TextAlgorithms.h"

namespace {

// Holds views and owns nothing, so both strings must outlive it.
class ExactFinder {
public:
    ExactFinder(const ScriptString& source, const ScriptString& target)
        : source(source.View()), target(target.View()) {}

    // An offset beyond the end is no error: the search then finds nothing.
    int32_t Find(int32_t offset) const {
        const size_t at = source.find(target, static_cast<size_t>(offset));
        return at == std::string_view::npos ? kNotFound : static_cast<int32_t>(at);
    }

    int32_t TargetLength() const { return static_cast<int32_t>(target.size()); }

private:
    std::string_view source;
    std::string_view target;
};

// Negative numbers show their two's complement.
ScriptString UnsignedDigits(int32_t number, int radix) {
    // Room for the longest case, 32 binary digits. to_chars writes no terminator, so the end
    // pointer marks the length. In radix 16, -1 gives FFFFFFFF.
    char digits[32];
    char* end = std::to_chars(std::begin(digits), std::end(digits), static_cast<uint32_t>(number), radix).ptr;
    std::transform(digits, end, digits, ToUpperAscii);
    return std::string_view(digits, end);
}

// A text of fewer than two bytes is not split at all: CountFields then answers 1 and NthField an
// empty string, whatever n is.
bool HasFields(const ScriptString& text, const ScriptString& separator) {
    return text.Length() >= 2 && !separator.IsEmpty();
}

// Has no answer for equal bytes, so callers pass only bytes that differ. Bytes from 128 up count
// as negative and come before ASCII: 0xE9 is -23, which is less than the 65 of "A".
int32_t OrderOfSignedBytes(char a, char b) {
    return static_cast<int8_t>(a) < static_cast<int8_t>(b) ? -1 : 1;
}

// Reads the digits at the front of the text and drops them from it.
double TakeDigits(std::string_view& text, int radix) {
    double value = 0.0;
    // Adding up in a double means that long numbers lose precision instead of wrapping round. "1F"
    // in radix 16 gives 1 * 16 + 15 = 31.
    for (; !text.empty() && DigitValue(text[0]) < radix; text.remove_prefix(1)) {
        value = value * radix + DigitValue(text[0]);
    }
    return value;
}

// For "12.5x", TakeDigits returns 12 and leaves ".5x"; the 5 then adds 5 / 10, and the "x" ends
// the number at 12.5. Without any digits the result is 0.
double ReadPlainDecimal(std::string_view text) {
    double value = TakeDigits(text, 10);
    if (!text.starts_with('.')) return value;
    double scale = 1.0;
    for (text.remove_prefix(1); !text.empty() && IsDigitAscii(text[0]); text.remove_prefix(1)) {
        scale *= 10.0;
        value += DigitValue(text[0]) / scale;
    }
    return value;
}

}  // namespace

int32_t ByteStringOps::Asc(String text) const {
    // The cast keeps bytes from 128 up positive, so results run from 0 to 255.
    return static_cast<uint8_t>(*StringText(text));
}

ScriptString ByteStringOps::Chr(int32_t code) const {
    // Only the low eight bits count: 321 gives the same byte as 65.
    return ScriptString::OfByte(static_cast<char>(code));
}

int32_t ByteStringOps::Len(String text) const {
    return text.Length();
}

ScriptString ByteStringOps::Left(String text, int32_t count) const {
    return StringLeft(text, count);
}

ScriptString ByteStringOps::Right(String text, int32_t count) const {
    return StringRight(text, count);
}

ScriptString ByteStringOps::Mid(String text, int32_t start, int32_t count) const {
    return BytesFrom(text, start, count);
}

ScriptString ByteStringOps::MidToEnd(String text, int32_t start) const {
    return StringMidToEnd(text, OffsetOfPosition(start));
}

int32_t ByteStringOps::InStrFrom(int32_t start, String source, String target) const {
    if (source.IsEmpty()) return 0;
    // An empty target is found wherever the search starts. InStr starts at 0, so it answers 0 for
    // one.
    if (target.IsEmpty()) return start;
    return ExactFinder(source, target).Find(OffsetOfPosition(start)) + 1;
}

int32_t ByteStringOps::InStr(String source, String target) const {
    return InStrFrom(0, source, target);
}

int32_t ByteStringOps::CountFields(String text, String separator) const {
    return HasFields(text, separator) ? CountFieldsOf(ExactFinder(text, separator)) : 1;
}

ScriptString ByteStringOps::NthField(String text, String separator, int32_t n) const {
    return HasFields(text, separator) ? NthFieldOf(text, ExactFinder(text, separator), n) : ScriptString();
}

ScriptString ByteStringOps::Replace(String source, String old, String replacement) const {
    // The finder would match an empty string at any offset, so that case must not reach the
    // algorithm.
    return old.IsEmpty() ? source : ReplaceFirst(source, ExactFinder(source, old), replacement);
}

ScriptString ByteStringOps::ReplaceAll(String source, String old, String replacement) const {
    return old.IsEmpty() ? source : ReplaceEvery(source, ExactFinder(source, old), replacement);
}

ScriptString ByteStringOps::LTrim(String text) const {
    return TrimBytes(text, TrimSides::Start, IsSpaceByte);
}

ScriptString ByteStringOps::RTrim(String text) const {
    return TrimBytes(text, TrimSides::End, IsSpaceByte);
}

ScriptString ByteStringOps::Trim(String text) const {
    return TrimBytes(text, TrimSides::Both, IsSpaceByte);
}

ScriptString ByteStringOps::Lowercase(String text) const {
    return MapBytes(text, ToLowerAscii);
}

ScriptString ByteStringOps::Uppercase(String text) const {
    return MapBytes(text, ToUpperAscii);
}

ScriptString ByteStringOps::Titlecase(String text) const {
    // The exchange returns whether the byte before was a space, and stores the same fact about
    // this byte for the next call. The flag starts as true so that the first letter is raised.
    // Only white space begins a word: "o'neil" becomes "O'neil".
    return MapBytes(text, [atWordStart = true](char byte) mutable {
        return std::exchange(atWordStart, IsSpaceByte(byte)) ? ToUpperAscii(byte) : ToLowerAscii(byte);
    });
}

ScriptString ByteStringOps::StrReverse(String text) const {
    ScriptString result;
    std::ranges::reverse_copy(text.View(), StringAllocate(result, text.Length()));
    return result;
}

// As text, case decides only between strings that are otherwise equal, and then its last difference does.
int32_t ByteStringOps::StrComp(String a, String b, int32_t mode) const {
    int32_t orderByCase = 0;
    // In text mode "aB" against "Ab" gives 1 at the first byte and -1 at the second. No letter
    // differs apart from case, so the later -1 is the result.
    for (int32_t i = 0; i < std::min(a.Length(), b.Length()); ++i) {
        const char x = StringText(a)[i];
        const char y = StringText(b)[i];
        if (x == y) continue;
        if (mode == kBinaryMode) return OrderOfSignedBytes(x, y);
        if (ToUpperAscii(x) != ToUpperAscii(y)) return OrderOfSignedBytes(ToUpperAscii(x), ToUpperAscii(y));
        orderByCase = OrderOfSignedBytes(x, y);
    }
    // Length outranks case: "abc" comes before "ABCD" although its first letters differ in case.
    if (a.Length() == b.Length()) return orderByCase;
    return a.Length() < b.Length() ? -1 : 1;
}

ScriptString ByteStringOps::Bin(int32_t number) const {
    return UnsignedDigits(number, 2);
}

ScriptString ByteStringOps::Oct(int32_t number) const {
    return UnsignedDigits(number, 8);
}

ScriptString ByteStringOps::Hex(int32_t number) const {
    return UnsignedDigits(number, 16);
}

ScriptString ByteStringOps::Str(double number) const {
    return ShortestNumberText(number, Notation::BySize, kStrDigits);
}

ScriptString ByteStringOps::CStr(double number) const {
    return Str(number);
}

// Stricter than the locale-aware reader: one leading space at most, no plus sign, no exponent, and the first byte that
// is no digit ends a number in any radix.
double ByteStringOps::Val(String text) const {
    const std::string_view bytes = text.View();
    // A radix of zero means that there is no prefix. After a prefix the digits stay unsigned, as
    // they are summed in a double.
    if (const int radix = RadixOfPrefix(bytes)) {
        std::string_view digits = bytes.substr(kRadixPrefixLength);
        return TakeDigits(digits, radix);
    }
    // Just one leading byte is taken off, so a minus sign after a space is not read as a sign, and
    // " -5" gives 0.
    if (bytes.starts_with(' ')) return ReadPlainDecimal(bytes.substr(1));
    if (bytes.starts_with('-')) return -ReadPlainDecimal(bytes.substr(1));
    // A point is accepted as the first byte only after a space or minus sign: " .5" gives 0.5, but
    // ".5" gives 0.
    return bytes.starts_with('.') ? 0.0 : ReadPlainDecimal(bytes);
}

double ByteStringOps::CDbl(String text) const {
    return Val(text);
}
