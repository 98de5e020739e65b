/*
 * Shows a 3D scene in a control that fills a window, or saves it as a PNG file. Both ways build
 * and draw the scene alike; only the last step differs, and with an output file the window gets no
 * title and so no frame.
 */
#include "devhost/commands/Scene.h"

#include <cmath>

#include "devhost/commands/Commands.h"

namespace devhost {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 500;

void SwayUntilClosed(Window& window, const Control& space) {
    constexpr double kWidestAngle = 0.25, kMillisecondsPerRadian = 1500;
    const Object orientation = space.Get<Object>("Objects").Get<Object>("Orientation");
    // The loop's step draws after the new angle is set. Once the window is closed, PumpMessages
    // ends the loop before another update.
    for (const DWORD start = GetTickCount(); window.PumpMessages(); space.Call("Update")) {
        // The angle swings between -0.25 and 0.25 radians, once in 2 * pi * 1500, or about 9425,
        // milliseconds. Unsigned subtraction keeps the elapsed time right when the tick count
        // wraps.
        const double angle = kWidestAngle * std::sin((GetTickCount() - start) / kMillisecondsPerRadian);
        orientation.Call("SetRotateAboutAxis", 0.0, 1.0, 0.0, angle);
    }
}

}  // namespace

int SceneCommand(Arguments arguments) {
    const std::optional<std::string> out = arguments.TakeOption("--out");
    const std::optional<std::string> file = arguments.TakeFile();
    arguments.Finish();
    if (!out && !Window::kCanBeSeen) throw Error("only the Windows build has a window to show; try --out FILE.png");

    // Locals die in reverse order: first the control, then its window, and the host last.
    Host host;
    host.Load("Prismel");
    Window window(kWidth, kHeight, out ? nullptr : "Prismel");
    const Control space(window, "Mx3DSpace", {0, 0, kWidth, kHeight});
    space.Open();
    file ? BuildModelScene(space, *file) : BuildGarden(space);
    space.Redraw();

    out ? SavePng(space.Pixels(), *out) : SwayUntilClosed(window, space);
    return 0;
}

}  // namespace devhost
