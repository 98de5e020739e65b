/*
 * Builds the folding table at compile time and bases comparison and hashing on it. Since both fold
 * each byte through the same table, names that compare equal also hash alike, which the unordered
 * containers depend on. A change to the folding must therefore reach both.
 */
#include "engine/core/CaseFold.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Bytes.h"

namespace {

struct LetterPair {
    uint8_t lower;
    uint8_t upper;
};

constexpr LetterPair kMacRomanLetters[] = {
    {0x87, 0xE7}, {0x88, 0xCB}, {0x89, 0xE5}, {0x8A, 0x80}, {0x8B, 0xCC}, {0x8C, 0x81}, {0x8D, 0x82}, {0x8E, 0x83},
    {0x8F, 0xE9}, {0x90, 0xE6}, {0x91, 0xE8}, {0x92, 0xEA}, {0x93, 0xED}, {0x94, 0xEB}, {0x95, 0xEC}, {0x96, 0x84},
    {0x97, 0xEE}, {0x98, 0xF1}, {0x99, 0xEF}, {0x9A, 0x85}, {0x9B, 0xCD}, {0x9C, 0xF2}, {0x9D, 0xF4}, {0x9E, 0xF3},
    {0x9F, 0x86}, {0xBE, 0xAE}, {0xBF, 0xAF}, {0xCF, 0xCE}, {0xD8, 0xD9}, {0xF5, 0x49},
};

template <typename Number>
int Order(Number a, Number b) {
    // Works for unsigned types, where a difference would wrap: sizes 3 and 5 give 0 - 1 = -1.
    return (a > b) - (a < b);
}

}  // namespace

// Initialized before any code runs, so constructors of other global objects can already use it.
constinit const std::array<uint8_t, 256> CaseFoldTable = [] {
    std::array<uint8_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<uint8_t>(ToUpperAscii(static_cast<char>(byte)));
    }
    for (const auto [lower, upper] : kMacRomanLetters) table[lower] = upper;
    return table;
}();

int CompareCountedNoCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return Order(FoldCase(a[i]), FoldCase(b[i]));
    }
    return Order(a.size(), b.size());
}

int CompareNoCase(const char* a, const char* b) {
    // Two nil pointers are equal, and nil sorts even before an empty text.
    if (!a || !b) return Order(a != nullptr, b != nullptr);
    return CompareCountedNoCase(a, b);
}

int CompareCase(const char* a, const char* b) {
    return Order(std::strcmp(a, b), 0);
}

// FNV-1a over the folded bytes.
size_t NoCaseHash::operator()(std::string_view name) const {
    constexpr uint32_t kOffsetBasis = 2166136261;
    constexpr uint32_t kPrime = 16777619;
    uint32_t hash = kOffsetBasis;
    for (const char byte : name) hash = (hash ^ FoldCase(byte)) * kPrime;
    return hash;
}
