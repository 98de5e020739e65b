// CompareStringA, in the "word sort" of Windows. Two texts are compared in four rounds, each from the left, and a round
// counts only when those before it found no difference:
//   1. their base characters: symbols, then digits, then letters;
//   2. the accents on those;
//   3. their case, small letters first;
//   4. the marks that the other rounds pass over: hyphens, the apostrophe and control characters.
// In the double-byte code page only ASCII is ordered as on Windows. Other characters follow it, by their codes.

#include <algorithm>
#include <array>

#include "platform/windows/LocaleCodePage.h"

using namespace code_page;

namespace {

constexpr std::string_view kBaseOrder =
    " \xA0\t\n\v\f\r!\"#$%&()*,./:;?@[\\]^_`{|}~"
    "\xA1\xA6\xA8\xAF\xB4\xB8\xBF\x98\x91\x92\x82\x93\x94\x84\x8B\x9B\xA2\xA3\xA4\xA5\x80"
    "+<=>\xB1\xAB\xBB\xD7\xF7\xA7\xA9\xAC\xAE\xB0\xB5\xB6\xB7\x85\x86\x87\x95\x89\x81"
    "0\xBC\xBD\xBE"
    "123456789abcdefghijklmnopqrst\x99uvwxyz";

// NUL and the soft hyphen are in no list: they count in no round.
constexpr std::string_view kMarkOrder =
    "\x01\x02\x03\x04\x05\x06\x07\x08\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F"
    "'-\x96\x97";

// Bytes that sort as other base characters, with an accent. Capitals follow from their small letters.
struct Variants {
    std::string_view bytes;
    std::string_view bases;
};

constexpr Variants kAccentOrder[] = {
    {"\x88\xB9\xB2\xB3", "^123"},            // No accent.
    {"\xAA\xBA", "ao"},                      // Ordinal indicator.
    {"\xE1\xE9\xED\xF3\xFA\xFD", "aeiouy"},  // Acute.
    {"\xE0\xE8\xEC\xF2\xF9", "aeiou"},       // Grave.
    {"\xE2\xEA\xEE\xF4\xFB", "aeiou"},       // Circumflex.
    {"\xE4\xEB\xEF\xF6\xFC\xFF", "aeiouy"},  // Diaeresis.
    {"\x9A\x9E", "sz"},                      // Caron.
    {"\xE3\xF1\xF5", "ano"},                 // Tilde.
    {"\xE5\xE7\xF8\x83\xF0", "acofd"},       // Ring, cedilla, stroke, hook and bar, each on a letter of its own.
    {"\x8D", "\x81"},                        // The unassigned bytes.
    {"\x8F", "\x81"},
    {"\x90", "\x81"},
    {"\x9D", "\x81"},
};

// Bytes that sort as two letters.
constexpr Variants kLigatures[] = {{"\xE6", "ae"}, {"\x9C", "oe"}, {"\xFE", "th"}, {"\xDF", "ss"}};

// Raised forms differ from the plain ones even when case is ignored.
constexpr std::string_view kRaised = "\xAA\xBA\xB9\xB2\xB3";

struct Weights {
    uint16_t base = 0;  // 0 for a character that the first three rounds pass over.
    uint8_t secondBase = 0;
    uint8_t accent = 0;
    uint8_t mark = 0;
    bool raised = false;
    bool capital = false;
};

// Made when the library loads, so in the Western code page.
const std::array<Weights, 256> kWeights = [] {
    std::array<Weights, 256> table{};
    const auto at = [&](char byte) -> Weights& { return table[static_cast<BYTE>(byte)]; };
    for (uint16_t rank = 0; const char byte : kBaseOrder) at(byte).base = ++rank;
    for (uint8_t rank = 0; const char byte : kMarkOrder) at(byte).mark = ++rank;
    for (uint8_t accent = 0; const auto& [bytes, bases] : kAccentOrder) {
        for (size_t i = 0; i < bytes.size(); ++i) at(bytes[i]) = {.base = at(bases[i]).base, .accent = accent};
        ++accent;
    }
    for (const auto& [byte, pair] : kLigatures) {
        at(byte[0]) = {.base = at(pair[0]).base, .secondBase = static_cast<uint8_t>(at(pair[1]).base)};
    }
    for (const char byte : kRaised) at(byte).raised = true;
    for (Character byte = 0; byte < table.size(); ++byte) {
        if (ToLower(byte) == byte) continue;
        table[byte] = table[ToLower(byte)];
        table[byte].capital = true;
    }
    return table;
}();

// Reads a text one base character or mark at a time.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    // Its base is 0 at the end of the text.
    Weights NextBase() {
        if (last.secondBase != 0) return last = {.base = last.secondBase, .capital = last.capital};
        for (last = {}; last.base == 0 && !rest.empty();) last = Take();
        return last;
    }

    // Orders as the fourth round does: the end of the text first, then marks from the last place to the first.
    std::pair<size_t, uint8_t> NextMark() {
        while (!rest.empty()) {
            const Weights weights = Take();
            if (weights.mark != 0) return {SIZE_MAX - basesPassed, weights.mark};
            basesPassed += (weights.base != 0) + (weights.secondBase != 0);
        }
        return {};
    }

private:
    Weights Take() {
        const auto byte = static_cast<BYTE>(rest[0]);
        if (byte < kAsciiEnd || !IsDoubleByte()) {
            rest.remove_prefix(1);
            return kWeights[byte];
        }
        const Character character = TakeCharacter(rest);
        const Character lower = ToLower(character);
        return {.base = static_cast<uint16_t>(lower + kBaseOrder.size()), .capital = lower != character};
    }

    std::string_view rest;
    Weights last;
    size_t basesPassed = 0;
};

int CompareMarks(Reader a, Reader b) {
    while (true) {
        const auto x = a.NextMark();
        const auto y = b.NextMark();
        if (x != y) return x < y ? -1 : 1;
        if (x.second == 0) return 0;
    }
}

int CompareForms(const Weights& x, const Weights& y, bool ignoreCase) {
    return x.capital != y.capital && !ignoreCase ? x.capital - y.capital : x.raised - y.raised;
}

// `byCase` is what the third round found in the bytes before these.
int CompareInRounds(std::string_view textA, std::string_view textB, bool ignoreCase, int byCase) {
    int byAccent = 0;
    for (Reader a(textA), b(textB);;) {
        const Weights x = a.NextBase();
        const Weights y = b.NextBase();
        if (x.base != y.base) return x.base - y.base;
        if (x.base == 0) break;
        if (byAccent == 0) byAccent = x.accent - y.accent;
        if (byCase == 0) byCase = CompareForms(x, y, ignoreCase);
    }
    if (byAccent != 0) return byAccent;
    return byCase != 0 ? byCase : CompareMarks(Reader(textA), Reader(textB));
}

// Most texts are ASCII and have their marks in the same places, so they can be compared byte against byte.
int Compare(std::string_view a, std::string_view b, bool ignoreCase) {
    int byCase = 0;
    size_t i = 0;
    for (const size_t shorter = std::min(a.size(), b.size()); i < shorter; ++i) {
        if (static_cast<BYTE>(a[i] | b[i]) >= kAsciiEnd) break;
        if (a[i] == b[i]) continue;
        const Weights& x = kWeights[static_cast<BYTE>(a[i])];
        const Weights& y = kWeights[static_cast<BYTE>(b[i])];
        if (x.base == 0 || y.base == 0) break;
        if (x.base != y.base) return x.base - y.base;
        if (byCase == 0) byCase = CompareForms(x, y, ignoreCase);
    }
    if (i == a.size() && i == b.size()) return byCase;
    return CompareInRounds(a.substr(i), b.substr(i), ignoreCase, byCase);
}

}  // namespace

int CompareStringA(LCID, DWORD flags, const char* a, int lengthOfA, const char* b, int lengthOfB) {
    if (!a || !b || (flags & ~NORM_IGNORECASE) != 0) return 0;
    const int order = Compare(TextOf(a, lengthOfA), TextOf(b, lengthOfB), flags & NORM_IGNORECASE);
    return order < 0 ? CSTR_LESS_THAN : order > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}
