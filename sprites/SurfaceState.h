#pragma once

#include "host/mxcSimpleVector.h"
#include "sprites/CollisionManager.h"
#include "sprites/ImageCache.h"
#include "sprites/Keyboard.h"
#include "sprites/SpriteState.h"

struct SurfaceBuffers;
class SurfaceWatch;

// The data of a SpriteSurface. The host calls no destructor for it, so closing leaves nothing to free, and a closed
// surface takes on nothing new.
struct SurfaceState {
    // The host reads these itself, and writes those that have no setter without telling us.
    HostObjectRef backdrop = {};
    bool clickToStop = true;
    int32_t frameSpeed = 0;
    int32_t depth = 8;
    int32_t scrollX = 0;
    int32_t scrollY = 0;

    HostObject control = nullptr;                    // The surface itself; not a counted reference.
    std::shared_ptr<SurfaceBuffers> buffers = {};    // Shared with whoever is painting tiles into them.
    mxcSimpleVector<SpriteState*, 64> sprites = {};  // In drawing order, which is ascending priority.
    KeyMap keyMap = {};
    std::unique_ptr<CollisionManager> collisionManager = {};
    ImageCache imageCache = {};
    SurfaceWatch* innermostWatch = nullptr;
    bool running = false;
    bool paintingTiles = false;
    bool runIsWanted = false;           // Run was called from inside PaintTile while no loop was running.
    bool closed : 1 = false;            // These two share a byte, so that the counts below fit in the host's block.
    uint8_t wantedLoopsPlayed : 7 = 0;  // Loops played for runIsWanted while the first of them plays, itself included.
    int32_t innermostActivity = 0;  // Which of the SurfaceActivity stretches under way is its innermost; 0 for none.
    uint64_t roundJoined = 0;       // The latest of the SurfaceWork rounds that it has joined; 0 for none.
    // How often work had gone round when the outermost of its paintings and frames under way began, inside its
    // innermost loop; kNoHandlers while none is.
    uint64_t feedingsBeforeHandlers = kNoHandlers;

    static constexpr uint64_t kNoHandlers = UINT64_MAX;

    Point ScrollPosition() const { return {scrollX, scrollY}; }
    int32_t DrawingDepth() const { return depth == 0 ? 32 : depth; }
};

inline constexpr size_t kSurfaceDataSize = std::max<size_t>(128, sizeof(SurfaceState));
ASSERT_I386_LAYOUT(kSurfaceDataSize == 128 && offsetof(SurfaceState, backdrop) == 0 &&
                   offsetof(SurfaceState, clickToStop) == 4 && offsetof(SurfaceState, frameSpeed) == 8 &&
                   offsetof(SurfaceState, depth) == 12 && offsetof(SurfaceState, scrollX) == 16 &&
                   offsetof(SurfaceState, scrollY) == 20);
