#include "sprites/SpriteSurface.h"

#include "host/Callback.h"
#include "sprites/BufferUpkeep.h"
#include "sprites/FlickardServices.h"
#include "sprites/FrameLoop.h"
#include "sprites/Renderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteList.h"
#include "sprites/SurfaceActivity.h"
#include "sprites/SurfaceWatch.h"

namespace {

// The host's selectors for a control's position and size.
enum Bound : int32_t { kLeft, kTop, kWidth, kHeight };

SurfaceState& SurfaceOf(HostObject control) {
    return GetControlData<SurfaceState>(control, surfaceControl);
}

void InitSurface(HostObject control) {
    new (&SurfaceOf(control)) SurfaceState{.control = control};
}

void OpenSurface(HostObject control) {
    if (!MOXIinRuntime()) return;
    SurfaceState& surface = SurfaceOf(control);
    surface.closed = false;
    if (surface.collisionManager || !FindHandler<CollisionHandler>(control, collisionEvent)) return;
    surface.collisionManager = std::make_unique<CollisionManager>(surface);
    for (SpriteState* sprite : surface.sprites) surface.collisionManager->AddSprite(*sprite);
}

// Each of the calls below that may bring the buffers up to date more than once spans its work as one, so that the work
// that goes round the surfaces in it is bounded together.
void RedrawSurface(HostObject control) {
    if (!MOXIinRuntime()) return;
    SurfaceState& surface = SurfaceOf(control);
    const SurfaceWork span;
    PresentWholeSurface(surface);
}

void CloseSurface(HostObject control) {
    SurfaceState& surface = SurfaceOf(control);
    SurfaceWatch::AnnounceClosing(surface);
    surface.runIsWanted = false;
    surface.wantedLoopsPlayed = 0;
    surface.innermostActivity = 0;  // Its stretches ended with their watches.
    surface.feedingsBeforeHandlers = SurfaceState::kNoHandlers;
    surface.buffers.reset();
    surface.collisionManager.reset();
    while (!surface.sprites.IsEmpty()) CloseSprite(surface.sprites.Last()->hostObject);
    surface.sprites.Clear();
    surface.imageCache.Clear();
    surface.backdrop = {};
}

void SetBackdrop(HostObject control, int32_t, HostObject picture) {
    SurfaceState& surface = SurfaceOf(control);
    if (surface.closed) return;
    const HostObjectRef old = std::exchange(surface.backdrop, HostObjectRef::Share(picture));
    RequestNewBuffers(surface);
}

int32_t SupportedDepth(int32_t wanted) {
    for (const int32_t depth : {0, 8, 16}) {
        if (wanted <= depth) return depth;
    }
    return 32;
}

void SetDepth(HostObject control, int32_t, int32_t wanted) {
    SurfaceState& surface = SurfaceOf(control);
    const int32_t depth = SupportedDepth(wanted);
    if (std::exchange(surface.depth, depth) != depth) RequestNewBuffers(surface);
}

int32_t GetSurfaceBound(HostObject control, int32_t selector) {
    const HostRect bounds = BoundsOf(control);
    switch (selector) {
        case kLeft: return bounds.left;
        case kTop: return bounds.top;
        case kWidth: return bounds.Width();
        case kHeight: return bounds.Height();
        default: return 0;
    }
}

void SetSurfaceBound(HostObject control, int32_t selector, int32_t value) {
    const bool isSize = selector == kWidth || selector == kHeight;
    if (!isSize || value >= 1) ctlPosSetter(control, selector, value);
}

// Only a call from inside the running loop is nested and returns at once. No frame can be drawn while tiles are being
// painted, so a loop that is asked for then starts as soon as they are done.
void SurfaceRun(HostObject control) {
    RunSurface(SurfaceOf(control));
}

void SurfaceStop(HostObject control) {
    SurfaceOf(control).running = false;
}

// From inside PaintTile the frame's events are raised, and its drawing is left to whoever is painting.
void SurfaceUpdate(HostObject control) {
    SurfaceState& surface = SurfaceOf(control);
    const SurfaceWork span(surface);
    if (surface.paintingTiles || BringBuffersUpToDate(surface)) PlayFrame(surface);
}

// While Run loops, its next frame shows the new position.
void SurfaceScroll(HostObject control, int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    SurfaceState& surface = SurfaceOf(control);
    const SurfaceWork span(surface);
    if (ScrollSurface(surface, {dx, dy}) && !surface.running) RenderSurface(surface);
}

// The Boolean fills the whole register, however much of it the host reads.
int32_t SurfaceKeyTest(HostObject control, int32_t keyCode) {
    SurfaceState& surface = SurfaceOf(control);
    if (!surface.running) PollKeyboard(surface.keyMap);
    return static_cast<uint32_t>(keyCode) < surface.keyMap.size() && surface.keyMap[keyCode];
}

void SurfaceAttach(HostObject control, HostObject sprite) {
    if (sprite) AttachSprite(SurfaceOf(control), SpriteOf(sprite));
}

HostObject SurfaceNewSprite(HostObject control, HostObject picture, int32_t x, int32_t y) {
    HostObjectRef instance = HostObjectRef::Adopt(PluginNewInstance(spriteClass.name));
    if (!instance) return nullptr;

    SurfaceState& surface = SurfaceOf(control);
    SpriteState& sprite = SpriteOf(instance.Get());
    sprite.x = x;
    sprite.y = y;
    // Above the highest priority there is, coming later in the list is what puts it on top.
    if (const SpriteState* top = surface.sprites.Last()) sprite.priority = std::min(top->priority, INT32_MAX - 1) + 1;
    AttachSprite(surface, sprite);
    if (sprite.owner) SetSpriteImage(instance.Get(), 0, picture);
    return instance.Release();
}

PropertyDefinition BoundProperty(const char* name, Bound selector) {
    return {"Appearance", name, "Integer", 0, Callback<GetSurfaceBound>(), Callback<SetSurfaceBound>(), selector};
}

const HostFunction kDirect = DirectAccess();

PropertyDefinition properties[] = {
    {"Behavior", "FrameSpeed", "Integer", 0, kDirect, kDirect, offsetof(SurfaceState, frameSpeed)},
    {"Behavior", "ClickToStop", "Boolean", 0, kDirect, kDirect, offsetof(SurfaceState, clickToStop)},
    {"Behavior", "ClickToClose", "Boolean", kRunTimeOnly, kDirect, kDirect, offsetof(SurfaceState, clickToStop)},
    {"Appearance", "Backdrop", "Picture", 0, kDirect, Callback<SetBackdrop>(), offsetof(SurfaceState, backdrop)},
    {"Appearance", "Depth", "Integer", 0, kDirect, Callback<SetDepth>(), offsetof(SurfaceState, depth)},
    BoundProperty("SurfaceWidth", kWidth),
    BoundProperty("SurfaceHeight", kHeight),
    BoundProperty("SurfaceLeft", kLeft),
    BoundProperty("SurfaceTop", kTop),
    {nullptr, "ScrollY", "Integer", kRunTimeOnly, kDirect, kDirect, offsetof(SurfaceState, scrollY)},
    {nullptr, "ScrollX", "Integer", kRunTimeOnly, kDirect, kDirect, offsetof(SurfaceState, scrollX)},
};

MethodDefinition methods[] = {
    {Callback<SurfaceRun>(), nullptr, "Run"},
    {Callback<SurfaceStop>(), nullptr, "Close"},
    {Callback<SurfaceStop>(), nullptr, "Stop"},
    {Callback<SurfaceNewSprite>(), nullptr, "NewSprite(Image as Picture, X as Integer, Y as Integer) as Sprite"},
    {Callback<SurfaceAttach>(), nullptr, "Attach(s as Sprite)"},
    {Callback<SurfaceKeyTest>(), nullptr, "KeyTest(KeyCode as Integer) as Boolean"},
    {Callback<SurfaceScroll>(), nullptr, "Scroll(dx as Integer, dy as Integer)"},
    {Callback<SurfaceUpdate>(), nullptr, "Update"},
};

EventDefinition events[] = {
    {"PaintTile(g As Graphics, xpos As Integer, ypos as Integer)"},
    {"NextFrame()"},
    {"Collision(s1 as Sprite, s2 as Sprite)"},
};

ControlBehaviour behaviour{
    .constructor = Callback<InitSurface>(),
    .redraw = Callback<RedrawSurface>(),
    .open = Callback<OpenSurface>(),
    .close = Callback<CloseSurface>(),
};

}  // namespace

const EventDefinition& paintTileEvent = events[0];
const EventDefinition& nextFrameEvent = events[1];
const EventDefinition& collisionEvent = events[2];

ControlDefinition surfaceControl{
    .name = "SpriteSurface",
    .dataSize = kSurfaceDataSize,
    .toolbarPictureId = 188,
    .secondPictureId = 189,
    .defaultWidth = 256,
    .defaultHeight = 192,
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
    .events = events,
    .eventCount = std::size(events),
    .behaviour = &behaviour,
};
