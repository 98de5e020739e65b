#pragma once

#include <deque>
#include <functional>

#include "devhost/Canvas.h"

namespace devhost {

class Control;

// A window that holds controls: a real one on Windows, and pixels in memory elsewhere. It starts black, and must
// outlive its controls.
class Window {
public:
#ifdef _WIN32
    static constexpr bool kCanBeSeen = true;
#else
    static constexpr bool kCanBeSeen = false;
#endif

    // A window with a title is for a person: it has a frame, redraws its controls when the system asks, and closes
    // them when it is closed. One without changes only when the program draws.
    Window(int columns, int rows, const char* title = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const {
        return handle;
    }
    HDC Dc() const {
        return dc;
    }

    Image Pixels() const {
        return ReadPixels(dc, {0, 0, width, height});
    }
    void Fill(Color color) const {
        DrawImage(dc, Image(width, height, color), 0, 0);
    }

    // Queues a message. Whoever dispatches it runs the action.
    void Post(std::function<void()> action);

    // Dispatches the messages that are waiting. False once a person has closed the window.
    bool PumpMessages();

    const int width;
    const int height;

private:
    friend class Control;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Receive(UINT message);

    HWND handle;
    HDC dc;
    bool isInteractive;
    bool wasClosed = false;
    std::vector<Control*> controls;
    std::deque<std::function<void()>> postedActions;
};

}  // namespace devhost
