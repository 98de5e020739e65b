#pragma once

#include "host/mxcSimpleVector.h"
#include "sprites/SpriteState.h"

using CollisionHandler = void(HostObject control, HostObject first, HostObject second);

// The attached sprites whose group is not 0, in the order in which they joined, and the search for those that touch.
class CollisionManager {
public:
    explicit CollisionManager(SurfaceState& surface) : owner(surface) {}

    void AddSprite(SpriteState& sprite);
    void RemoveSprite(SpriteState& sprite);
    void UpdateSprite(SpriteState& sprite);

    // Each pair is tested once, later sprites first, as things stand when its turn comes. The handler may destroy the
    // manager.
    void RaiseCollisions(CollisionHandler* handler);

private:
    struct Member {
        SpriteState* sprite;
        HostObjectRef reference;
    };

    SurfaceState& owner;
    mxcSimpleVector<Member> sprites;
};
