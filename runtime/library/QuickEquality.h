#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Bytes.h"

// Whether two short texts differ in more than case, when that is plain without asking the locale: they are the same
// bytes, or the same ASCII up to two different letters or digits. Scripts mostly compare texts of those kinds.
inline std::optional<bool> DifferInEveryLocale(std::string_view a, std::string_view b) {
    constexpr size_t kLongestLook = 32;
    const auto isLetterOrDigit = [](char c) { return IsUpperAscii(ToUpperAscii(c)) || IsDigitAscii(c); };

    const size_t common = std::min({a.size(), b.size(), kLongestLook});
    size_t i = 0;
    while (i < common && a[i] == b[i] && static_cast<uint8_t>(a[i]) < 0x80) ++i;
    if (i == a.size() && i == b.size()) return false;

    // What follows may be nothing on one side: a further letter or digit counts, too.
    const bool aGoesOn = i < a.size();
    const bool bGoesOn = i < b.size();
    if (aGoesOn && bGoesOn && ToUpperAscii(a[i]) == ToUpperAscii(b[i])) return std::nullopt;
    const bool plain = (!aGoesOn || isLetterOrDigit(a[i])) && (!bGoesOn || isLetterOrDigit(b[i]));
    return plain ? std::optional(true) : std::nullopt;
}
