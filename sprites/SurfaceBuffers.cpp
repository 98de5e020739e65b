/*
 * Sizes and places the bitmaps behind a surface, and copies tiles back over drawn sprites.
 */
#include "sprites/SurfaceBuffers.h"

#include "sprites/Blitter.h"

namespace {

int32_t TileBufferLength(const Area& size, int64_t screenLength) {
    // Rounds up to whole tiles, then adds the margin: if kTileSize were 32, 250 would give 256 +
    // 64 = 320.
    return size.IsEmpty() ? 0 : (screenLength + kTileSize - 1) / kTileSize * kTileSize + kTileMargin;
}

}  // namespace

// Members initialise in declaration order, so view is ready for tileCorner. Flooring handles
// negative views: at -1 the corner lies two tiles before zero.
SurfaceBuffers::SurfaceBuffers(const SurfaceState& surface, const Area& controlSize)
    : size(controlSize),
      screen(Blitter::NewBitmap(size.Width(), size.Height(), surface.DrawingDepth())),
      tiles(Blitter::NewBitmap(TileBufferLength(size, size.Width()), TileBufferLength(size, size.Height()),
                               surface.DrawingDepth())),
      backdrop(surface.backdrop ? Blitter::NewPictureBitmap(surface.backdrop.Get(), tiles.Depth(), false) : nullptr),
      grid(screen.Extent()),
      view(surface.ScrollPosition()),
      tileCorner{(FloorDivide(view.x, kTileSize) - 1) * kTileSize, (FloorDivide(view.y, kTileSize) - 1) * kTileSize} {}

void SurfaceBuffers::RestoreBackground(const Area& area) {
    Blitter::CopyMasked(tiles, Point() - TileOrigin(), screen, area);
}
