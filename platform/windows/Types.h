// The basic Windows types, with the widths that they have on Windows.
#pragma once

#include <cstdint>

#define WINDOWS_API extern "C" __attribute__((visibility("default")))

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
