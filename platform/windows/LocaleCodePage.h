// The characters of the user's code page, for the locale calls. A character is one byte, or a lead byte times 256 plus
// the byte after it.
#pragma once

#include <string_view>

#include "platform/windows/Locale.h"
#include "platform/windows/Simulation.h"

namespace code_page {

using Character = uint16_t;

inline constexpr Character kAsciiEnd = 0x80;

inline Simulation::Locale CurrentLocale() {
    return Simulation::current ? Simulation::current->locale : Simulation::Locale::English;
}

// Code page 932 rather than 1252.
inline bool IsDoubleByte() {
    return CurrentLocale() == Simulation::Locale::Japanese;
}

inline std::string_view TextOf(const char* text, int length) {
    return length < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(length));
}

// Drops the first character from a text that isn't empty.
Character TakeCharacter(std::string_view& text);

Character ToUpper(Character character);
Character ToLower(Character character);
WORD ClassOf(Character character);

}  // namespace code_page
