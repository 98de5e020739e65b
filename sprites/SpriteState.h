#pragma once

#include "host/HostReference.h"
#include "sprites/OffscreenBitmap.h"

struct SurfaceState;

// The instance data of a Sprite. The host writes x and y without telling us; a frame notices by comparing.
struct SpriteState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    int32_t group = 0;
    HostObjectRef image = {};
    HostObject hostObject = nullptr;          // The sprite itself; not a counted reference.
    const OffscreenBitmap* bitmap = nullptr;  // From the owner's image cache; nil while detached or without image.
    SurfaceState* owner = nullptr;

    // Where it was last drawn, in the world.
    int32_t lastX = 0;
    int32_t lastY = 0;
    int32_t lastWidth = 0;
    int32_t lastHeight = 0;
    bool changed = true;  // It must be drawn again even if it has not moved.

    Point Position() const { return {x, y}; }
    Area WorldArea() const { return (bitmap ? bitmap->Extent() : Area()) + Position(); }
    Area LastArea() const { return Area::At({lastX, lastY}, lastWidth, lastHeight); }

    void SetLastArea(const Area& area) {
        lastX = area.left;
        lastY = area.top;
        lastWidth = area.Width();
        lastHeight = area.Height();
    }
};

inline constexpr size_t kSpriteDataSize = std::max<size_t>(56, sizeof(SpriteState));
ASSERT_I386_LAYOUT(kSpriteDataSize == 56 && offsetof(SpriteState, x) == 0 && offsetof(SpriteState, y) == 4 &&
                   offsetof(SpriteState, priority) == 8 && offsetof(SpriteState, group) == 12 &&
                   offsetof(SpriteState, image) == 16);
