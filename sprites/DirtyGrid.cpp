/*
 * Splits the screen into cells and gathers the damage in each one until the cells are cleared
 * after a frame.
 */
#include "sprites/DirtyGrid.h"

#include <utility>

DirtyGrid::DirtyGrid(const Area& covered)
    : screen(covered),
      columns((screen.right + kCellSize - 1) / kCellSize),
      rows((screen.bottom + kCellSize - 1) / kCellSize),
      cells(columns * rows) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const Point corner{int64_t(i % columns * kCellSize), int64_t(i / columns * kCellSize)};
        cells[i].extent = Intersection(Area::At(corner, kCellSize, kCellSize), screen);
    }
    MarkAll();
}

void DirtyGrid::MarkDirtyCells(const Area& area) {
    ForEachCellNear(area, [&](Cell& cell) {
        // An area that ends at x = 128 also visits the next column, making it dirty without adding
        // damage.
        cell.damage = Hull(cell.damage, Intersection(area, cell.extent));
        if (!std::exchange(cell.isDirty, true)) ++dirtyCount;
    });
}

void DirtyGrid::Clear() {
    for (Cell& cell : cells) cell = {cell.extent, {}, false};
    dirtyCount = 0;
}
