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

using SHORT = int16_t;
using SIZE_T = uintptr_t;
using HANDLE = void*;
using HINSTANCE = struct HINSTANCE__*;
using HWND = struct HWND__*;
using HDC = struct HDC__*;

struct POINT {
    LONG x;
    LONG y;
};
