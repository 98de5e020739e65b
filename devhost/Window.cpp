/*
 * Creates a system window and leads its messages back to the Window object that owns it. The
 * system calls the static Procedure, which finds the object by its handle and lets Receive run a
 * posted action, redraw the controls or close them. Posted actions wait until somebody pumps
 * messages.
 */
#include "devhost/Window.h"

#include <map>

#include "devhost/Control.h"

namespace devhost {
namespace {

constexpr char kClassName[] = "devhost";
constexpr UINT kActionMessage = WM_USER;

// A handle is entered after its window is created and removed before it is destroyed. Messages
// sent during those two calls find no Window and get the system's default handling.
std::map<HWND, Window*> windows;

// The client area gets the given size.
HWND NewSystemWindow(int width, int height, const char* title) {
#ifdef _WIN32
    if (title) {
        constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
        RECT frame{0, 0, width, height};
        // This grows the rectangle by the frame, which makes left and top negative. So the outer
        // size is right minus left and bottom minus top.
        AdjustWindowRect(&frame, kStyle, FALSE);
        return CreateWindowExA(0, kClassName, title, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                               frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    }
#endif
    return CreateWindowExA(0, kClassName, title, WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                           nullptr);
}

}  // namespace

// Any title but nullptr makes the window interactive, even an empty one.
Window::Window(int columns, int rows, const char* title) : width(columns), height(rows), isInteractive(title) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // Refused from the second window on.

    handle = NewSystemWindow(width, height, title);
    if (!handle) throw Error("cannot make a window");
    windows[handle] = this;
    dc = GetDC(handle);
    PumpMessages();
    Fill(kBlack);
}

Window::~Window() {
    windows.erase(handle);
    ReleaseDC(handle, dc);
    DestroyWindow(handle);
}

// Each action has one message, and the action is queued first, so that Receive finds it when the
// message arrives. Actions run in the order of posting.
void Window::Post(std::function<void()> action) {
    postedActions.push_back(std::move(action));
    PostMessageA(handle, kActionMessage, 0, 0);
}

bool Window::PumpMessages() {
    // The nullptr takes messages for all windows of this thread, so pumping one Window also serves
    // the others.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
    return !wasClosed;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto found = windows.find(window); found != windows.end()) found->second->Receive(message);
    // The system's window lasts as long as its Window.
    return message == WM_CLOSE ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

void Window::Receive(UINT message) {
    if (message == kActionMessage && !postedActions.empty()) {
        // The action leaves the queue before it runs. It may post or pump messages itself without
        // being started a second time.
        const std::function<void()> action = std::move(postedActions.front());
        postedActions.pop_front();
        action();
    } else if (message == WM_PAINT && isInteractive) {
        // Procedure still passes WM_PAINT on to DefWindowProcA, which marks the area as painted.
        // Otherwise the message would keep coming.
        for (Control* control : controls) control->Redraw();
    } else if (message == WM_CLOSE && isInteractive) {
        wasClosed = true;
        for (Control* control : controls) control->Close();
    }
}

}  // namespace devhost
