/*
 * Provides the pixels for drawing into a rectangle of a device context. The pane is rounded to
 * whole pixels once, on construction, so the bitmap made for the first frame that has an area fits
 * all later ones. BeginFrame clears colours and nearnesses and hands them out; Present, called
 * after drawing, copies the bitmap to the target.
 */
#include "platform/quesa/render/DrawContext.h"

#include <cmath>

namespace quesa {
namespace {

// Larger than any screen, and its two buffers still fit a 32-bit process.
constexpr uint64_t kMostPixels = 8192 * 8192;

}  // namespace

int32_t PixelAt(float coordinate) {
    constexpr float kFarthest = 1 << 24;
    // The order of arguments matters: max returns its first when compared with NaN, so NaN becomes
    // -16777216 instead of reaching the cast, where it would be undefined. The limits also keep
    // the difference of two results within 32 bits.
    return static_cast<int32_t>(std::floor(std::min(std::max(-kFarthest, coordinate), kFarthest)));
}

BackBuffer::BackBuffer(HDC compatibleWith, int32_t width, int32_t height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for rows from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8 * sizeof(Pixel);
    info.bmiHeader.biCompression = BI_RGB;

    dc = CreateCompatibleDC(compatibleWith);
    if (dc) bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap) replaced = SelectObject(dc, bitmap);
    if (replaced) return;
    // A constructor that throws gets no destructor call, so whatever was made so far is released
    // here.
    Release();
    throw Failure{Q3Error::OutOfMemory, "there is no bitmap to draw into"};
}

BackBuffer::~BackBuffer() {
    Release();
}

void BackBuffer::Release() {
    // A bitmap must be selected out of its context before it can be deleted.
    if (replaced) SelectObject(dc, replaced);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
}

DrawContext::DrawContext(const Q3Win32DCDrawContextData& data)
    : left(PixelAt(data.common.pane.min.x)),
      top(PixelAt(data.common.pane.min.y)),
      width(std::max(PixelAt(data.common.pane.max.x) - left, 0)),
      height(std::max(PixelAt(data.common.pane.max.y) - top, 0)),
      clearColor(data.common.clearColor),
      target(data.deviceContext) {
    Require(data.common.clearMethod == Q3ClearMethod::WithColor, "unknown clear method");
}

Frame DrawContext::BeginFrame(float farthestNearness) {
    // Rounds up to whole lanes: if there were 4, a width of 10 would give a stride of 12. The
    // bitmap is that wide, but Present copies only the width.
    const int32_t stride = (width + kLaneCount - 1) / kLaneCount * kLaneCount;
    const uint64_t area = static_cast<uint64_t>(stride) * height;
    if (area == 0) return {};
    Require(area <= kMostPixels, "the pane is too large", Q3Error::OutOfMemory);
    if (!backBuffer) backBuffer = std::make_unique<BackBuffer>(target, stride, height);

    const Pixel clearPixel = ToPixels(Spread(Color{clearColor.red, clearColor.green, clearColor.blue}))[0];
    nearnesses.assign(static_cast<size_t>(area), farthestNearness);
    std::fill_n(backBuffer->Pixels(), nearnesses.size(), clearPixel);
    return {backBuffer->Pixels(), nearnesses.data(), static_cast<size_t>(stride)};
}

void DrawContext::Present() const {
    if (target && backBuffer) BitBlt(target, left, top, width, height, backBuffer->Dc(), 0, 0, SRCCOPY);
}

}  // namespace quesa
