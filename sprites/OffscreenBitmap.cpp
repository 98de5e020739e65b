/*
 * Keeps pixels in a DIB section that both GDI and plain memory access can reach. White pixels are
 * left out of the mask; the mask and a copy converted by GDI then make a stencil, kept until
 * another depth is asked for. Clearing and scrolling work on the rows directly, clipped to the
 * bitmap.
 */
#include "sprites/OffscreenBitmap.h"

#include <cstring>
#include <new>

#include "sprites/MemoryDc.h"

namespace {

constexpr int kPaletteSize = 256;
constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 255 / (kCubeLevels - 1);
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels;

struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD palette[kPaletteSize];
};

// The index is read as three base-6 digits, red first: 47 is 1, 1, 5 and gives (51, 51, 255).
// Index 0 is black and 215 white, which Clear and IsWhiteAt rely on.
void SetPaletteEntry(RGBQUAD& entry, int index) {
    entry.rgbRed = index / (kCubeLevels * kCubeLevels) * kCubeStep;
    entry.rgbGreen = index / kCubeLevels % kCubeLevels * kCubeStep;
    entry.rgbBlue = index % kCubeLevels * kCubeStep;
}

HBITMAP CreateSurfaceDib(int32_t width, int32_t height, int32_t depth, void** bits) {
    DibInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    // Negative, so that the first row in memory is the top one, as PixelAt expects.
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = depth;
    info.header.biCompression = BI_RGB;
    for (int i = 0; depth == 8 && i < kCubeSize; ++i) SetPaletteEntry(info.palette[i], i);
    return CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, bits, nullptr, 0);
}

}  // namespace

OffscreenBitmap::OffscreenBitmap(int32_t columns, int32_t rows, int32_t bitsPerPixel) : depth(bitsPerPixel) {
    void* memory = nullptr;
    if (columns > 0 && rows > 0) bitmap = CreateSurfaceDib(columns, rows, depth, &memory);
    if (!bitmap) return;
    width = columns;
    height = rows;
    // DIB rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, rounded up to 16.
    rowBytes = (width * PixelBytes() + 3) / 4 * 4;
    bits = static_cast<uint8_t*>(memory);
}

OffscreenBitmap::~OffscreenBitmap() {
    if (bitmap) DeleteObject(bitmap);
}

bool OffscreenBitmap::IsWhiteAt(int32_t x, int32_t y) const {
    constexpr int kHighColorWhite = 0x7FFF;
    const uint8_t* pixel = PixelAt({x, y});
    switch (depth) {
        case 8: return pixel[0] == kCubeSize - 1;
        // Five bits a colour leave the top bit unused, so it is ignored.
        case 16: return ((pixel[0] | pixel[1] << 8) & kHighColorWhite) == kHighColorWhite;
        default: return (pixel[0] & pixel[1] & pixel[2]) == 0xFF;
    }
}

void OffscreenBitmap::MakeMask() {
    mask.emplace(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (!IsWhiteAt(x, y)) mask->SetOpaqueAt(x, y);
        }
    }
}

// Whole bytes are kept or replaced, never mixed, so palette indexes come through unharmed.
const OffscreenBitmap::Stencil& OffscreenBitmap::StencilFor(int32_t targetDepth) const {
    if (stencil.depth == targetDepth) return stencil;

    const OffscreenBitmap converted(width, height, targetDepth);
    if (converted.Extent() != Extent()) throw std::bad_alloc();
    // Both device contexts are gone by the end of this statement, so GDI has finished and the bits
    // can be read.
    BlitFrom(bitmap, Extent(), MemoryDc(converted.bitmap, kNoDestinationDc), {});

    const size_t step = converted.PixelBytes();
    const size_t size = step * width * height;
    // Transparent pixels keep these values, 0xFF and 0, which leave the target as it is.
    Stencil made{targetDepth, std::vector<uint8_t>(size, 0xFF), std::vector<uint8_t>(size)};
    size_t at = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x, at += step) {
            if (!IsOpaqueAt(x, y)) continue;
            std::memset(&made.keep[at], 0, step);
            std::memcpy(&made.paint[at], converted.PixelAt({x, y}), step);
        }
    }
    return stencil = std::move(made);
}

void OffscreenBitmap::Clear(const Area& area) {
    const Area clipped = Intersection(area, Extent());
    if (clipped.IsEmpty()) return;
    for (int64_t y = clipped.top; y < clipped.bottom; ++y) {
        std::memset(PixelAt({clipped.left, y}), 0, clipped.Width() * PixelBytes());
    }
}

void OffscreenBitmap::Scroll(Point offset) {
    const Area target = Intersection(Extent() + offset, Extent());
    if (target.IsEmpty()) return;
    // Moving down, the rows go from the bottom up: with an offset of 10 in a height of 100, row 99
    // takes row 89 first.
    for (int64_t i = 0; i < target.Height(); ++i) {
        // Each row is read before it is overwritten.
        const Point to{target.left, offset.y > 0 ? target.bottom - 1 - i : target.top + i};
        std::memmove(PixelAt(to), PixelAt(to - offset), target.Width() * PixelBytes());
    }
}
