// Painting the tile buffer: the backdrop, then PaintTile for each tile. Painting stops once the surface closes.
#pragma once

#include "sprites/SurfaceState.h"

void RepaintTileBuffer(SurfaceState& surface);

// The tile buffer without PaintTile: the backdrop alone.
void PaintBackdrop(SurfaceState& surface);

// Moves the tile buffer with the view: keeps the tiles that are still of use, and paints only the columns and rows
// that come in.
void MoveTilesWithView(SurfaceState& surface);
