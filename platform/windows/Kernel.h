#pragma once

#include "platform/windows/Types.h"

WINDOWS_API DWORD GetTickCount();
WINDOWS_API void OutputDebugStringA(const char* text);

// Of Windows' C library: hands the heap's free memory back to the system, as far as the C library here can. 0 when
// done.
WINDOWS_API int _heapmin();

using HGLOBAL = HANDLE;

inline constexpr UINT GMEM_FIXED = 0x00;
inline constexpr UINT GMEM_MOVEABLE = 0x02;
inline constexpr UINT GMEM_ZEROINIT = 0x40;

WINDOWS_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T size);
WINDOWS_API HGLOBAL GlobalFree(HGLOBAL memory);
WINDOWS_API void* GlobalLock(HGLOBAL memory);

// True while the block is still locked.
WINDOWS_API BOOL GlobalUnlock(HGLOBAL memory);
