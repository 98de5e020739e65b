// Bitmaps, device contexts and the transfers between them. A context keeps its default colours, black on white.
#pragma once

#include "platform/windows/Types.h"

using HGDIOBJ = void*;
using HBITMAP = struct HBITMAP__*;
using COLORREF = DWORD;  // 0x00BBGGRR

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // Negative when the rows run from the top down.
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;

// Depths 1, 4, 8, 16, 24 and 32 with BI_RGB, and no file mapping.
WINDOWS_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                     DWORD offset);

// Monochrome, or of the windows' depth, 32.
WINDOWS_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT depth, const void* bits);
WINDOWS_API BOOL DeleteObject(HGDIOBJ object);

WINDOWS_API HDC CreateCompatibleDC(HDC dc);
WINDOWS_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
WINDOWS_API BOOL DeleteDC(HDC dc);

// With the four raster operations above.
WINDOWS_API BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                        DWORD operation);
WINDOWS_API COLORREF GetPixel(HDC dc, int x, int y);
