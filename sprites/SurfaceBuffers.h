// The bitmaps behind a surface.
#pragma once

#include "sprites/DirtyGrid.h"
#include "sprites/SurfaceState.h"

// The tile buffer reaches beyond the screen by this much, on both sides together.
inline constexpr int32_t kTileMargin = 2 * kTileSize;

struct SurfaceBuffers {
    // For a control of the given size, at the surface's depth and scroll position. The tiles are not yet painted.
    SurfaceBuffers(const SurfaceState& surface, const Area& controlSize);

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
