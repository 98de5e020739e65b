// Keeping a surface's buffers in step with its size, backdrop, depth and scroll position.
#pragma once

#include "sprites/SurfaceState.h"

// Makes, remakes or shifts the buffers as far as needed, raising PaintTile, and then plays the loop that a PaintTile
// handler may have asked for. True when they are ready to be drawn in; false when the surface has been closed, or
// when this is a call from inside PaintTile, which is then caught up with once the handler has returned.
[[nodiscard]] bool BringBuffersUpToDate(SurfaceState& surface);

// Run: plays frames until the surface is stopped or closed. Called while the surface is looping, it only brings the
// buffers up to date; called from the surface's own PaintTile, it plays within the bound on such loops, once the tiles
// are painted.
void RunSurface(SurfaceState& surface);

// For a new backdrop or depth: the buffers are made anew, at run time at once and at design time when next needed.
// Buffers that do not exist yet are left for later.
void RequestNewBuffers(SurfaceState& surface);

// The result is that of BringBuffersUpToDate.
[[nodiscard]] bool ScrollSurface(SurfaceState& surface, Point offset);
