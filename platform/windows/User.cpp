/*
 * Keeps windows, their classes and one message queue in memory, and answers the window calls from
 * them. A class lends its procedure to the windows created after it. Posted messages wait in the
 * queue until PeekMessageA copies them out, and DispatchMessageA hands them to the window's
 * procedure. Device contexts go into the table windows::contexts, and the state of the keys comes
 * from Simulation.
 */
#include "platform/windows/User.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/windows/GdiObjects.h"
#include "platform/windows/Simulation.h"

namespace {

struct Window {
    // Copied from the class at creation, so that a window needs no pointer into `classes`, whose
    // elements move when it grows.
    WNDPROC procedure;
    std::shared_ptr<windows::Bitmap> pixels;
};

struct WindowClass {
    std::string name;
    WNDPROC procedure;
};

std::vector<WindowClass> classes;  // A class's atom is its index plus one.
windows::HandleTable<HWND, Window> openWindows;
std::deque<MSG> messageQueue;

// A name may be an atom in the place of a pointer.
const WindowClass* FindClass(const char* name) {
    // A null name is atom 0, for which atom - 1 wraps round to the largest value and fails the
    // size test, so it finds nothing.
    if (const auto atom = reinterpret_cast<uintptr_t>(name); atom <= UINT16_MAX) {
        return atom - 1 < classes.size() ? &classes[atom - 1] : nullptr;
    }
    const auto found = std::ranges::find(classes, name, &WindowClass::name);
    return found == classes.end() ? nullptr : &*found;
}

}  // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) try {
    if (FindClass(windowClass->lpszClassName)) return 0;
    classes.push_back({windowClass->lpszClassName, windowClass->lpfnWndProc});
    return static_cast<ATOM>(classes.size());
} catch (const std::exception&) {
    return 0;
}

HWND CreateWindowExA(DWORD, const char* className, const char*, DWORD, int, int, int width, int height, HWND, HANDLE,
                     HINSTANCE, void*) try {
    const WindowClass* registered = FindClass(className);
    const WNDPROC procedure = registered ? registered->procedure : DefWindowProcA;
    const auto pixels = std::make_shared<windows::Bitmap>(std::max(width, 0), std::max(height, 0), 32);
    return openWindows.Add(std::make_shared<Window>(Window{procedure, pixels}));
} catch (const std::exception&) {
    return nullptr;
}

BOOL DestroyWindow(HWND window) {
    if (!openWindows.Remove(window)) return FALSE;
    // Messages still queued for the window go with it, so PeekMessageA cannot return one for a
    // dead handle.
    std::erase_if(messageQueue, [window](const MSG& message) { return message.hwnd == window; });
    return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(window);
    return 0;
}

HDC GetDC(HWND window) try {
    const auto found = openWindows.Find(window);
    if (!found) return nullptr;
    return windows::contexts.Add(std::make_shared<windows::DeviceContext>(found->pixels, window));
} catch (const std::exception&) {
    return nullptr;
}

int ReleaseDC(HWND, HDC dc) {
    const auto context = windows::contexts.Find(dc);
    // Only a context that was made for a window is released here. The window argument is not
    // compared with it.
    return context && context->window && windows::contexts.Remove(dc);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    if (window && !openWindows.Find(window)) return FALSE;
    messageQueue.push_back({window, message, wParam, lParam, 0, {}});
    return TRUE;
} catch (const std::exception&) {
    return FALSE;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
    // The oldest match wins. Limits of 0 and 0 let every message number through, and a null window
    // lets through the messages of every window.
    const auto found = std::ranges::find_if(messageQueue, [&](const MSG& queued) {
        const bool inRange = (first == 0 && last == 0) || (queued.message >= first && queued.message <= last);
        return inRange && (!window || queued.hwnd == window);
    });
    if (found == messageQueue.end()) return FALSE;
    *message = *found;
    // The copy comes first, because erasing invalidates `found`.
    if (flags & PM_REMOVE) messageQueue.erase(found);
    return TRUE;
}

// Keys send no messages here, so there are no characters to make.
BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* message) {
    // A window destroyed after the message was copied out answers 0.
    const auto window = openWindows.Find(message->hwnd);
    return window ? window->procedure(message->hwnd, message->message, message->wParam, message->lParam) : 0;
}

SHORT GetAsyncKeyState(int virtualKey) {
    return Simulation::ReadKey(virtualKey);
}

BOOL GetKeyboardState(BYTE* states) {
    Simulation::ReadKeyboard(states);
    return TRUE;
}
