#include "sprites/SurfaceBuffers.h"

#include <cstdlib>

#include "sprites/Blitter.h"
#include "sprites/FlickardServices.h"
#include "sprites/FrameLoop.h"
#include "sprites/SpriteSurface.h"
#include "sprites/SurfaceWatch.h"

namespace {

constexpr int32_t kMarginTiles = 2;  // On both sides together.
constexpr int32_t kMargin = kMarginTiles * kTileSize;

// A handler that undoes the buffers for every tile it paints must not hang the host; the rest waits for the next frame.
constexpr int kMostRepaints = 8;

Area SizeOf(const HostRect& bounds) {
    return Area::At({}, bounds.Width(), bounds.Height());
}

int32_t TileBufferLength(const Area& size, int64_t screenLength) {
    return size.IsEmpty() ? 0 : (screenLength + kTileSize - 1) / kTileSize * kTileSize + kMargin;
}

// How far the tile buffer must move along an axis, in whole tiles, for the origin to lie within the margin.
int64_t ShiftFor(int64_t origin) {
    if (origin > kMargin) return -FloorDivide(kMargin - origin, kTileSize) * kTileSize;
    return origin < 0 ? FloorDivide(origin, kTileSize) * kTileSize : 0;
}

// One spell of painting into the tile buffer. It keeps the buffers alive, so a handler that closes the surface only
// has to stop further events.
class TilePainter {
public:
    explicit TilePainter(SurfaceState& painted)
        : surface(painted), watch(painted, &SurfaceState::paintingTiles), buffers(painted.buffers) {}

    void RepaintTileBuffer() { PaintTiles(buffers->tiles.Extent()); }

    // Keeps the tiles that are still of use, and paints only the columns and rows that come in.
    void FollowView() {
        const Point shift{ShiftFor(buffers->TileOrigin().x), ShiftFor(buffers->TileOrigin().y)};
        const int32_t width = buffers->tiles.Width();
        const int32_t height = buffers->tiles.Height();
        if (std::abs(shift.x) >= width || std::abs(shift.y) >= height) {
            buffers->tileCorner = buffers->tileCorner + shift;
            return RepaintTileBuffer();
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
    void PaintTiles(const Area& span) {
        if (!watch.IsOpen()) return;
        const auto tileStart = [](int64_t position) { return position / kTileSize * kTileSize; };
        const Area area{tileStart(span.left), tileStart(span.top), tileStart(span.right) + kTileSize,
                        tileStart(span.bottom) + kTileSize};
        OffscreenBitmap& tiles = buffers->tiles;
        tiles.Clear(area);
        if (buffers->backdrop) Blitter::TileFill(*buffers->backdrop, Point() - buffers->tileCorner, tiles, area);

        const auto handler = FindHandler<PaintTileHandler>(surface.control, paintTileEvent);
        for (int64_t y = area.top; y < area.bottom; y += kTileSize) {
            for (int64_t x = area.left; x < area.right && watch.IsOpen(); x += kTileSize) {
                const Point world = buffers->tileCorner + Point{x, y};
                tiles.PaintTile(handler, surface.control, world.x / kTileSize, world.y / kTileSize, {x, y});
            }
        }
    }

    SurfaceState& surface;
    const SurfaceWatch watch;
    const std::shared_ptr<SurfaceBuffers> buffers;
};

void RebuildBuffers(SurfaceState& surface, const HostRect& bounds) {
    const auto buffers = std::make_shared<SurfaceBuffers>(surface, bounds);
    if (surface.buffers && surface.buffers->view == buffers->view) buffers->tileCorner = surface.buffers->tileCorner;
    surface.buffers = buffers;
    TilePainter(surface).RepaintTileBuffer();
    buffers->RestoreBackground(buffers->size);
}

void FollowScrollPosition(SurfaceState& surface) {
    surface.buffers->view = surface.ScrollPosition();
    surface.buffers->holdsLastFrame = false;
    surface.buffers->grid.MarkAll();
    TilePainter(surface).FollowView();
}

void CatchUpWithSurface(SurfaceState& surface, const SurfaceWatch& watch) {
    for (int repaints = 0; repaints < kMostRepaints && watch.IsOpen(); ++repaints) {
        const HostRect bounds = BoundsOf(surface.control);
        if (!surface.buffers || surface.buffers->isOutdated || surface.buffers->size != SizeOf(bounds)) {
            RebuildBuffers(surface, bounds);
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
    RunFrames(surface);
    return true;
}

}  // namespace

SurfaceBuffers::SurfaceBuffers(const SurfaceState& surface, const HostRect& bounds)
    : size(SizeOf(bounds)),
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

bool CheckSurfaceSize(SurfaceState& surface) {
    if (surface.paintingTiles) return false;
    const SurfaceWatch watch(surface);
    do {
        CatchUpWithSurface(surface, watch);
    } while (watch.IsOpen() && RunWantedLoop(surface));
    return watch.IsOpen();
}

void RenewBuffers(SurfaceState& surface) {
    if (!surface.buffers) return;
    surface.buffers->isOutdated = true;
    if (MOXIinRuntime()) (void)CheckSurfaceSize(surface);
}

bool ScrollSurface(SurfaceState& surface, Point offset) {
    if (!surface.buffers && !CheckSurfaceSize(surface)) return false;
    surface.scrollX = WrapToInteger(surface.scrollX + offset.x);
    surface.scrollY = WrapToInteger(surface.scrollY + offset.y);
    return CheckSurfaceSize(surface);
}
