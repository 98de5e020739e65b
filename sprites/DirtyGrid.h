#pragma once

#include <vector>

#include "sprites/Geometry.h"

// What has changed on the screen since the last frame, kept in square cells. Only the damaged part of a cell is
// painted again; a dirty cell goes to the window whole.
class DirtyGrid {
public:
    struct Cell {
        Area extent;
        Area damage;
        bool isDirty = false;
    };

    // It starts damaged all over.
    explicit DirtyGrid(const Area& covered);

    void MarkDirtyCells(const Area& area);
    void MarkAll() { MarkDirtyCells(screen); }
    void Clear();

    bool IsClean() const { return dirtyCount == 0; }
    bool IsAllDirty() const { return dirtyCount == cells.size(); }
    const std::vector<Cell>& Cells() const { return cells; }

    // Calls paint(part) for each part of `area` that is damaged. The parts do not overlap.
    template <typename Function>
    void ForEachDamagedPart(const Area& area, Function paint) {
        ForEachCellNear(area, [&](const Cell& cell) {
            const Area part = Intersection(area, cell.damage);
            if (!part.IsEmpty()) paint(part);
        });
    }

private:
    static constexpr size_t kCellSize = 128;

    // The cells that the area covers, and those that it touches with its right or bottom edge.
    template <typename Function>
    void ForEachCellNear(const Area& area, Function visit) {
        const Area visible = Intersection(area, screen);
        if (visible.IsEmpty()) return;
        const size_t lastColumn = std::min(size_t(visible.right) / kCellSize, columns - 1);
        const size_t lastRow = std::min(size_t(visible.bottom) / kCellSize, rows - 1);
        for (size_t row = size_t(visible.top) / kCellSize; row <= lastRow; ++row) {
            for (size_t column = size_t(visible.left) / kCellSize; column <= lastColumn; ++column) {
                visit(cells[row * columns + column]);
            }
        }
    }

    Area screen;
    size_t columns;
    size_t rows;
    std::vector<Cell> cells;  // Row by row.
    size_t dirtyCount = 0;
};
