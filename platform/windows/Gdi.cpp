/*
 * Keeps bitmaps and device contexts behind handles, and creates, selects, reads and deletes them.
 * The handle table and the contexts share ownership of a bitmap, so deleting its handle leaves the
 * pixels alive while it is selected. The isSelected flag holds a bitmap to one context at a time,
 * with the stock bitmap exempt. Creation calls turn exceptions into a null handle, so that none
 * leaves through the API.
 */
#include "platform/windows/Gdi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/windows/GdiObjects.h"

using windows::Bitmap;
using windows::contexts;

namespace {

// Must stay above stockBitmap, whose initialiser adds to this table: globals in one file are
// constructed in order of declaration.
windows::HandleTable<HGDIOBJ, Bitmap> bitmaps;

HBITMAP AddBitmap(std::shared_ptr<Bitmap> bitmap) {
    return static_cast<HBITMAP>(bitmaps.Add(std::move(bitmap)));
}

// What a new memory context holds: one monochrome pixel, which any number of contexts may have selected.
const HGDIOBJ stockBitmap = CreateBitmap(1, 1, 1, 1, nullptr);

bool IsSupported(const BITMAPINFOHEADER& header) {
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    // Longer headers pass too, since ReadPalette steps over them by biSize. INT32_MIN is refused
    // because std::abs has no positive result for it.
    return header.biSize >= sizeof header && header.biWidth > 0 && header.biHeight != 0 &&
           header.biHeight != INT32_MIN && header.biPlanes == 1 && header.biCompression == BI_RGB &&
           std::ranges::count(kDepths, header.biBitCount) > 0;
}

void ReadPalette(const BITMAPINFOHEADER& header, std::vector<uint32_t>& palette) {
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(&header) + header.biSize);
    // Zero in biClrUsed means a full table, and a larger count is cut to the palette: 300 at depth
    // 8 reads 256 entries. Entries past a short table stay black. Above depth 8 the palette is
    // empty, so nothing is read.
    const size_t count = header.biClrUsed ? std::min<size_t>(header.biClrUsed, palette.size()) : palette.size();
    for (size_t i = 0; i < count; ++i) palette[i] = table[i].rgbRed << 16 | table[i].rgbGreen << 8 | table[i].rgbBlue;
}

}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) try {
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || section || !IsSupported(info->bmiHeader)) return nullptr;

    const BITMAPINFOHEADER& header = info->bmiHeader;
    const auto bitmap = std::make_shared<Bitmap>(header.biWidth, std::abs(header.biHeight), header.biBitCount);
    bitmap->bottomUp = header.biHeight > 0;
    ReadPalette(header, bitmap->palette);
    const HBITMAP handle = AddBitmap(bitmap);
    // Set last, so that every failure leaves the null stored at the start. The caller writes
    // straight into storage that the bitmap owns and must not free it.
    if (bits) *bits = bitmap->bytes.data();
    return handle;
} catch (const std::exception&) {
    return nullptr;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT depth, const void* bits) try {
    if (width == 0 || height == 0) return static_cast<HBITMAP>(stockBitmap);
    if (width < 0 || height < 0 || planes != 1 || (depth != 1 && depth != 32)) return nullptr;

    const auto bitmap = std::make_shared<Bitmap>(width, height, depth);
    bitmap->isMonochrome = depth == 1;
    // Entry 0 keeps its initial black, so the two values read back as black and white.
    if (bitmap->isMonochrome) bitmap->palette.back() = Bitmap::kWhite;

    // The given rows are padded to two bytes, not four.
    const size_t givenRowBytes = (size_t(width) * depth + 15) / 16 * 2;
    // At depth 1 a width of 9 copies 2 bytes into a row of 4, and the rest stays zero. Null bits
    // skip the loop and leave all pixels zero.
    for (int y = 0; bits && y < height; ++y) {
        std::memcpy(bitmap->Row(y), static_cast<const BYTE*>(bits) + y * givenRowBytes, givenRowBytes);
    }
    return AddBitmap(bitmap);
} catch (const std::exception&) {
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    return object == stockBitmap || bitmaps.Remove(object);
}

HDC CreateCompatibleDC(HDC) try {
    const auto context = std::make_shared<windows::DeviceContext>(bitmaps.Find(stockBitmap));
    context->selection = stockBitmap;
    return contexts.Add(context);
} catch (const std::exception&) {
    return nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const auto context = contexts.Find(dc);
    const auto bitmap = bitmaps.Find(object);
    if (!context || context->window || !bitmap) return nullptr;
    // Selecting the bitmap that this context already holds is allowed.
    if (bitmap->isSelected && bitmap != context->bitmap) return nullptr;

    // The old flag is cleared before the new one is set; the other way round, reselecting the same
    // bitmap would leave it unmarked. The handle returned is the previous one, which may have been
    // deleted in the meantime.
    context->bitmap->isSelected = false;
    context->bitmap = bitmap;
    bitmap->isSelected = object != stockBitmap;
    return std::exchange(context->selection, object);
}

BOOL DeleteDC(HDC dc) {
    // Putting the stock bitmap back clears the flag on the caller's bitmap, which another context
    // can then select.
    SelectObject(dc, stockBitmap);
    return contexts.Remove(dc);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const auto context = contexts.Find(dc);
    if (!context) return CLR_INVALID;
    Bitmap& bitmap = *context->bitmap;
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return CLR_INVALID;
    const uint32_t color = bitmap.ColorOf(bitmap.ValueAt(x, y));
    // Swaps red and blue to suit COLORREF: 0x112233 becomes 0x332211.
    return (color & 0xFF) << 16 | (color & 0xFF00) | color >> 16;
}
