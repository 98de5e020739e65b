#pragma once

#include <vector>

#include "platform/quesa/core/Color.h"
#include "platform/quesa/core/Object.h"

namespace quesa {

// A bitmap that is drawn into directly and then copied to a device context in one go. Its top row comes first.
class BackBuffer {
public:
    BackBuffer(HDC compatibleWith, int32_t width, int32_t height);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    HDC Dc() const { return dc; }
    Pixel* Pixels() const { return static_cast<Pixel*>(pixels); }

private:
    void Release();

    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ replaced = nullptr;
    void* pixels = nullptr;
};

// The colours and nearnesses of a frame, row by row. A row is padded to a whole number of lanes.
struct Frame {
    Pixel* pixels = nullptr;
    float* nearnesses = nullptr;
    size_t stride = 0;
};

// A rectangle of a device context, and the buffers for drawing into it. They are made for the first frame.
class DrawContext : public Object {
public:
    explicit DrawContext(const Q3Win32DCDrawContextData& data);

    Frame BeginFrame(float farthestNearness);
    void Present() const;

    const int32_t left, top;
    const int32_t width, height;  // Not negative.
    Q3ColorARGB clearColor;

private:
    HDC target;  // When it is nil, frames are not shown, but picking works.
    std::unique_ptr<BackBuffer> backBuffer;
    std::vector<float> nearnesses;
};

// The pixel in which a window coordinate lies.
int32_t PixelAt(float coordinate);

}  // namespace quesa
