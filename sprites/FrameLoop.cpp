/*
 * Plays one frame of a surface, or a loop of them paced by the tick count. A frame raises the
 * application's events first and draws last, so the picture shows what the handlers did. Handlers
 * and dispatched messages may close the surface, so the watch is asked again before each step that
 * follows them.
 */
#include "sprites/FrameLoop.h"

#include "sprites/Renderer.h"
#include "sprites/SpriteSurface.h"
#include "sprites/SurfaceActivity.h"

namespace {

// In milliseconds, from sixtieths of a second. The longest is half the tick count's range, about 25 days.
uint32_t FramePeriod(int32_t frameSpeed) {
    // A speed of 2 gives 2000 / 60 = 33; zero or less gives 0, so every turn plays a frame.
    return std::clamp<int64_t>(int64_t{frameSpeed} * 1000 / 60, 0, INT32_MAX);
}

void StepFrame(SurfaceState& surface) {
    PollKeyboard(surface.keyMap);
    if (const auto handler = FindHandler<void(HostObject)>(surface.control, nextFrameEvent)) handler(surface.control);
}

void DispatchOneMessage() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

bool IsMouseButtonDown() {
    return GetAsyncKeyState(VK_LBUTTON) < 0;
}

}  // namespace

void PlayFrame(SurfaceState& surface) {
    const SurfaceWork span(surface);
    const SurfaceActivity watch(surface, SurfaceActivity::Kind::Frame);
    if (watch.IsOpen()) StepFrame(surface);
    if (watch.IsOpen() && surface.collisionManager) {
        surface.collisionManager->RaiseCollisions(FindHandler<CollisionHandler>(surface.control, collisionEvent));
    }
    if (watch.IsOpen()) RenderSurface(surface);
}

void RunFrames(SurfaceState& surface) {
    const bool isTheHosts = SurfaceWork::IsTheHosts(surface);  // Before the loop's frames start counting afresh.
    const SurfaceActivity watch(surface, SurfaceActivity::Kind::Loop);
    // Read once, so a new speed counts from the next run.
    const uint32_t period = FramePeriod(surface.frameSpeed);
    std::optional<uint32_t> frameStart;
    while (watch.IsOpen() && surface.running) {
        // Only the difference is compared, which stays right when the tick count wraps.
        const uint32_t now = GetTickCount();
        if (!frameStart || now - *frameStart >= period) {
            // Taken before the frame is played, so its own duration counts towards the period;
            // missed frames are not made up.
            frameStart = now;
            const SurfaceWork::TurnOfALoop turn(isTheHosts);
            PlayFrame(surface);
        }
        if (watch.IsOpen()) {
            const SurfaceWork::TurnOfALoop turn(isTheHosts);
            DispatchOneMessage();
        }
        if (watch.IsOpen() && surface.clickToStop && IsMouseButtonDown()) surface.running = false;
    }
}
