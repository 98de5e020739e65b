// Numbers to text, the same whatever the C library and its locale. Infinities and NaN read "inf", "-inf" and "nan".
#pragma once

#include <cstdint>

#include "engine/core/ScriptString.h"

enum class Notation { BySize = -1, Exponent = 0, Fixed = 1 };

inline constexpr int32_t kStrDigits = 7;

struct NumberSeparators {
    ScriptString thousands;
    ScriptString decimal;
};

// Those of the user's locale at this moment.
NumberSeparators LocaleSeparators();

// As printf writes it: fixed with `digits` after the point, or with an exponent and `digits` in all. Zero has no sign.
ScriptString PrintfNumber(double number, bool fixed, int32_t digits);

// PrintfNumber without the zeros that end a fixed fraction. BySize is fixed for 0 and from 0.00001 to 1,000,000.
ScriptString ShortestNumberText(double number, Notation notation, int32_t digits);

// The section of a Format pattern for a number whose sign is 1, -1 or 0.
std::string_view SelectFormatSection(int32_t sign, const ScriptString& spec);

// The Format built-in. docs/built-ins.md describes its patterns.
ScriptString FormatWithSpec(double number, const ScriptString& spec);
