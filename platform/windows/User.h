// Windows, their messages and the keyboard. A window is a buffer of pixels in memory, all of it client area.
#pragma once

#include "platform/windows/Types.h"

#define CALLBACK

using ATOM = WORD;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// RegisterClassA uses only the procedure and the name, and copies the name, so the caller's string
// may go afterwards.
struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HANDLE hIcon;
    HANDLE hCursor;
    HANDLE hbrBackground;
    const char* lpszMenuName;
    const char* lpszClassName;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // PostMessageA leaves this 0 and the point at the origin.
    DWORD time;
    POINT pt;
};

inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;

inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_USER = 0x0400;

inline constexpr UINT PM_NOREMOVE = 0;
// A bit in the flags of PeekMessageA. Without it the message stays queued and can be found again.
inline constexpr UINT PM_REMOVE = 1;

inline constexpr int VK_LBUTTON = 0x01;

// A window whose class is not registered gets DefWindowProcA, as a stand-in for the system's own classes.
WINDOWS_API ATOM RegisterClassA(const WNDCLASSA* windowClass);
// Only the class name, the width and the height have an effect. A negative size counts as 0, and a
// failure gives null.
WINDOWS_API HWND CreateWindowExA(DWORD extendedStyle, const char* className, const char* title, DWORD style, int x,
                                 int y, int width, int height, HWND parent, HANDLE menu, HINSTANCE instance,
                                 void* parameter);
WINDOWS_API BOOL DestroyWindow(HWND window);
WINDOWS_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

WINDOWS_API HDC GetDC(HWND window);
// Returns 1 if the context was released and 0 if not.
WINDOWS_API int ReleaseDC(HWND window, HDC dc);

WINDOWS_API BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
WINDOWS_API BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT flags);
WINDOWS_API BOOL TranslateMessage(const MSG* message);
WINDOWS_API LRESULT DispatchMessageA(const MSG* message);

WINDOWS_API SHORT GetAsyncKeyState(int virtualKey);
// The buffer needs 256 bytes, one for each virtual key; 0x80 marks a key that is down.
WINDOWS_API BOOL GetKeyboardState(BYTE* states);
