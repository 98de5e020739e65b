// Making bitmaps, and copying between them and into the window. Every copy is clipped to both of its ends.
#pragma once

#include <memory>

#include "sprites/OffscreenBitmap.h"

// Where a control lies in its window, and the Graphics that draws there. It is good for one presentation.
struct WindowTarget {
    Area bounds;
    HostObject graphics;
};

namespace Blitter {

// A picture without area gives a bitmap without area.
std::unique_ptr<OffscreenBitmap> NewPictureBitmap(HostObject picture, int32_t depth, bool withMask);

// The depth of the buffers that a frame is composed in: 32 bits hold no more colours than 24.
int32_t BufferDepth(int32_t depth);
OffscreenBitmap NewBitmap(int32_t width, int32_t height, int32_t depth);

WindowTarget NewWindowTarget(HostObject control);

// Fills `area` of the destination from the source, whose corner lies at `corner` there. A source without a mask has
// the destination's depth.
void CopyMasked(const OffscreenBitmap& source, Point corner, OffscreenBitmap& destination, const Area& area);

// The same, with the source repeated in all directions.
void TileFill(const OffscreenBitmap& source, Point corner, OffscreenBitmap& destination, const Area& area);

// To the same place in the control.
void CopyToWindow(const OffscreenBitmap& source, const Area& area, const WindowTarget& target);

}  // namespace Blitter
