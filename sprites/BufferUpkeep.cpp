#include "sprites/BufferUpkeep.h"

#include "sprites/FlickardServices.h"
#include "sprites/FrameLoop.h"
#include "sprites/SurfaceActivity.h"
#include "sprites/SurfaceBuffers.h"
#include "sprites/TilePainter.h"

namespace {

// A handler that undoes the buffers for every tile it paints must not hang the host. One call repaints this often at
// most, before and after the loops it plays alike, and the rest waits for the next frame.
constexpr int kMostRepaints = 8;

// Once a loop that PaintTile asked for is stopped, its last frame may paint tiles, and PaintTile may ask for another
// loop, which plays inside the first. This many play while the first one does, itself included, however they nest; a
// Run from PaintTile after that is ignored, so that a handler which asks at every tile cannot keep the host.
constexpr int kMostWantedLoops = 8;

// A call on another surface counts afresh, as one from outside does. Work that goes round the surfaces has a bound of
// its own, counted for all of them together (SurfaceWork).
class UpkeepCall {
public:
    // Counts one.
    bool MayRepaint(const SurfaceState& surface) {
        if (repaints >= kMostRepaints || SurfaceWork::IsSpent(surface)) return false;
        ++repaints;
        return true;
    }

private:
    int repaints = 0;
};

Area SizeOf(const HostRect& bounds) {
    return Area::At({}, bounds.Width(), bounds.Height());
}

// Made at once for the given bounds. The tile buffer keeps its place in the world while the view stays where it was.
// Without PaintTile the tiles show the backdrop alone, and the buffers are made again at the next chance.
void MakeNewBuffers(SurfaceState& surface, const HostRect& bounds, bool raisePaintTile = true) {
    const auto buffers = std::make_shared<SurfaceBuffers>(surface, SizeOf(bounds));
    if (surface.buffers && surface.buffers->view == buffers->view) buffers->tileCorner = surface.buffers->tileCorner;
    surface.buffers = buffers;
    if (raisePaintTile) {
        RepaintTileBuffer(surface);
    } else {
        PaintBackdrop(surface);
        buffers->isOutdated = true;
    }
    buffers->RestoreBackground(buffers->size);
}

// Whether its buffers have yet to follow its size or its scroll position.
bool IsAwayFromItsPlace(const SurfaceState& surface) {
    const SurfaceBuffers* buffers = surface.buffers.get();
    return !buffers || buffers->size != SizeOf(BoundsOf(surface.control)) || buffers->view != surface.ScrollPosition();
}

void FollowScrollPosition(SurfaceState& surface) {
    surface.buffers->view = surface.ScrollPosition();
    surface.buffers->holdsLastFrame = false;
    surface.buffers->grid.MarkAll();
    MoveTilesWithView(surface);
}

// Once the call may repaint no more, what is left waits for the next frame; but the surface always has buffers of its
// size to draw in.
void CatchUpWithSurface(SurfaceState& surface, const SurfaceWatch& watch, UpkeepCall& call) {
    while (watch.IsOpen()) {
        const HostRect bounds = BoundsOf(surface.control);
        const bool hasBuffersOfItsSize = surface.buffers && surface.buffers->size == SizeOf(bounds);
        const bool needsNewBuffers = !hasBuffersOfItsSize || surface.buffers->isOutdated;
        if (!needsNewBuffers && surface.buffers->view == surface.ScrollPosition()) return;
        if (!call.MayRepaint(surface)) {
            if (!hasBuffersOfItsSize) MakeNewBuffers(surface, bounds, false);
            return;
        }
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
    if (surface.wantedLoopsPlayed >= kMostWantedLoops || SurfaceWork::IsSpent(surface)) return false;
    const bool isFirst = surface.wantedLoopsPlayed++ == 0;
    const SurfaceWatch watch(surface);
    RunFrames(surface);
    if (isFirst && watch.IsOpen()) surface.wantedLoopsPlayed = 0;
    return true;
}

}  // namespace

// It does what was asked of the surface. Buffers that are only outdated were asked for through RequestNewBuffers,
// which notes where from; but a new size or ScrollX reaches the surface without a call of ours, so a call from
// elsewhere that finds one notes it.
bool BringBuffersUpToDate(SurfaceState& surface) {
    const SurfaceWork span;
    if (SurfaceActivity::IsFedFromElsewhere(surface) && IsAwayFromItsPlace(surface)) SurfaceWork::NoteWorkOn(surface);
    if (surface.paintingTiles) return false;
    UpkeepCall call;
    const SurfaceWatch watch(surface);
    do {
        CatchUpWithSurface(surface, watch, call);
    } while (watch.IsOpen() && RunWantedLoop(surface));
    return watch.IsOpen() && surface.buffers;
}

void RunSurface(SurfaceState& surface) {
    if (surface.paintingTiles && !surface.running) {
        SurfaceWork::NoteWorkOn(surface);
        surface.runIsWanted = true;
    } else if (BringBuffersUpToDate(surface) && !surface.running) {
        RunFrames(surface);
    }
}

void RequestNewBuffers(SurfaceState& surface) {
    if (!surface.buffers) return;
    surface.buffers->isOutdated = true;
    if (!MOXIinRuntime()) return;
    const SurfaceWork span(surface);
    (void)BringBuffersUpToDate(surface);
}

bool ScrollSurface(SurfaceState& surface, Point offset) {
    if (!surface.buffers && !BringBuffersUpToDate(surface)) return false;
    surface.scrollX = WrapToInteger(surface.scrollX + offset.x);
    surface.scrollY = WrapToInteger(surface.scrollY + offset.y);
    return BringBuffersUpToDate(surface);
}
