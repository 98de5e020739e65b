/*
 * Answers the locale calls for separators, character classes, case and formatting. Text is walked
 * with TakeCharacter, so that a double-byte character is handled as one unit, and the code page
 * follows the current Simulation.
 */
#include "platform/windows/Locale.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/windows/LocaleCodePage.h"

using namespace code_page;

namespace {

DWORD ConvertCase(char* text, DWORD length, Character convert(Character)) {
    if (!text) return 0;
    for (std::string_view rest(text, length); !rest.empty();) {
        // The character is taken before its place is overwritten. Both cases of a letter have the
        // same number of bytes, so writing never overtakes reading and the length stays the same.
        const Character character = convert(TakeCharacter(rest));
        if (character > UINT8_MAX) *text++ = static_cast<char>(character >> 8);
        *text++ = static_cast<char>(character);
    }
    return length;
}

}  // namespace

int GetLocaleInfoA(LCID, LCTYPE item, char* text, int size) {
    if (item != LOCALE_SDECIMAL && item != LOCALE_STHOUSAND) return 0;
    // German writes 1.234,5 where the other locales write 1,234.5, so one comparison settles both
    // items.
    const LCTYPE commaItem = CurrentLocale() == Simulation::Locale::German ? LOCALE_SDECIMAL : LOCALE_STHOUSAND;
    const char separator[] = {item == commaItem ? ',' : '.', '\0'};
    if (size == 0) return sizeof separator;
    if (!text || size < static_cast<int>(sizeof separator)) return 0;
    std::memcpy(text, separator, sizeof separator);
    return sizeof separator;
}

BOOL IsDBCSLeadByte(BYTE byte) {
    return IsDoubleByte() && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

BOOL GetStringTypeExA(LCID, DWORD kind, const char* text, int length, WORD* classes) {
    if (kind != CT_CTYPE1 || !text || !classes) return FALSE;
    std::string_view rest = TextOf(text, length);
    if (length < 0) rest = {text, rest.size() + 1};  // The NUL gets a class too.
    while (!rest.empty()) *classes++ = ClassOf(TakeCharacter(rest));
    return TRUE;
}

DWORD CharUpperBuffA(char* text, DWORD length) {
    if (Simulation::current) Simulation::current->upperCasedBytes += length;
    return ConvertCase(text, length, ToUpper);
}

DWORD CharLowerBuffA(char* text, DWORD length) {
    return ConvertCase(text, length, ToLower);
}

int wsprintfA(char* text, const char* format, ...) {
    constexpr int kLargestSize = 1024;

    // Without its l, a conversion reads the 32 bits that a long has on Windows.
    std::string plainFormat;
    // Turns "%-5ld" into "%-5d": flags, digits and dots keep the conversion open, and any other
    // character ends it. The second sign of "%%" closes it too, so the l in "%%l" survives.
    for (bool inConversion = false; *format; ++format) {
        if (inConversion && *format == 'l') continue;
        plainFormat += *format;
        inConversion = inConversion ? std::strchr("-#.0123456789", *format) != nullptr : *format == '%';
    }

    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, kLargestSize, plainFormat.c_str(), arguments);
    va_end(arguments);
    // vsnprintf returns the length that the whole text would have had, so a cut text is reported
    // as the 1023 characters really written.
    return std::min(length, kLargestSize - 1);
}
