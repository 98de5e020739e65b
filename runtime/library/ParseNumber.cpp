#include "runtime/library/ParseNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Bytes.h"

namespace {

// Drops a sign from the front of the text, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// For a number that no Double can hold: whether it is too large rather than too small.
bool IsAboveOne(std::string_view number) {
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const auto firstDigit = static_cast<double>(digits.find_first_not_of("0."));

    std::string_view exponentText = number.substr(std::min(digits.size() + 1, number.size()));
    const bool negative = TakeSign(exponentText);
    double exponent = 0.0;
    for (const char digit : exponentText) exponent = exponent * 10.0 + DigitValue(digit);
    return point - firstDigit + (negative ? -exponent : exponent) > 0.0;
}

}  // namespace

int RadixOfPrefix(std::string_view text) {
    if (text.size() < kRadixPrefixLength || text[0] != '&') return 0;
    switch (ToUpperAscii(text[1])) {
        case 'H': return 16;
        case 'O': return 8;
        case 'B': return 2;
        default: return 0;
    }
}

int DigitValue(char byte) {
    if (IsDigitAscii(byte)) return byte - '0';
    const char letter = ToUpperAscii(byte);
    return letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : 16;
}

int32_t ParseRadixDigits(std::string_view text, int radix) {
    uint32_t value = 0;
    for (const char byte : text) {
        const int digit = DigitValue(byte);
        if (digit < radix) value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

double ParseDecimal(std::string_view text) {
    while (!text.empty() && (IsSpaceByte(text[0]) || text[0] == '\v' || text[0] == '\f')) text.remove_prefix(1);
    const bool negative = TakeSign(text);
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.empty() || !(IsDigitAscii(text[0]) || text[0] == '.')) return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return 0.0;
    if (error == std::errc::result_out_of_range) {
        value = IsAboveOne({text.data(), end}) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}
