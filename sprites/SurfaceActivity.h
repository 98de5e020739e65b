// Which surface's code runs innermost, so that work fed round the surfaces can be told from work that a surface's
// handlers do on their own surface.
#pragma once

#include "sprites/SurfaceWatch.h"

// A stretch in which a surface runs the application's code: it paints its tiles, plays a frame, or loops, dispatching
// window messages. Stretches of other surfaces may nest inside it, when its handlers call them.
class SurfaceActivity {
public:
    // Painting sets the surface's paintingTiles for as long as the stretch lasts, and looping its running.
    enum class Kind { Painting, Frame, Loop };

    SurfaceActivity(SurfaceState& surface, Kind kind);
    ~SurfaceActivity();

    SurfaceActivity(const SurfaceActivity&) = delete;
    SurfaceActivity& operator=(const SurfaceActivity&) = delete;

    bool IsOpen() const { return watch.IsOpen(); }

    // A surface is under way while it paints its tiles or loops. Work on it then comes from elsewhere when the code
    // that asks for it runs in a stretch of another surface, itself called from the first one's.
    static bool IsFedFromElsewhere(const SurfaceState& surface) {
        return (surface.paintingTiles || surface.running) && surface.innermostActivity != stretches;
    }

private:
    SurfaceState& surface;  // Touched only while the watch is open: a handler may close and free it.
    const SurfaceWatch watch;
    const int32_t outerStretches;
    const int32_t outerOfSurface;

    // Those under way, on every surface. Each surface keeps the count at which its innermost one began.
    static inline int32_t stretches = 0;
};
