/*
 * Draws a frame into the screen buffer and copies the dirty cells to the window. Damage is noted
 * for every sprite before the background is restored. Then all sprites are drawn in list order,
 * clipped to the damage, so overlaps come out right even where a sprite did not change. Sprite
 * areas are in world coordinates and the grid in screen coordinates, hence the subtraction of the
 * view.
 */
#include "sprites/Renderer.h"

#include "sprites/Blitter.h"
#include "sprites/BufferUpkeep.h"
#include "sprites/SurfaceBuffers.h"

namespace {

void NoteChanges(SurfaceBuffers& buffers, SpriteState& sprite) {
    const Area area = sprite.WorldArea();
    if (!sprite.changed && area == sprite.LastArea()) return;
    // The place it left needs painting as well as the new one: 20 wide, moved from x = 100 to 130
    // with the view at 50, it damages 50 to 70 and 80 to 100.
    buffers.grid.MarkDirtyCells(sprite.LastArea() - buffers.view);
    buffers.grid.MarkDirtyCells(area - buffers.view);
    sprite.SetLastArea(area);
    sprite.changed = false;
}

void DrawSprite(SurfaceBuffers& buffers, const SpriteState& sprite) {
    const Area area = sprite.WorldArea() - buffers.view;
    buffers.grid.ForEachDamagedPart(
        area, [&](const Area& part) { Blitter::CopyMasked(*sprite.bitmap, area.Corner(), buffers.screen, part); });
}

void PresentDirtyCells(const SurfaceBuffers& buffers, const WindowTarget& target) {
    if (buffers.grid.IsAllDirty()) return Blitter::CopyToWindow(buffers.screen, buffers.size, target);
    for (const DirtyGrid::Cell& cell : buffers.grid.Cells()) {
        if (cell.isDirty) Blitter::CopyToWindow(buffers.screen, cell.extent, target);
    }
}

}  // namespace

void RenderSurface(SurfaceState& surface) {
    if (!BringBuffersUpToDate(surface)) return;
    SurfaceBuffers& buffers = *surface.buffers;
    DirtyGrid& grid = buffers.grid;

    const WindowTarget target = Blitter::NewWindowTarget(surface.control);
    // A control that has moved in its window needs every cell shown at the new place, even if no
    // sprite changed.
    if (std::exchange(buffers.placeInWindow, target.bounds.Corner()) != target.bounds.Corner()) grid.MarkAll();
    for (SpriteState* sprite : surface.sprites) NoteChanges(buffers, *sprite);
    if (grid.IsClean()) return;

    for (const DirtyGrid::Cell& cell : grid.Cells()) buffers.RestoreBackground(cell.damage);
    for (const SpriteState* sprite : surface.sprites) DrawSprite(buffers, *sprite);
    PresentDirtyCells(buffers, target);
    grid.Clear();
    buffers.holdsLastFrame = true;
}

// Buffers that were made or moved since the last frame have every cell dirty, so the new frame is shown whole.
void PresentWholeSurface(SurfaceState& surface) {
    if (!BringBuffersUpToDate(surface)) return;
    if (!surface.buffers->holdsLastFrame) return RenderSurface(surface);
    Blitter::CopyToWindow(surface.buffers->screen, surface.buffers->size, Blitter::NewWindowTarget(surface.control));
}

void EraseSprite(SurfaceState& surface, SpriteState& sprite) {
    if (surface.buffers) surface.buffers->grid.MarkDirtyCells(sprite.LastArea() - surface.buffers->view);
    // Empty, so a later frame marks only the sprite's new place.
    sprite.SetLastArea({});
}
