/*
 * Moves sprites between surfaces, keeping the list, reference counts, cached bitmaps and collision
 * manager in step. Attaching appends, sorts and then fetches the bitmap; detaching undoes this.
 * The bitmap steps need the sprite's owner, so it is set before them and cleared after.
 */
#include "sprites/SpriteList.h"

#include "sprites/IndexOf.h"
#include "sprites/Renderer.h"

void AttachSprite(SurfaceState& surface, SpriteState& sprite) {
    if (sprite.owner == &surface || surface.closed) return;
    // Detaching drops the old surface's reference, so this one is taken first to keep the sprite
    // alive between lists.
    HostObjectRef reference = HostObjectRef::Share(sprite.hostObject);
    if (sprite.owner) DetachSprite(*sprite.owner, sprite);

    surface.sprites.Append(&sprite);
    reference.Release();  // The list has it now.
    sprite.owner = &surface;
    ResortSprite(surface, sprite);
    AcquireSpriteBitmap(sprite);
    if (surface.collisionManager) surface.collisionManager->AddSprite(sprite);
}

void DetachSprite(SurfaceState& surface, SpriteState& sprite) {
    EraseSprite(surface, sprite);
    ReleaseSpriteBitmap(sprite);
    if (surface.collisionManager) surface.collisionManager->RemoveSprite(sprite);
    sprite.owner = nullptr;
    // Takes over the list's reference, which is dropped on return, after the entry is gone.
    const HostObjectRef reference = HostObjectRef::Adopt(sprite.hostObject);
    surface.sprites.Remove(IndexOf(surface.sprites, &sprite));
}

void ResortSprite(SurfaceState& surface, SpriteState& sprite) {
    auto& list = surface.sprites;
    const size_t start = IndexOf(list, &sprite);
    if (start == list.Count()) return;
    size_t i = start;
    // Priority 1 appended to 1, 2, 2 swaps past both 2s and stops at index 1.
    for (; i > 0 && sprite.priority < list[i - 1]->priority; --i) std::swap(list[i], list[i - 1]);
    for (; i + 1 < list.Count() && sprite.priority > list[i + 1]->priority; ++i) std::swap(list[i], list[i + 1]);
    if (i != start) MarkForRedraw(sprite);
}

void AcquireSpriteBitmap(SpriteState& sprite) {
    if (!sprite.owner) return;
    MarkForRedraw(sprite);
    sprite.bitmap = sprite.owner->imageCache.AcquireCachedBitmap(sprite.image.Get(), sprite.owner->DrawingDepth());
}

void ReleaseSpriteBitmap(SpriteState& sprite) {
    if (std::exchange(sprite.bitmap, nullptr)) sprite.owner->imageCache.ReleaseCachedBitmap(sprite.image.Get());
}
