#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a
// corner. Every child is sized to the cell.
#include "engine/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before starting the next one.
    Axis startAxis = Axis::Horizontal;
    // Flexible fits as many cells in a row (or column) as the rectangle holds.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    // Columns and rows the grid uses for count children at its current size.
    Vec2i CellCounts(int count) const;

  protected:
    void HashSettings(uint64_t& hash) const override;
    void Arrange(const std::vector<GameObject*>& children, Vec2 size) override;

  private:
    // Cells that fit along one axis of the inner rectangle (at least one).
    int FittingCells(float inner, float cell, float gap) const;
};

}  // namespace engine
