/*
 * Makes bitmaps, from pictures or empty, and copies rectangles of pixels between them and to the
 * window. CopyMasked does the clipping and the copying for one source, and TileFill calls it for
 * each repetition. CopyToWindow takes a finished bitmap to the control's place in its window.
 */
#include "sprites/Blitter.h"

#include <cstring>

#include "sprites/FlickardServices.h"
#include "sprites/MemoryDc.h"

namespace {

// Holds the lock for as long as it is in scope, so the description is unlocked on every way out.
struct LockedDescription : PictureDescription {
    explicit LockedDescription(HostObject locked) : picture(locked) { lockPictureDescription(picture, this); }
    ~LockedDescription() { unlockPictureDescription(picture); }

    HostObject picture;
};

// Works byte by byte, whatever the depth. Where keep is 0xFF and paint 0, a pixel byte of 0x40
// stays; where keep is 0 and paint 0x9A, it becomes 0x9A. The rows must not overlap, as __restrict
// promises.
void StampRow(uint8_t* __restrict pixels, const uint8_t* keep, const uint8_t* paint, size_t count) {
    for (size_t i = 0; i < count; ++i) pixels[i] = (pixels[i] & keep[i]) | paint[i];
}

}  // namespace

namespace Blitter {

std::unique_ptr<OffscreenBitmap> NewPictureBitmap(HostObject picture, int32_t depth, bool withMask) {
    const LockedDescription description(picture);
    // The host draws into a HostRect, which reaches no further.
    const HostRect whole{.bottom = int16_t(std::clamp<int32_t>(description.height, 0, INT16_MAX)),
                         .right = int16_t(std::clamp<int32_t>(description.width, 0, INT16_MAX))};
    auto bitmap = std::make_unique<OffscreenBitmap>(whole.Width(), whole.Height(), depth);
    if (bitmap->Handle()) {
        const MemoryDc dc(bitmap->Handle(), kNoDestinationDc);
        if (dc) drawPicturePrimitive(dc, picture, &whole, 0);
    }
    if (withMask) bitmap->MakeMask();
    return bitmap;
}

int32_t BufferDepth(int32_t depth) {
    return std::min(depth, 24);
}

OffscreenBitmap NewBitmap(int32_t width, int32_t height, int32_t depth) {
    return OffscreenBitmap(width, height, BufferDepth(depth));
}

WindowTarget NewWindowTarget(HostObject control) {
    const HostRect bounds = BoundsOf(control);
    return {{bounds.left, bounds.top, bounds.right, bounds.bottom}, MOXIGetControlGraphics(control)};
}

void CopyMasked(const OffscreenBitmap& source, Point corner, OffscreenBitmap& destination, const Area& area) {
    // A source of 32 by 32 at corner (-8, 4), in an area and destination of 100 by 100, is cut to
    // 24 by 32 pixels at (0, 4). Copying then starts at (8, 0) in the source.
    const Area clipped = Intersection(Intersection(area, destination.Extent()), source.Extent() + corner);
    if (clipped.IsEmpty()) return;

    const Point from = clipped.Corner() - corner;
    const size_t pixelBytes = destination.PixelBytes();
    const size_t count = clipped.Width() * pixelBytes;
    const size_t toStep = destination.RowBytes();
    uint8_t* to = destination.PixelAt(clipped.Corner());
    if (!source.GetMask()) {
        for (int64_t y = 0; y < clipped.Height(); ++y, to += toStep) {
            std::memcpy(to, source.PixelAt({from.x, from.y + y}), count);
        }
        return;
    }

    const OffscreenBitmap::Stencil& stencil = source.StencilFor(destination.Depth());
    const uint8_t* keep = stencil.keep.data();
    const uint8_t* paint = stencil.paint.data();
    // Stencil rows follow each other without padding, while the destination steps by RowBytes. The
    // two steps may differ, so each side advances by its own.
    const size_t fromStep = source.Width() * pixelBytes;
    size_t at = from.y * fromStep + from.x * pixelBytes;
    for (size_t rows = clipped.Height(); rows > 0; --rows, to += toStep, at += fromStep) {
        StampRow(to, keep + at, paint + at, count);
    }
}

void TileFill(const OffscreenBitmap& source, Point corner, OffscreenBitmap& destination, const Area& area) {
    // A width or height of zero would leave the modulo undefined and the loops below without a
    // step.
    if (source.Extent().IsEmpty()) return;
    // Finds the tile edge at or before the area. For area.left 10, corner.x 25 and width 32, the
    // modulo of -15 is 17, so tiles start at -7. The remainder of % would be -15 and start them at
    // 25, leaving a gap.
    const int64_t left = area.left - FloorModulo(area.left - corner.x, source.Width());
    const int64_t top = area.top - FloorModulo(area.top - corner.y, source.Height());
    for (int64_t y = top; y < area.bottom; y += source.Height()) {
        for (int64_t x = left; x < area.right; x += source.Width()) CopyMasked(source, {x, y}, destination, area);
    }
}

void CopyToWindow(const OffscreenBitmap& source, const Area& area, const WindowTarget& target) {
    const Point corner = target.bounds.Corner();
    // Subtracting the corner puts the control's bounds at the origin, where the area and the
    // source are measured. The corner is added again for the window.
    const Area clipped = Intersection(Intersection(area, source.Extent()), target.bounds - corner);
    if (clipped.IsEmpty() || !target.graphics) return;
    BlitFrom(source.Handle(), clipped, MOXIGraphicsDC(target.graphics), corner + clipped.Corner());
}

}  // namespace Blitter
