/*
 * Places children in equal cells. CellCounts turns the constraint and the current size into
 * columns and rows; PreferredSize and Arrange both build on it, so the measured grid and the
 * placed one follow the same rule. Positions are worked out from the top left with y growing
 * downwards, and other start corners are reached by mirroring the cell indices.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

// Covers each setting that CellCounts and Arrange read from this class; one left out could change
// without changing the hash.
void GridLayoutGroup::HashSettings(uint64_t& hash) const {
    HashValue(hash, cellSize);
    HashValue(hash, spacing);
    HashValue(hash, startCorner);
    HashValue(hash, startAxis);
    HashValue(hash, constraint);
    HashValue(hash, constraintCount);
}

// n cells need only n - 1 gaps, so one gap is added to the space before dividing: 320 units with
// cells of 100 and gaps of 10 give 330 / 110 = 3.
int GridLayoutGroup::FittingCells(float inner, float cell, float gap) const {
    float step = cell + gap;
    // A zero step would fit infinitely many: one row (or column) then holds everything.
    if (step <= 0) return 1 << 20;
    // The small slack keeps an exact fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / step)));
}

Vec2i GridLayoutGroup::CellCounts(int count) const {
    if (count <= 0) return {0, 0};
    Vec2 size = transform().Size();
    int fixed = std::max(1, constraintCount);
    int columns = 0, rows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible:
            columns = FittingCells(size.x - padding.Horizontal(), cellSize.x, spacing.x);
            rows = FittingCells(size.y - padding.Vertical(), cellSize.y, spacing.y);
            break;
    }
    // Only the count along the start axis is kept, limited to the number of children; the other is
    // recomputed so that every child has a cell. With 7 children and room for 3 columns there are
    // 3 rows, even if the height holds just two.
    if (startAxis == Axis::Horizontal) {
        columns = std::clamp(columns, 1, count);
        return {columns, CeilDiv(count, columns)};
    }
    rows = std::clamp(rows, 1, count);
    return {CeilDiv(count, rows), rows};
}

Vec2 GridLayoutGroup::PreferredSize() const {
    Vec2i cells = CellCounts(static_cast<int>(LayoutChildren().size()));
    Vec2 size{padding.Horizontal(), padding.Vertical()};
    // Three columns of 100 with gaps of 10 take 320. Without children only the padding remains.
    if (cells.x > 0) size.x += cells.x * cellSize.x + (cells.x - 1) * spacing.x;
    if (cells.y > 0) size.y += cells.y * cellSize.y + (cells.y - 1) * spacing.y;
    return size;
}

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 size) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Vec2i cells = CellCounts(n);
    int perLine = startAxis == Axis::Horizontal ? cells.x : cells.y;
    Vec2 block{cells.x * cellSize.x + (cells.x - 1) * spacing.x,
               cells.y * cellSize.y + (cells.y - 1) * spacing.y};
    Vec2 inner{size.x - padding.Horizontal(), size.y - padding.Vertical()};
    Vec2 align = AlignmentFractions();
    // The alignment fraction shares out the free space: 400 inner units, a block of 320 and a
    // fraction of 0.5 shift the grid by 40. A block larger than the space makes the shift negative
    // or zero.
    Vec2 origin{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirroring the index makes a part-filled last line start at the chosen corner too: with 3
        // columns, child 3 has column 0 and moves to column 2.
        if (fromRight) column = cells.x - 1 - column;
        if (fromBottom) row = cells.y - 1 - row;
        Vec2 topLeft{origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)};
        PlaceChild(children[i]->transform(), topLeft, cellSize);
    }
}

}  // namespace engine
