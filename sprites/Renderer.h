// After each frame the control shows what painting the tiles and then every sprite in list order would show. A frame
// does just that, but only where something has changed.
#pragma once

#include "sprites/SurfaceState.h"

// May raise PaintTile.
void RenderSurface(SurfaceState& surface);

// Shows the last frame again, or a new one if the buffers have been remade or scrolled since. May raise PaintTile.
void PresentWholeSurface(SurfaceState& surface);

// The next frame takes the sprite off the screen; until then the last frame stays whole.
void EraseSprite(SurfaceState& surface, SpriteState& sprite);

// For a change that neither the sprite's position nor its size reveals.
inline void MarkForRedraw(SpriteState& sprite) {
    sprite.changed = true;
}
