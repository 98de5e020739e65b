/*
 * Gives the host the Sprite class with its constructor, Close method and properties. Setting the
 * group or priority stores the value and then, if the sprite belongs to a surface, brings that
 * surface's lists into step. X and Y are written with no code run here, so the renderer finds a
 * move by comparing areas. ScreenX and ScreenY are computed from them and the scroll position.
 */
#include "sprites/Sprite.h"

#include "host/Callback.h"
#include "sprites/SpriteList.h"

// The old bitmap goes first, so that assigning a picture again shows what was drawn on it since. The old picture goes
// last, because it may be the same.
void SetSpriteImage(HostObject instance, int32_t, HostObject picture) {
    SpriteState& sprite = SpriteOf(instance);
    ReleaseSpriteBitmap(sprite);
    const HostObjectRef old = std::exchange(sprite.image, HostObjectRef::Share(picture));
    AcquireSpriteBitmap(sprite);
}

void CloseSprite(HostObject instance) {
    // Detaching may give up the last other reference, and the sprite's state lives in the
    // instance, which is still used afterwards.
    const HostObjectRef keepAlive = HostObjectRef::Share(instance);
    SpriteState& sprite = SpriteOf(instance);
    if (sprite.owner) DetachSprite(*sprite.owner, sprite);
    sprite.image = {};
}

namespace {

void InitSprite(HostObject instance) {
    // The storage is the host's, so the state is constructed in place; fields not named here get
    // their defaults.
    new (&SpriteOf(instance)) SpriteState{.hostObject = instance};
}

void SetSpriteGroup(HostObject instance, int32_t, int32_t group) {
    SpriteState& sprite = SpriteOf(instance);
    sprite.group = group;
    // UpdateSprite reads the group, so it is stored first: 0 takes the sprite out, while 1 changed
    // to 2 leaves it where it is.
    if (sprite.owner && sprite.owner->collisionManager) sprite.owner->collisionManager->UpdateSprite(sprite);
}

void SetSpritePriority(HostObject instance, int32_t, int32_t priority) {
    SpriteState& sprite = SpriteOf(instance);
    sprite.priority = priority;
    if (sprite.owner) ResortSprite(*sprite.owner, sprite);
}

// The point of the world at the screen's corner.
Point ScreenCorner(const SpriteState& sprite) {
    // Without a surface, screen and world coordinates are the same.
    return sprite.owner ? sprite.owner->ScrollPosition() : Point();
}

int32_t GetScreenX(HostObject instance, int32_t) {
    const SpriteState& sprite = SpriteOf(instance);
    return WrapToInteger(sprite.x - ScreenCorner(sprite).x);
}

int32_t GetScreenY(HostObject instance, int32_t) {
    const SpriteState& sprite = SpriteOf(instance);
    return WrapToInteger(sprite.y - ScreenCorner(sprite).y);
}

void SetScreenX(HostObject instance, int32_t, int32_t x) {
    SpriteState& sprite = SpriteOf(instance);
    // The sum is 64 bits wide and only then wrapped: with a scroll of 450, screen x 50 is stored
    // as 500.
    sprite.x = WrapToInteger(x + ScreenCorner(sprite).x);
}

void SetScreenY(HostObject instance, int32_t, int32_t y) {
    SpriteState& sprite = SpriteOf(instance);
    sprite.y = WrapToInteger(y + ScreenCorner(sprite).y);
}

// DirectAccess goes with the offset of a field; the computed properties have none.
PropertyDefinition properties[] = {
    {nullptr, "Group", "Integer", 0, DirectAccess(), Callback<SetSpriteGroup>(), offsetof(SpriteState, group)},
    {nullptr, "Priority", "Integer", 0, DirectAccess(), Callback<SetSpritePriority>(), offsetof(SpriteState, priority)},
    {nullptr, "Image", "Picture", 0, DirectAccess(), Callback<SetSpriteImage>(), offsetof(SpriteState, image)},
    {nullptr, "Y", "Integer", 0, DirectAccess(), DirectAccess(), offsetof(SpriteState, y)},
    {nullptr, "X", "Integer", 0, DirectAccess(), DirectAccess(), offsetof(SpriteState, x)},
    {nullptr, "ScreenY", "Integer", 0, Callback<GetScreenY>(), Callback<SetScreenY>()},
    {nullptr, "ScreenX", "Integer", 0, Callback<GetScreenX>(), Callback<SetScreenX>()},
};

MethodDefinition methods[] = {{Callback<CloseSprite>(), nullptr, "Close"}};

}  // namespace

ClassDefinition spriteClass{
    .name = "Sprite",
    .dataSize = kSpriteDataSize,
    .constructor = Callback<InitSprite>(),
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
};
