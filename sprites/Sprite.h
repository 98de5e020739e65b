// The class Sprite.
#pragma once

#include "sprites/SpriteState.h"

extern ClassDefinition spriteClass;

inline SpriteState& SpriteOf(HostObject instance) {
    return GetInstanceData<SpriteState>(instance, spriteClass);
}

void SetSpriteImage(HostObject instance, int32_t, HostObject picture);

// Detaches the sprite and drops its image.
void CloseSprite(HostObject instance);
