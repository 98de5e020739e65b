#pragma once

#include "devhost/Image.h"
#include "platform/WindowsApi.h"

namespace devhost {

// A 32-bit bitmap in a device context of its own: how an Image gets into GDI and out again.
class Canvas {
public:
    explicit Canvas(const Image& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc; }
    Image Pixels() const;

    // Scaled to the rectangle.
    void DrawInto(HDC destination, const Rect& area) const;

    const int width;
    const int height;

private:
    HDC dc;
    HBITMAP bitmap;
    Color* bits = nullptr;
};

Image ReadPixels(HDC source, const Rect& area);
void DrawImage(HDC destination, const Image& image, int x, int y);

// Of an uncompressed bitmap. `height` is negative when the rows run from the top down.
BITMAPINFOHEADER DibHeader(int width, int height, int depth);

}  // namespace devhost
