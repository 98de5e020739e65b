#include "sprites/TilePainter.h"

#include <cstdlib>

#include "sprites/Blitter.h"
#include "sprites/SpriteSurface.h"
#include "sprites/SurfaceActivity.h"
#include "sprites/SurfaceBuffers.h"

namespace {

// How far the tile buffer must move along an axis, in whole tiles, for the origin to lie within the margin.
int64_t ShiftFor(int64_t origin) {
    if (origin > kTileMargin) return -FloorDivide(kTileMargin - origin, kTileSize) * kTileSize;
    return origin < 0 ? FloorDivide(origin, kTileSize) * kTileSize : 0;
}

// One spell of painting into the tile buffer. It keeps the buffers alive, so a handler that closes the surface only
// has to stop further events.
class TilePainter {
public:
    explicit TilePainter(SurfaceState& painted)
        : surface(painted), watch(painted, SurfaceActivity::Kind::Painting), buffers(painted.buffers) {}

    void RepaintTileBuffer(bool raisePaintTile) { PaintTiles(buffers->tiles.Extent(), raisePaintTile); }

    void FollowView() {
        const Point shift{ShiftFor(buffers->TileOrigin().x), ShiftFor(buffers->TileOrigin().y)};
        const int32_t width = buffers->tiles.Width();
        const int32_t height = buffers->tiles.Height();
        if (std::abs(shift.x) >= width || std::abs(shift.y) >= height) {
            buffers->tileCorner = buffers->tileCorner + shift;
            return RepaintTileBuffer(true);
        }
        for (int64_t x = 0; x > shift.x; x -= kTileSize) Shift({-kTileSize, 0}, Area::At({}, 0, height));
        for (int64_t x = 0; x < shift.x; x += kTileSize) Shift({kTileSize, 0}, Area::At({width - 1, 0}, 0, height));
        for (int64_t y = 0; y > shift.y; y -= kTileSize) Shift({0, -kTileSize}, Area::At({}, width, 0));
        for (int64_t y = 0; y < shift.y; y += kTileSize) Shift({0, kTileSize}, Area::At({0, height - 1}, width, 0));
    }

private:
    void Shift(Point step, const Area& incomingEdge) {
        buffers->tileCorner = buffers->tileCorner + step;
        buffers->tiles.Scroll(Point() - step);
        PaintTiles(incomingEdge);
    }

    // The tiles that hold a point of `span` in the tile buffer, its right and bottom edges included.
    void PaintTiles(const Area& span, bool raisePaintTile = true) {
        if (!watch.IsOpen()) return;
        const auto tileStart = [](int64_t position) { return position / kTileSize * kTileSize; };
        const Area area{tileStart(span.left), tileStart(span.top), tileStart(span.right) + kTileSize,
                        tileStart(span.bottom) + kTileSize};
        OffscreenBitmap& tiles = buffers->tiles;
        tiles.Clear(area);
        if (buffers->backdrop) Blitter::TileFill(*buffers->backdrop, Point() - buffers->tileCorner, tiles, area);

        if (!raisePaintTile) return;
        const auto handler = FindHandler<PaintTileHandler>(surface.control, paintTileEvent);
        for (int64_t y = area.top; y < area.bottom; y += kTileSize) {
            for (int64_t x = area.left; x < area.right && watch.IsOpen(); x += kTileSize) {
                const Point world = buffers->tileCorner + Point{x, y};
                tiles.PaintTile(handler, surface.control, world.x / kTileSize, world.y / kTileSize, {x, y});
                if (handler) SurfaceWork::CountPaintTile(watch.IsOpen() ? &surface : nullptr);
            }
        }
    }

    SurfaceState& surface;
    const SurfaceActivity watch;
    const std::shared_ptr<SurfaceBuffers> buffers;
};

}  // namespace

void RepaintTileBuffer(SurfaceState& surface) {
    TilePainter(surface).RepaintTileBuffer(true);
}

void PaintBackdrop(SurfaceState& surface) {
    TilePainter(surface).RepaintTileBuffer(false);
}

void MoveTilesWithView(SurfaceState& surface) {
    TilePainter(surface).FollowView();
}
