// Which surface's code runs innermost, so that work fed round the surfaces can be told from work that a surface's
// handlers do on their own surface, and how much of it there has been.
#pragma once

#include <algorithm>
#include <utility>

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
    // that asks for it runs in a stretch of another surface, itself reached from the first one's.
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

// Spans a call from outside, a frame, or a call that brings a surface's buffers up to date. When it is work on a
// surface that comes from elsewhere, the work has gone round the surfaces, and from then until the outermost span
// returns its PaintTile calls are counted for all surfaces together. Each surface bounds what its own handlers feed it;
// work that goes round could multiply those bounds without end, so once it has raised this many PaintTile calls, the
// surfaces paint no more tiles and play no more loops that PaintTile asked for until then.
class SurfaceWork {
public:
    static constexpr int32_t kMostTilesFedRound = 4096;

    explicit SurfaceWork(const SurfaceState& surface) : outerSpans(spans) {
        spans = outerSpans + 1;
        NoteWorkOn(surface);
    }

    ~SurfaceWork() {
        spans = outerSpans;
        if (spans == 0) hasGoneRound = false, tilesFedRound = 0;
    }

    SurfaceWork(const SurfaceWork&) = delete;
    SurfaceWork& operator=(const SurfaceWork&) = delete;

    // Within a span.
    static void NoteWorkOn(const SurfaceState& surface) {
        if (SurfaceActivity::IsFedFromElsewhere(surface)) hasGoneRound = true;
    }

    static void CountPaintTile() {
        if (hasGoneRound && tilesFedRound < kMostTilesFedRound) ++tilesFedRound;
    }

    static bool IsSpent() { return tilesFedRound >= kMostTilesFedRound; }

    static bool HasGoneRound() { return hasGoneRound; }

    // A loop that was already playing when the work went round is not part of it, and is the host's to end. Each of
    // its frames counts afresh, as if played from outside; what it counted is added once it is over.
    class FrameOfAnEarlierLoop {
    public:
        FrameOfAnEarlierLoop()
            : outerHasGoneRound(std::exchange(hasGoneRound, false)), outerTiles(std::exchange(tilesFedRound, 0)) {}

        ~FrameOfAnEarlierLoop() {
            hasGoneRound = hasGoneRound || outerHasGoneRound;
            tilesFedRound = std::min(kMostTilesFedRound, outerTiles + tilesFedRound);
        }

        FrameOfAnEarlierLoop(const FrameOfAnEarlierLoop&) = delete;
        FrameOfAnEarlierLoop& operator=(const FrameOfAnEarlierLoop&) = delete;

    private:
        const bool outerHasGoneRound;
        const int32_t outerTiles;
    };

private:
    const int32_t outerSpans;

    static inline int32_t spans = 0;
    static inline bool hasGoneRound = false;
    static inline int32_t tilesFedRound = 0;  // Since the work went round.
};
