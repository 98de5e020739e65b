#include "sprites/BufferUpkeep.h"

#include "sprites/FlickardServices.h"
#include "sprites/FrameLoop.h"
#include "sprites/SurfaceBuffers.h"
#include "sprites/SurfaceWatch.h"
#include "sprites/TilePainter.h"

namespace {

// A handler that undoes the buffers for every tile it paints must not hang the host. One call repaints this often at
// most, before and after the loops it plays alike, and the rest waits for the next frame. The calls that its PaintTile
// handlers make on other surfaces count among them; the frames of a loop count their own.
constexpr int kMostRepaints = 8;

// Once a loop that PaintTile asked for is stopped, its last frame may paint tiles, and PaintTile may ask for another
// loop, which plays inside the first. Until the outermost call returns this many play, however they nest and on
// whichever surfaces; a Run from PaintTile after that is ignored, so that a handler which asks at every tile cannot
// keep the host.
constexpr int kMostWantedLoops = 8;

// Both bounds are kept for all surfaces together: a handler may work on other surfaces, whose handlers may work on it
// in turn, and bounds kept per surface would start afresh at each of them and multiply. Everything runs on the host's
// one thread, so plain counts do, and guards on the stack keep them right however a handler leaves a surface.
int* sharedRepaints = nullptr;  // Those of the outermost call in the current loop; nil while there is none.
int callsUnderway = 0;
int wantedLoopsPlayed = 0;  // Since the outermost call began.

// Program code runs inside a call that brings buffers up to date only as a PaintTile handler, or further down from one.
bool IsInsidePaintTile() {
    return sharedRepaints != nullptr;
}

class UpkeepCall {
public:
    UpkeepCall()
        : repaints(sharedRepaints ? *sharedRepaints : ownRepaints), outer(std::exchange(sharedRepaints, &repaints)) {
        ++callsUnderway;
    }

    ~UpkeepCall() {
        sharedRepaints = outer;
        if (--callsUnderway == 0) wantedLoopsPlayed = 0;
    }

    UpkeepCall(const UpkeepCall&) = delete;
    UpkeepCall& operator=(const UpkeepCall&) = delete;

    // Counts one.
    bool MayRepaint() {
        if (repaints == kMostRepaints) return false;
        ++repaints;
        return true;
    }

private:
    int ownRepaints = 0;
    int& repaints;
    int* const outer;
};

// For as long as it lasts, a new loop plays, whose frames repaint on their own account.
class NewLoop {
public:
    NewLoop() : outer(std::exchange(sharedRepaints, nullptr)) {}
    ~NewLoop() { sharedRepaints = outer; }
    NewLoop(const NewLoop&) = delete;
    NewLoop& operator=(const NewLoop&) = delete;

private:
    int* const outer;
};

// Plays a loop that PaintTile asked for, if there is room for it.
bool PlayWantedLoop(SurfaceState& surface) {
    if (wantedLoopsPlayed == kMostWantedLoops) return false;
    ++wantedLoopsPlayed;
    const NewLoop loop;
    RunFrames(surface);
    return true;
}

Area SizeOf(const HostRect& bounds) {
    return Area::At({}, bounds.Width(), bounds.Height());
}

// Made at once for the given bounds. The tile buffer keeps its place in the world while the view stays where it was.
void MakeNewBuffers(SurfaceState& surface, const HostRect& bounds) {
    const auto buffers = std::make_shared<SurfaceBuffers>(surface, SizeOf(bounds));
    if (surface.buffers && surface.buffers->view == buffers->view) buffers->tileCorner = surface.buffers->tileCorner;
    surface.buffers = buffers;
    RepaintTileBuffer(surface);
    buffers->RestoreBackground(buffers->size);
}

void FollowScrollPosition(SurfaceState& surface) {
    surface.buffers->view = surface.ScrollPosition();
    surface.buffers->holdsLastFrame = false;
    surface.buffers->grid.MarkAll();
    MoveTilesWithView(surface);
}

void CatchUpWithSurface(SurfaceState& surface, const SurfaceWatch& watch, UpkeepCall& call) {
    while (watch.IsOpen()) {
        const HostRect bounds = BoundsOf(surface.control);
        const bool needsNewBuffers =
            !surface.buffers || surface.buffers->isOutdated || surface.buffers->size != SizeOf(bounds);
        if (!needsNewBuffers && surface.buffers->view == surface.ScrollPosition()) return;
        if (!call.MayRepaint()) return;
        if (needsNewBuffers) {
            MakeNewBuffers(surface, bounds);
        } else {
            FollowScrollPosition(surface);
        }
    }
}

// Starts the loop that a PaintTile handler asked for, now that the tiles are done. True when it ran; what it has
// done to the surface is then caught up with.
bool RunWantedLoop(SurfaceState& surface) {
    if (!std::exchange(surface.runIsWanted, false) || surface.running) return false;
    return PlayWantedLoop(surface);
}

}  // namespace

bool BringBuffersUpToDate(SurfaceState& surface) {
    if (surface.paintingTiles) return false;
    UpkeepCall call;
    const SurfaceWatch watch(surface);
    do {
        CatchUpWithSurface(surface, watch, call);
    } while (watch.IsOpen() && RunWantedLoop(surface));
    return watch.IsOpen();
}

void RunSurface(SurfaceState& surface) {
    if (surface.paintingTiles && !surface.running) {
        surface.runIsWanted = true;
    } else if (!BringBuffersUpToDate(surface) || surface.running) {
        return;
    } else if (IsInsidePaintTile()) {
        (void)PlayWantedLoop(surface);
    } else {
        RunFrames(surface);
    }
}

void RequestNewBuffers(SurfaceState& surface) {
    if (!surface.buffers) return;
    surface.buffers->isOutdated = true;
    if (MOXIinRuntime()) (void)BringBuffersUpToDate(surface);
}

bool ScrollSurface(SurfaceState& surface, Point offset) {
    if (!surface.buffers && !BringBuffersUpToDate(surface)) return false;
    surface.scrollX = WrapToInteger(surface.scrollX + offset.x);
    surface.scrollY = WrapToInteger(surface.scrollY + offset.y);
    return BringBuffersUpToDate(surface);
}
