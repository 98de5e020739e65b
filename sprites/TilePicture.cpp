// The application draws only through the host's Graphics, so a tile travels into a host picture and back.

#include "host/HostReference.h"
#include "sprites/FlickardServices.h"
#include "sprites/MemoryDc.h"
#include "sprites/OffscreenBitmap.h"

namespace {

constexpr int32_t kNoDepth = -1;

// Shared by all surfaces, and kept until a tile of another depth is painted: a surface that closes leaves it to the
// next. It is a bare handle because the host must not be called while the library unloads.
HostObject sTilePic = nullptr;
int32_t tilePicDepth = kNoDepth;

void KeepTilePicture(HostObject picture, int32_t depth) {
    const HostObjectRef old = HostObjectRef::Adopt(std::exchange(sTilePic, picture));
    tilePicDepth = depth;
}

// Takes the shared picture away for one tile, so that a handler which makes another surface paint cannot spoil it.
class BorrowedPicture {
public:
    explicit BorrowedPicture(int32_t wantedDepth) : depth(wantedDepth) {
        if (tilePicDepth != depth) KeepTilePicture(nullptr, kNoDepth);
        picture = HostObjectRef::Adopt(std::exchange(sTilePic, nullptr));
        if (!picture) picture = HostObjectRef::Adopt(newPicture(kTileSize, kTileSize, depth));
        if (!picture) OutputDebugStringA("new sTilePic is nil\n");
    }

    ~BorrowedPicture() { KeepTilePicture(picture.Release(), depth); }

    HostObject Get() const { return picture.Get(); }

private:
    int32_t depth;
    HostObjectRef picture;
};

}  // namespace

void OffscreenBitmap::PaintTile(PaintTileHandler* handler, HostObject control, int32_t column, int32_t row,
                                Point place) {
    if (!handler || !bitmap) return;

    const BorrowedPicture picture(depth);
    HostObjectRef graphics = HostObjectRef::Adopt(picture.Get() ? pluginPictureGraphicsGetter(picture.Get()) : nullptr);
    if (!graphics) OutputDebugStringA("g is nil\n");
    const HDC pictureDc = graphics ? MOXIGraphicsDC(graphics.Get()) : nullptr;

    const MemoryDc selfDc(bitmap, "selfDC is nil\n");
    BitBlt(pictureDc, 0, 0, kTileSize, kTileSize, selfDc, place.x, place.y, SRCCOPY);
    handler(control, graphics.Get(), column, row);
    graphics = {};

    // A picture that never received the tile must not replace it.
    if (!pictureDc || !selfDc) return;
    const HostRect tile{int16_t(place.y), int16_t(place.x), int16_t(place.y + kTileSize), int16_t(place.x + kTileSize)};
    drawPicturePrimitive(selfDc, picture.Get(), &tile, 0);
}
