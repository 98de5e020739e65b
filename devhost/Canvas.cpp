/*
 * Carries pixels between Image and GDI through a bitmap whose memory GDI draws on and this code
 * reads as an array. Drawing fills a canvas from the image and blits it; reading blits the source
 * into a new canvas and copies the pixels out.
 */
#include "devhost/Canvas.h"

#include <algorithm>

namespace devhost {

BITMAPINFOHEADER DibHeader(int width, int height, int depth) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = depth;
    return header;
}

// GDI makes no bitmap without area; the canvas then has no bits and draws nothing.
Canvas::Canvas(const Image& image) : width(image.width), height(image.height), dc(CreateCompatibleDC(nullptr)) {
    // The negative height puts the top row first in memory, which the index y * width + x relies
    // on.
    const BITMAPINFO info{DibHeader(width, -height, 32), {}};
    void* memory = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    bits = static_cast<Color*>(memory);
    SelectObject(dc, bitmap);
    if (bits) std::ranges::copy(image.pixels, bits);
}

Canvas::~Canvas() {
    // The context goes first, because GDI does not delete a bitmap that is still selected into
    // one.
    DeleteDC(dc);
    DeleteObject(bitmap);
}

Image Canvas::Pixels() const {
    GetPixel(dc, 0, 0);  // A call that returns a value makes GDI finish what it has queued.
    return Image::Generate(width, height, [this](int x, int y) { return bits ? bits[y * width + x] & kWhite : 0; });
}

void Canvas::DrawInto(HDC destination, const Rect& area) const {
    if (!bits || area.width <= 0 || area.height <= 0) return;
    if (area.width == width && area.height == height) {
        BitBlt(destination, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
        return;
    }
    const Image original = Pixels();
    // Multiplying before dividing keeps the fraction: two columns stretched to four are read as 0,
    // 0, 1, 1. The scaled image has exactly the size of the area, so the nested DrawInto takes the
    // unscaled path above and goes no deeper.
    const auto nearest = [&](int x, int y) { return original.At(x * width / area.width, y * height / area.height); };
    DrawImage(destination, Image::Generate(area.width, area.height, nearest), area.left, area.top);
}

Image ReadPixels(HDC source, const Rect& area) {
    const Canvas copy(Image(std::max(area.width, 0), std::max(area.height, 0)));
    BitBlt(copy.Dc(), 0, 0, copy.width, copy.height, source, area.left, area.top, SRCCOPY);
    return copy.Pixels();
}

void DrawImage(HDC destination, const Image& image, int x, int y) {
    Canvas(image).DrawInto(destination, {x, y, image.width, image.height});
}

}  // namespace devhost
