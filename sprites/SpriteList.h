// Which sprites a surface shows, and in what order. It holds one reference to each.
#pragma once

#include "sprites/SurfaceState.h"

// Takes the sprite from any other surface.
void AttachSprite(SurfaceState& surface, SpriteState& sprite);

// The caller holds a reference to the sprite.
void DetachSprite(SurfaceState& surface, SpriteState& sprite);

// Moves the sprite to the place for its priority, passing none of equal priority.
void ResortSprite(SurfaceState& surface, SpriteState& sprite);

// Both do nothing to a sprite that is not attached.
void AcquireSpriteBitmap(SpriteState& sprite);
void ReleaseSpriteBitmap(SpriteState& sprite);
