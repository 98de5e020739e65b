#pragma once

#include "sprites/SurfaceState.h"

// The application's code may close the control, and the host may then free it. So whoever runs that code (a handler,
// a window message, the last release of an object) keeps a watch on the stack, and asks it before touching the
// surface again.
class SurfaceWatch {
public:
    // `activity`, if given, is a flag of the surface that is set for as long as the watch lasts.
    explicit SurfaceWatch(SurfaceState& watched, bool SurfaceState::*activity = nullptr)
        : surface(watched.closed ? nullptr : &watched), flag(activity) {
        if (!surface) return;
        outer = std::exchange(surface->innermostWatch, this);
        if (flag) surface->*flag = true;
    }

    ~SurfaceWatch() {
        if (!surface) return;
        surface->innermostWatch = outer;
        if (flag) surface->*flag = false;
    }

    SurfaceWatch(const SurfaceWatch&) = delete;
    SurfaceWatch& operator=(const SurfaceWatch&) = delete;

    bool IsOpen() const { return surface != nullptr; }

    // Marks the surface closed, and ends its activities and all watches on it.
    static void AnnounceClosing(SurfaceState& closing) {
        closing.closed = true;
        for (SurfaceWatch* watch = std::exchange(closing.innermostWatch, nullptr); watch; watch = watch->outer) {
            if (watch->flag) closing.*watch->flag = false;
            watch->surface = nullptr;
        }
    }

private:
    SurfaceState* surface;
    bool SurfaceState::*flag;
    SurfaceWatch* outer = nullptr;
};
