// A transfer is clipped once and picks its inner loop once. Source pixels are converted to the destination's format
// first; the raster operation then works on the values, which at depths up to 8 are palette indexes.

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/windows/GdiObjects.h"

using windows::Bitmap;

namespace {

// One axis of a transfer, clipped to both bitmaps.
struct Extent {
    Extent(int64_t toStart, int64_t fromStart, int64_t size, int toSize, int fromSize) {
        if (size < 0) {
            toStart += size;
            fromStart += size;
            size = -size;
        }
        const int64_t skipped = std::max({int64_t{0}, -toStart, -fromStart});
        length = std::max<int64_t>(0, std::min({size, toSize - toStart, fromSize - fromStart}) - skipped);
        to = toStart + skipped;
        from = fromStart + skipped;
    }

    // The steps are ordered so that a transfer within one bitmap reads each pixel before it is overwritten.
    int Step(int index) const { return to > from ? length - 1 - index : index; }

    int to;
    int from;
    int length;
};

struct Transfer {
    Bitmap& destination;
    Bitmap& source;
    Extent columns;
    Extent rows;

    bool HasOneFormat() const { return source.depth == destination.depth && source.palette == destination.palette; }

    // For whole-byte pixels: copyRow(to, from, count).
    template <typename Function>
    void ForEachRow(Function copyRow) const {
        for (int i = 0; i < rows.length; ++i) {
            const int y = rows.Step(i);
            copyRow(destination.Row(rows.to + y) + size_t(columns.to) * destination.depth / 8,
                    source.Row(rows.from + y) + size_t(columns.from) * source.depth / 8, columns.length);
        }
    }
};

// Each pixel but the last is moved as four bytes, so that nothing beyond the row is touched.
void Widen24To32(BYTE* to, const BYTE* from, int count) {
    for (; count > 1; --count, to += 4, from += 3) {
        uint32_t pixel;
        std::memcpy(&pixel, from, 4);
        pixel &= Bitmap::kWhite;
        std::memcpy(to, &pixel, 4);
    }
    std::memcpy(to, from, 3);
    to[3] = 0;
}

void Narrow32To24(BYTE* to, const BYTE* from, int count) {
    for (; count > 1; --count, to += 3, from += 4) std::memcpy(to, from, 4);
    std::memcpy(to, from, 3);
}

// The copies that frames are made of. False when the transfer is none of them.
bool CopyQuickly(const Transfer& transfer) {
    const Bitmap& source = transfer.source;
    const int toDepth = transfer.destination.depth;
    if (source.depth >= 8 && transfer.HasOneFormat()) {
        transfer.ForEachRow(
            [&](BYTE* to, const BYTE* from, size_t count) { std::memmove(to, from, count * toDepth / 8); });
    } else if (source.depth == 32 && toDepth == 24) {
        transfer.ForEachRow(Narrow32To24);
    } else if (source.depth == 24 && toDepth == 32) {
        transfer.ForEachRow(Widen24To32);
    } else if (source.depth == 16 && toDepth == 32) {
        transfer.ForEachRow([](BYTE* to, const BYTE* from, int count) {
            for (int x = 0; x < count; ++x) {
                const uint32_t color = windows::WidenHighColor(from[2 * x] | from[2 * x + 1] << 8);
                std::memcpy(to + 4 * x, &color, 4);
            }
        });
    } else if (source.depth == 8 && toDepth == 32) {
        transfer.ForEachRow([palette = source.palette.data()](BYTE* to, const BYTE* from, int count) {
            for (int x = 0; x < count; ++x) std::memcpy(to + 4 * x, &palette[from[x]], 4);
        });
    } else {
        return false;
    }
    return true;
}

// Turns source values into destination values, and remembers recent answers because searching a palette is slow.
class Converter {
public:
    explicit Converter(const Transfer& served) : transfer(served), keepsValues(served.HasOneFormat()) {}

    uint32_t operator()(uint32_t value) {
        if (keepsValues) return value;
        const uint32_t color = transfer.source.ColorOf(value);
        Answer& answer = recent[color % recent.size()];
        if (answer.color != color) answer = {color, transfer.destination.ValueOf(color)};
        return answer.value;
    }

private:
    struct Answer {
        uint32_t color = CLR_INVALID;
        uint32_t value = 0;
    };

    const Transfer& transfer;
    bool keepsValues;
    std::array<Answer, 509> recent;  // A prime number of them, so that every channel has a say in the slot.
};

uint32_t Combine(DWORD operation, uint32_t source, uint32_t destination) {
    switch (operation) {
        case NOTSRCCOPY: return ~source;
        case SRCAND: return source & destination;
        case SRCPAINT: return source | destination;
        default: return source;
    }
}

void CombinePixels(const Transfer& transfer, DWORD operation) {
    const auto& [destination, source, columns, rows] = transfer;
    Converter convert(transfer);
    for (int i = 0; i < rows.length; ++i) {
        const int y = rows.Step(i);
        for (int j = 0; j < columns.length; ++j) {
            const int x = columns.Step(j);
            const uint32_t value = convert(source.ValueAt(columns.from + x, rows.from + y));
            const uint32_t old = destination.ValueAt(columns.to + x, rows.to + y);
            destination.SetValueAt(columns.to + x, rows.to + y, Combine(operation, value, old));
        }
    }
}

}  // namespace

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD operation) {
    const auto to = windows::contexts.Find(destination);
    const auto from = windows::contexts.Find(source);
    if (!to || !from) return FALSE;
    if (operation != SRCCOPY && operation != NOTSRCCOPY && operation != SRCAND && operation != SRCPAINT) return FALSE;

    const Transfer transfer{*to->bitmap, *from->bitmap,
                            Extent(x, sourceX, width, to->bitmap->width, from->bitmap->width),
                            Extent(y, sourceY, height, to->bitmap->height, from->bitmap->height)};
    if (transfer.columns.length == 0) return TRUE;
    if (operation != SRCCOPY || !CopyQuickly(transfer)) CombinePixels(transfer, operation);
    return TRUE;
}
