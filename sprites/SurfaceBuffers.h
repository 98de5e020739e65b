// The bitmaps behind a surface, and keeping them in step with its size, backdrop, depth and scroll position.
#pragma once

#include "host/ControlRecords.h"
#include "sprites/DirtyGrid.h"
#include "sprites/SurfaceState.h"

struct SurfaceBuffers {
    SurfaceBuffers(const SurfaceState& surface, const HostRect& bounds);

    // Where the screen's corner lies in the tile buffer: within two tiles of its corner.
    Point TileOrigin() const { return view - tileCorner; }

    // Takes the sprites off a part of the screen buffer.
    void RestoreBackground(const Area& area);

    Area size;               // The control's, even when a bitmap could not be made.
    OffscreenBitmap screen;  // The frame as shown.
    OffscreenBitmap tiles;   // The world without sprites, in whole tiles: the screen and a margin around it.
    std::unique_ptr<OffscreenBitmap> backdrop;
    DirtyGrid grid;

    Point view;                   // The point of the world at the screen's corner.
    Point tileCorner;             // The point of the world at the tile buffer's corner: always the corner of a tile.
    Point placeInWindow;          // Where the last frame was shown.
    bool holdsLastFrame = false;  // The screen buffer is what the window was last given.
    bool isOutdated = false;
};

// Makes, remakes or shifts the buffers as far as needed, raising PaintTile. True when they are ready to be drawn in;
// false when the surface has been closed, or when this is a call from inside PaintTile, which is then caught up with
// once the handler has returned.
[[nodiscard]] bool CheckSurfaceSize(SurfaceState& surface);

// For a new backdrop or depth. Buffers that do not exist yet are left for later.
void RenewBuffers(SurfaceState& surface);

// The result is that of CheckSurfaceSize.
[[nodiscard]] bool ScrollSurface(SurfaceState& surface, Point offset);
