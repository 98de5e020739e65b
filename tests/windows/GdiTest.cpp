// These run on our layer and on the real GDI alike.

#include <gtest/gtest.h>

#include <cstring>

#include "devhost/Canvas.h"
#include "devhost/PackedDib.h"

using namespace devhost;

namespace {

// A DIB section of any format that holds an image, selected into a context.
struct Section {
    Section(const Image& image, const DibFormat& format) : area{0, 0, image.width, image.height} {
        const std::vector<uint8_t> packed = PackDib(image, format);
        const size_t size = (image.width * format.depth + 31) / 32 * 4 * image.height;
        void* memory = nullptr;
        const auto* info = reinterpret_cast<const BITMAPINFO*>(packed.data());
        bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &memory, nullptr, 0);
        std::memcpy(memory, packed.data() + packed.size() - size, size);
        SelectObject(dc, bitmap);
    }
    ~Section() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    std::vector<Color> Pixels() const { return ReadPixels(dc, area).pixels; }

    Rect area;
    HBITMAP bitmap;
    HDC dc = CreateCompatibleDC(nullptr);
};

Image Row(std::vector<Color> colors) {
    return Image::Generate(colors.size(), 1, [&](int x, int) { return colors[x]; });
}

TEST(Gdi, CopiesKeepColorsBetweenAllDepthsAndRowOrders) {
    const auto pattern = [](int x, int y) { return (x * x + y) % 3 == 0 ? 0xFF0084 : 0x00FF42; };
    const Image image = Image::Generate(11, 3, pattern);
    const Image other = Image::Generate(11, 3, [&](int x, int y) { return pattern(x + 1, y + 1); });
    for (const int from : {1, 4, 8, 16, 24, 32}) {
        for (const int to : {1, 4, 8, 16, 24, 32}) {
            const Section source(image, {.depth = from, .bottomUp = to == 8});
            const Section destination(other, {.depth = to, .bottomUp = from == 24});
            BitBlt(destination.dc, 0, 0, 11, 3, source.dc, 0, 0, SRCCOPY);
            EXPECT_EQ(destination.Pixels(), image.pixels) << from << " to " << to;
        }
    }
}

TEST(Gdi, NarrowingTruncatesToFiveBitsOrTakesTheNearestPaletteEntry) {
    const Canvas source(Row({0xF8070F, 0x1020E0}));
    const Section highColor(Image(2, 1), {.depth = 16});
    const Section paletted(Row({0x0000FF, 0xFF0000}), {.depth = 8});
    for (const HDC dc : {highColor.dc, paletted.dc}) BitBlt(dc, 0, 0, 2, 1, source.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(highColor.Pixels(), (std::vector<Color>{0xFF0008, 0x1021E7}));
    EXPECT_EQ(paletted.Pixels(), (std::vector<Color>{0xFF0000, 0x0000FF}));
}

TEST(Gdi, RasterOperationsWorkOnStoredValues) {
    const Canvas source(Row({0x0FF00F}));
    for (const auto& [operation, expected] :
         {std::pair<DWORD, Color>{SRCAND, 0x033003}, {SRCPAINT, 0x3FF33F}, {NOTSRCCOPY, 0xF00FF0}}) {
        const Section destination(Row({0x333333}), {.depth = 24});
        BitBlt(destination.dc, 0, 0, 1, 1, source.Dc(), 0, 0, operation);
        EXPECT_EQ(destination.Pixels()[0], expected);
    }

    // Index 1 or index 2 is index 3, whatever their colours.
    const Section paletted(Row({0x000000, 0xFF0000, 0x00FF00, 0x0000FF}), {.depth = 8});
    BitBlt(paletted.dc, 1, 0, 1, 1, paletted.dc, 2, 0, SRCPAINT);
    EXPECT_EQ(paletted.Pixels()[1], 0x0000FFu);
}

TEST(Gdi, OnlyWhiteBecomesOneInAMonochromeBitmap) {
    const Canvas source(Row({kWhite, 0xFFFFFE, kBlack}));
    const HBITMAP mask = CreateBitmap(3, 1, 1, 1, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, mask);
    BitBlt(dc, 0, 0, 3, 1, source.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(ReadPixels(dc, {0, 0, 3, 1}).pixels, (std::vector<Color>{kWhite, kBlack, kBlack}));
    EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
    DeleteDC(dc);
    DeleteObject(mask);
}

TEST(Gdi, ACopyWithinOneBitmapIsClippedAndDoesNotSmear) {
    const auto numbered = [](int x, int y) { return Color(y * 4 + x); };
    for (const int depth : {4, 24}) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {2, -1}, {9, 0}}) {
            const Section section(Image::Generate(4, 4, numbered), {.depth = depth});
            BitBlt(section.dc, dx, dy, 4, 4, section.dc, 0, 0, SRCCOPY);
            const Image expected = Image::Generate(4, 4, [&, dx = dx, dy = dy](int x, int y) {
                const bool covered = x >= dx && x < 4 + dx && y >= dy && y < 4 + dy;
                return covered ? numbered(x - dx, y - dy) : numbered(x, y);
            });
            EXPECT_EQ(section.Pixels(), expected.pixels) << depth << " bits, by " << dx << ", " << dy;
        }
    }
}

TEST(Gdi, RefusesWhatWindowsRefuses) {
    for (const auto& header :
         {DibHeader(0, 4, 32), DibHeader(4, 0, 32), DibHeader(4, 4, 0), DibHeader(1 << 16, 1 << 16, 32)}) {
        const BITMAPINFO info{header, {}};
        void* bits = nullptr;
        EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    }

    const Section section(Image(1, 1), {});
    const HDC second = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(second, section.bitmap), nullptr) << "it is selected elsewhere";
    EXPECT_TRUE(DeleteDC(second));
    EXPECT_FALSE(BitBlt(second, 0, 0, 1, 1, section.dc, 0, 0, SRCCOPY));
}

}  // namespace
