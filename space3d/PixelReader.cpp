/*
 * Gives uniform access to the pixels of a packed device-independent bitmap, whatever its depth.
 * The base class locks the host picture; DibPixelReader then locks the memory block, and
 * PackedBitmap works out from the header where masks, colour table and rows lie. Uncompressed
 * 24-bit and 32-bit pixels are read in place, while other readable formats are converted once into
 * a tight blue, green, red array. Until either succeeds, Bits stays nil, which is how callers
 * learn that there is nothing to read.
 */
#include "space3d/PixelReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "host/ControlServices.h"

PixelReader::PixelReader(HostObject itsPicture) : picture(itsPicture) {
    if (picture) lockPictureDescription(picture, &description);
}

// Runs after the derived reader's members are gone, so the memory block is unlocked before the
// picture is.
PixelReader::~PixelReader() {
    if (picture) unlockPictureDescription(picture);
}

namespace {

constexpr uint8_t kFull = 255;
constexpr size_t kBgrSize = 3;
using Bgr = std::array<uint8_t, kBgrSize>;

// Where the parts of a packed bitmap lie, and what its pixel values mean.
class PackedBitmap {
public:
    explicit PackedBitmap(const uint8_t* block) {
        std::memcpy(&header, block, sizeof header);
        colorTable = block + header.biSize;
        if (header.biCompression == BI_BITFIELDS) {
            // The masks follow the basic header; a longer header includes them.
            std::memcpy(masks, block + sizeof header, sizeof masks);
            // With the 40-byte basic header the masks fill bytes 40 to 51 and the table starts at
            // 52. With a 108-byte header the masks lie inside it, and the table starts at 108.
            colorTable = std::max(colorTable, block + sizeof header + sizeof masks);
        }
        // A count of 0 in an indexed bitmap means a full table, such as 16 entries at 4 bits.
        // Deeper bitmaps may carry a table as well, and Bits has to skip it.
        colorCount = header.biClrUsed == 0 && IsIndexed() ? 1u << Depth() : header.biClrUsed;
    }

    bool IsReadable() const {
        // Accepts 1, 2, 4, 8, 16, 24 and 32 bits. A depth of 0 has no bit set and fails, which
        // matters because the other methods divide up bytes by depth.
        const bool isKnownDepth = Depth() == 24 || (std::has_single_bit(Depth()) && Depth() <= 32);
        return isKnownDepth &&
               (header.biCompression == BI_RGB || (header.biCompression == BI_BITFIELDS && !IsIndexed()));
    }

    bool IsStoredAsBgr() const { return header.biCompression == BI_RGB && Depth() >= 24; }
    uint32_t Depth() const { return header.biBitCount; }
    int64_t Width() const { return header.biWidth; }
    // A negative height marks rows stored from the top down. Widening first matters because the
    // lowest 32-bit value has no positive counterpart.
    int64_t Height() const { return std::abs(int64_t{header.biHeight}); }
    const uint8_t* Bits() const { return colorTable + colorCount * sizeof(RGBQUAD); }
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    size_t RowBytes() const { return static_cast<size_t>((Depth() * Width() + 31) / 32 * 4); }

    Bgr ColorAt(size_t column, size_t row) const {
        const size_t bit = column * Depth();
        const uint8_t* first = Bits() + row * RowBytes() + bit / 8;
        // The leftmost pixel sits in the highest bits. At 4 bits, column 3 starts at bit 12, so it
        // is in byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
        if (IsIndexed()) return TableEntry(*first >> (8 - Depth() - bit % 8) & ((1u << Depth()) - 1));
        uint32_t value = 0;
        std::memcpy(&value, first, Depth() / 8);
        // The masks are stored red, green, blue, but a Bgr starts with blue.
        return {Channel(value, masks[2]), Channel(value, masks[1]), Channel(value, masks[0])};
    }

private:
    bool IsIndexed() const { return Depth() <= 8; }

    Bgr TableEntry(uint32_t index) const {
        Bgr color = {};
        // An index beyond the table gives black instead of reading into the pixels.
        if (index < colorCount) std::memcpy(color.data(), colorTable + index * sizeof(RGBQUAD), color.size());
        return color;
    }

    static uint8_t Channel(uint32_t value, uint32_t mask) {
        // Scales a masked part to 0 to 255 with rounding, without shifting it down first. For mask
        // 0x03E0 (992) and a part of 512, (512 * 255 + 496) / 992 = 132. The product needs 64 bits
        // when the mask lies high in a 32-bit pixel.
        return mask ? static_cast<uint8_t>((uint64_t{value & mask} * kFull + mask / 2) / mask) : 0;
    }

    BITMAPINFOHEADER header;
    const uint8_t* colorTable;
    uint32_t colorCount;
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // Red, green, blue; these are for 16 bits without bit fields.
};

struct UnlockGlobalMemory {
    void operator()(HGLOBAL memory) const { GlobalUnlock(memory); }
};

class DibPixelReader final : public PixelReader {
public:
    explicit DibPixelReader(HostObject itsPicture) : PixelReader(itsPicture) {
        const void* block = description.data ? GlobalLock(description.data) : nullptr;
        if (!block) return;
        // Handing the block to `lock` at once means that it is unlocked even if Convert throws.
        lock.reset(description.data);

        const PackedBitmap bitmap(static_cast<const uint8_t*>(block));
        // The picture record and the bitmap header may disagree on size. Taking the smaller keeps
        // readers within the rows that the header describes.
        description.width = static_cast<int32_t>(std::min<int64_t>(description.width, bitmap.Width()));
        description.height = static_cast<int32_t>(std::min<int64_t>(description.height, bitmap.Height()));
        if (!bitmap.IsReadable() || Width() < 1 || Height() < 1) return;
        if (bitmap.IsStoredAsBgr()) {
            bits = bitmap.Bits();
            pixelStep = bitmap.Depth() / 8;
            rowBytes = bitmap.RowBytes();
        } else {
            Convert(bitmap);
        }
    }

    const uint8_t* Bits() const override { return bits; }
    size_t RowBytes() const override { return rowBytes; }
    size_t PixelStep() const override { return pixelStep; }
    Q3PixelType PixelType() const override { return Q3PixelType::RGB24; }

    void PutPixelWithAlpha(uint8_t* texel, const uint8_t* source, uint8_t alpha) const override {
        texel[0] = alpha;
        std::reverse_copy(source, source + kBgrSize, texel + 1);
    }

    void PutPixel(uint8_t* texel, const uint8_t* source) const override {
        constexpr Bgr kBlack = {};
        const bool isWhite = source[0] == kFull && source[1] == kFull && source[2] == kFull;
        // White becomes four zero bytes, the same as a texel that was never written.
        PutPixelWithAlpha(texel, isWhite ? kBlack.data() : source, isWhite ? 0 : kFull);
    }

private:
    void Convert(const PackedBitmap& bitmap) {
        for (int32_t row = 0; row < Height(); ++row) {
            for (int32_t column = 0; column < Width(); ++column) converted.push_back(bitmap.ColorAt(column, row));
        }
        // Taken after the loops, because push_back may move the array as it grows.
        bits = reinterpret_cast<const uint8_t*>(converted.data());
        pixelStep = sizeof(Bgr);
        rowBytes = Width() * pixelStep;
    }

    std::unique_ptr<void, UnlockGlobalMemory> lock;
    std::vector<Bgr> converted;
    const uint8_t* bits = nullptr;
    size_t pixelStep = 0;
    size_t rowBytes = 0;
};

}  // namespace

std::unique_ptr<PixelReader> NewDibPixelReader(HostObject picture) {
    try {
        return std::make_unique<DibPixelReader>(picture);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
