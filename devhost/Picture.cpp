/*
 * Keeps each picture as a canvas together with the packing that its description should have, and
 * offers the functions that read, draw and create pictures. A host object is a handle whose state
 * is one of the two structs below, and the functions find that state by handle and class name.
 * Calls to lock and unlock a description must pair up: the first lock packs the pixels into global
 * memory, and the last unlock frees it. Drawing uses the canvas itself and needs no lock.
 */
#include "devhost/Picture.h"

#include <algorithm>

namespace devhost {
namespace {

struct PictureState {
    PictureState(const Image& image, const DibFormat& packing) : canvas(image), format(packing) {}
    ~PictureState() {
        if (locks > 0) Host::Current().heap.ReportFault("a picture died with its description locked");
    }

    Canvas canvas;
    DibFormat format;
    // Counts the locks not yet undone. While it is above 0, `packed` is a live handle that readers
    // may hold.
    int locks = 0;
    HGLOBAL packed = nullptr;  // Exists only while the description is locked, so a late reader is found out.
};

struct GraphicsState {
    HDC dc;
    // For a Graphics made from a picture this is a share of that picture, whose canvas owns `dc`.
    Object owner;
};

PictureState* FindPicture(HostObject picture) {
    return Host::Current().heap.FindState<PictureState>(picture, "Picture");
}

HDC GraphicsDc(HostObject graphics) {
    const auto* state = Host::Current().heap.FindState<GraphicsState>(graphics, "Graphics");
    return state ? state->dc : nullptr;
}

// Movable memory is a handle and not an address, so it has to be locked for the copy. It is handed
// on unlocked, and UnlockDescription relies on that count of zero.
HGLOBAL ToGlobalMemory(const std::vector<uint8_t>& bytes) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (void* block = GlobalLock(memory)) std::ranges::copy(bytes, static_cast<uint8_t*>(block));
    GlobalUnlock(memory);
    return memory;
}

void LockDescription(HostObject picture, PictureDescription* description) {
    PictureState* state = FindPicture(picture);
    if (!state) return;
    // Only the first lock packs. Nested locks hand out the same memory, so two readers see one
    // description.
    if (state->locks == 0) state->packed = ToGlobalMemory(PackDib(state->canvas.Pixels(), state->format));
    ++state->locks;
    *description = {.data = state->packed, .width = state->canvas.width, .height = state->canvas.height};
}

void UnlockDescription(HostObject picture) {
    PictureState* state = FindPicture(picture);
    if (!state) return;
    Heap& heap = Host::Current().heap;
    if (state->locks == 0) return heap.ReportFault("a picture's description was unlocked too often");
    if (--state->locks > 0) return;

    // GlobalUnlock returns nonzero when locks remain after its own. So one lock is added first: if
    // a reader left one behind, the count goes from 1 to 2 and back to 1, and is reported. Without
    // the added lock it would drop from 1 to 0 and look correct.
    GlobalLock(state->packed);
    if (GlobalUnlock(state->packed)) heap.ReportFault("a picture's memory was left locked");
    // The old handle stays in `packed`, but it is not used again before the next first lock
    // replaces it.
    GlobalFree(state->packed);
}

void DrawPicture(HDC dc, HostObject picture, const HostRect* area, int32_t) {
    const PictureState* state = FindPicture(picture);
    if (state) state->canvas.DrawInto(dc, {area->left, area->top, area->Width(), area->Height()});
}

// It is white, and has no palette to run out of whatever depth is asked for.
HostObject NewBlankPicture(int32_t width, int32_t height, int32_t depth) {
    // A size without pixels gives nil instead of an empty picture.
    if (width < 1 || height < 1) return nullptr;
    return NewPicture(Image(width, height, kWhite), {.depth = depth == 16 || depth == 24 ? depth : 32}).Release();
}

HostObject NewPictureGraphics(HostObject picture) {
    const PictureState* state = FindPicture(picture);
    return state ? NewGraphics(state->canvas.Dc(), Object::Share(picture)).Release() : nullptr;
}

Object NewHostObject(std::string_view className, std::shared_ptr<void> state) {
    Host& host = Host::Current();
    // The result of FindClass is used unchecked, so the class must be registered with the host
    // under exactly this name.
    return Object::Adopt(host.heap.NewObject(*host.FindClass(className), std::move(state)));
}

}  // namespace

Object NewPicture(const Image& image, const DibFormat& format) {
    // PackDib runs here just for its exception. The bytes are dropped, and LockDescription packs
    // again.
    if (format.depth <= 8) PackDib(image, format);  // Too many colours are the caller's error, not a plug-in's.
    return NewHostObject("Picture", std::make_shared<PictureState>(image, format));
}

Object NewGraphics(HDC dc, Object owner) {
    return NewHostObject("Graphics", std::make_shared<GraphicsState>(GraphicsState{dc, std::move(owner)}));
}

HDC DcOf(const Object& graphicsOrPicture) {
    const HostObject handle = graphicsOrPicture.Handle();
    // Nil and everything that is not a Picture go on to GraphicsDc.
    if (handle && graphicsOrPicture.GetClass().name == "Picture") return FindPicture(handle)->canvas.Dc();
    return GraphicsDc(handle);
}

void OfferPictureServices(ServiceTable& services) {
    services.Offer("lockPictureDescription", LockDescription);
    services.Offer("unlockPictureDescription", UnlockDescription);
    services.Offer("drawPicturePrimitive", DrawPicture);
    services.Offer("newPicture", NewBlankPicture);
    services.Offer("pluginPictureGraphicsGetter", NewPictureGraphics);
    services.Offer("MOXIGraphicsDC", GraphicsDc);
}

}  // namespace devhost
