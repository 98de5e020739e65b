#pragma once

#include <optional>

#include "host/Handles.h"
#include "platform/WindowsApi.h"
#include "sprites/Mask.h"

inline constexpr int32_t kTileSize = 64;

using PaintTileHandler = void(HostObject control, HostObject graphics, int32_t column, int32_t row);

// A top-down DIB section of 8 (a 6 x 6 x 6 colour cube), 16, 24 or 32 bits. GDI converts between depths and talks to
// the host; all other drawing goes straight to the bits.
//
// When the section cannot be made the bitmap has no area, so copies from and into it draw nothing.
class OffscreenBitmap {
public:
    // A masked bitmap made ready for one depth: drawing it is `pixel & keep | paint` on every byte.
    struct Stencil {
        int32_t depth = 0;
        std::vector<uint8_t> keep;
        std::vector<uint8_t> paint;
    };

    // Black all over.
    OffscreenBitmap(int32_t columns, int32_t rows, int32_t bitsPerPixel);
    ~OffscreenBitmap();
    OffscreenBitmap(const OffscreenBitmap&) = delete;
    OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    int32_t Depth() const { return depth; }
    Area Extent() const { return Area::At({}, width, height); }
    HBITMAP Handle() const { return bitmap; }

    size_t PixelBytes() const { return depth / 8; }
    size_t RowBytes() const { return rowBytes; }
    uint8_t* PixelAt(Point point) const { return bits + size_t(point.y) * rowBytes + size_t(point.x) * PixelBytes(); }

    // From now on the pixels that are white at this depth are transparent.
    void MakeMask();
    const std::optional<Mask>& GetMask() const { return mask; }
    bool IsOpaqueAt(int32_t x, int32_t y) const { return !mask || mask->IsOpaqueAt(x, y); }

    // Made on first use, and again when the depth differs from the last. Its rows are not padded.
    const Stencil& StencilFor(int32_t targetDepth) const;

    void Clear(const Area& area);

    // Moves the pixels. The strip left behind keeps its old ones.
    void Scroll(Point offset);

    // Lets the application paint over the tile whose corner lies at `place`.
    void PaintTile(PaintTileHandler* handler, HostObject control, int32_t column, int32_t row, Point place);

private:
    bool IsWhiteAt(int32_t x, int32_t y) const;

    int32_t width = 0;
    int32_t height = 0;
    int32_t depth;
    size_t rowBytes = 0;
    HBITMAP bitmap = nullptr;
    uint8_t* bits = nullptr;
    std::optional<Mask> mask;
    mutable Stencil stencil;
};
