// What the byte-wise and the locale-aware string operations have in common. Offsets count bytes from 0.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "engine/core/ScriptString.h"

inline constexpr int32_t kNotFound = -1;

// Finds one target, which isn't empty, in one source: Find(offset) gives the first occurrence that begins at or after
// the offset, or kNotFound.
template <typename Finder>
concept TextFinder = requires(const Finder& finder, int32_t offset) {
    { finder.Find(offset) } -> std::same_as<int32_t>;
    { finder.TargetLength() } -> std::same_as<int32_t>;
};

// The offset of a position that counts from 1. Positions before the first give 0.
inline int32_t OffsetOfPosition(int32_t position) {
    return std::max(position, 1) - 1;
}

// `count` bytes from a position that counts from 1. Positions before the first use up some of the count.
inline ScriptString BytesFrom(const ScriptString& text, int32_t position, int32_t count) {
    if (position >= 1) return StringMid(text, position - 1, count);
    return StringLeft(text, static_cast<int32_t>(std::max<int64_t>(int64_t{position} - 1 + count, 0)));
}

// Occurrences are taken from the left and never overlap.
int32_t CountOccurrences(const TextFinder auto& finder) {
    int32_t count = 0;
    for (int32_t at = finder.Find(0); at != kNotFound; at = finder.Find(at + finder.TargetLength())) ++count;
    return count;
}

// The separators are at most as many as the bytes, so only the count of the fields can pass 31 bits.
int32_t CountFieldsOf(const TextFinder auto& separators) {
    return std::min(CountOccurrences(separators), INT32_MAX - 1) + 1;
}

ScriptString NthFieldOf(const ScriptString& text, const TextFinder auto& separators, int32_t n) {
    if (n < 1) return {};
    int32_t start = 0;
    int32_t end = separators.Find(0);
    for (; n > 1; --n) {
        if (end == kNotFound) return {};
        start = end + separators.TargetLength();
        end = separators.Find(start);
    }
    return end == kNotFound ? StringMidToEnd(text, start) : StringMid(text, start, end - start);
}

// Replaces the first `count` occurrences, which must exist. The result is allocated once, at its final length.
ScriptString ReplaceOccurrences(const ScriptString& source, const TextFinder auto& finder, std::string_view replacement,
                                int32_t count) {
    if (count == 0) return source;
    const int64_t growth = static_cast<int64_t>(replacement.size()) - finder.TargetLength();
    ScriptString result;
    char* out = StringAllocate(result, source.Length() + count * growth);
    const char* text = StringText(source);
    int32_t copied = 0;
    for (; count > 0; --count) {
        const int32_t at = finder.Find(copied);
        out = std::copy(text + copied, text + at, out);
        out = std::copy(replacement.begin(), replacement.end(), out);
        copied = at + finder.TargetLength();
    }
    std::copy(text + copied, text + source.Length(), out);
    return result;
}

ScriptString ReplaceFirst(const ScriptString& source, const TextFinder auto& finder, const ScriptString& replacement) {
    return ReplaceOccurrences(source, finder, replacement.View(), finder.Find(0) == kNotFound ? 0 : 1);
}

ScriptString ReplaceEvery(const ScriptString& source, const TextFinder auto& finder, const ScriptString& replacement) {
    return ReplaceOccurrences(source, finder, replacement.View(), CountOccurrences(finder));
}

// `map` sees the bytes in order.
ScriptString MapBytes(const ScriptString& text, std::invocable<char> auto map) {
    ScriptString result;
    char* out = StringAllocate(result, text.Length());
    for (const char byte : text.View()) *out++ = map(byte);
    return result;
}

enum class TrimSides { Start, End, Both };

ScriptString TrimBytes(const ScriptString& text, TrimSides sides, std::predicate<char> auto isSpace) {
    const char* bytes = StringText(text);
    int32_t start = 0;
    int32_t end = text.Length();
    while (sides != TrimSides::End && start < end && isSpace(bytes[start])) ++start;
    while (sides != TrimSides::Start && start < end && isSpace(bytes[end - 1])) --end;
    return StringMid(text, start, end - start);
}
