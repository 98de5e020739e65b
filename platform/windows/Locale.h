// The user's locale: US English in code page 1252, unless a Simulation says otherwise. Every LCID means that locale.
#pragma once

#include "platform/windows/Types.h"

using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;

inline constexpr DWORD NORM_IGNORECASE = 0x01;

inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;

inline constexpr DWORD CT_CTYPE1 = 1;

inline constexpr WORD C1_UPPER = 0x001;
inline constexpr WORD C1_LOWER = 0x002;
inline constexpr WORD C1_DIGIT = 0x004;
inline constexpr WORD C1_SPACE = 0x008;
inline constexpr WORD C1_PUNCT = 0x010;
inline constexpr WORD C1_CNTRL = 0x020;
inline constexpr WORD C1_BLANK = 0x040;
inline constexpr WORD C1_XDIGIT = 0x080;
inline constexpr WORD C1_ALPHA = 0x100;
inline constexpr WORD C1_DEFINED = 0x200;

// The size of the text with its NUL, or 0 when it doesn't fit. A size of 0 only asks.
WINDOWS_API int GetLocaleInfoA(LCID locale, LCTYPE item, char* text, int size);

// A negative length means that a NUL ends the text. These give 0 when they fail.
WINDOWS_API int CompareStringA(LCID locale, DWORD flags, const char* a, int lengthOfA, const char* b, int lengthOfB);
WINDOWS_API BOOL GetStringTypeExA(LCID locale, DWORD kind, const char* text, int length, WORD* classes);

WINDOWS_API BOOL IsDBCSLeadByte(BYTE byte);
WINDOWS_API DWORD CharUpperBuffA(char* text, DWORD length);
WINDOWS_API DWORD CharLowerBuffA(char* text, DWORD length);

// Formats whole numbers, characters and strings into at most 1024 bytes. As on Windows, a long has 32 bits.
WINDOWS_API int wsprintfA(char* text, const char* format, ...);
