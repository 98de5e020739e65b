// Text to numbers, the same whatever the C library and its locale.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr size_t kRadixPrefixLength = 2;

// 16, 8 or 2 for a text that begins with &h, &o or &b in either case, and 0 for any other.
int RadixOfPrefix(std::string_view text);

// 0 to 15 for a digit of any of those radixes, and 16 for any other byte.
int DigitValue(char byte);

// Skips every byte that is no digit of the radix, and wraps around at 32 bits.
int32_t ParseRadixDigits(std::string_view text, int radix);

// The number at the front of the text, after any white space: a sign, digits, a "." with a fraction, and an exponent.
// It is 0 when there is none, and infinite when it is too large.
double ParseDecimal(std::string_view text);
