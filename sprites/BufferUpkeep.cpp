#include "sprites/BufferUpkeep.h"

#include "sprites/FlickardServices.h"
#include "sprites/FrameLoop.h"
#include "sprites/SurfaceBuffers.h"
#include "sprites/SurfaceWatch.h"
#include "sprites/TilePainter.h"

namespace {

// A handler that undoes the buffers for every tile it paints must not hang the host. One call repaints this often at
// most, before and after the loops it plays alike, and the rest waits for the next frame.
constexpr int kMostRepaints = 8;

// Once a loop that PaintTile asked for is stopped, its last frame may paint tiles, and PaintTile may ask for another
// loop, which plays inside the first. This many play while the first one does, itself included, however they nest; a
// Run from PaintTile after that is ignored, so that a handler which asks at every tile cannot keep the host.
constexpr int kMostWantedLoops = 8;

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

// `repaints` counts those of the whole call so far.
void CatchUpWithSurface(SurfaceState& surface, const SurfaceWatch& watch, int& repaints) {
    for (; repaints < kMostRepaints && watch.IsOpen(); ++repaints) {
        const HostRect bounds = BoundsOf(surface.control);
        if (!surface.buffers || surface.buffers->isOutdated || surface.buffers->size != SizeOf(bounds)) {
            MakeNewBuffers(surface, bounds);
        } else if (surface.buffers->view != surface.ScrollPosition()) {
            FollowScrollPosition(surface);
        } else {
            return;
        }
    }
}

// Starts the loop that a PaintTile handler asked for, now that the tiles are done. True when it ran; what it has
// done to the surface is then caught up with.
bool RunWantedLoop(SurfaceState& surface) {
    if (!std::exchange(surface.runIsWanted, false) || surface.running) return false;
    if (surface.wantedLoopsPlayed == kMostWantedLoops) return false;
    const bool isFirst = surface.wantedLoopsPlayed++ == 0;
    const SurfaceWatch watch(surface);
    RunFrames(surface);
    if (isFirst && watch.IsOpen()) surface.wantedLoopsPlayed = 0;
    return true;
}

}  // namespace

bool BringBuffersUpToDate(SurfaceState& surface) {
    if (surface.paintingTiles) return false;
    const SurfaceWatch watch(surface);
    int repaints = 0;
    do {
        CatchUpWithSurface(surface, watch, repaints);
    } while (watch.IsOpen() && RunWantedLoop(surface));
    return watch.IsOpen();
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
