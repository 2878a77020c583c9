#pragma once
// The shape of a piece: a two-dimensional array of 0 and 1, rows from the top and
// columns from the left, always the shape's bounding box. Pieces never write into a
// shape; a turn builds a new one, so one catalogue entry can be shared by every piece
// of that shape.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace ninefold {

class ShapeMatrix {
  public:
    static constexpr int kMaxSide = 5;

    ShapeMatrix() = default;
    // Rows written as digit strings, top row first: {"010", "111", "010"}.
    ShapeMatrix(std::initializer_list<std::string_view> rows);
    // Outside data: rows of 0/1 values. Ragged rows, sides above kMaxSide or values
    // other than 0 and 1 give nothing.
    static std::shared_ptr<const ShapeMatrix> FromArray(const std::vector<std::vector<int>>& rows);
    // An empty matrix of the given size (sides clamped to 0 … kMaxSide).
    static ShapeMatrix Empty(int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int At(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_ ? (rowBits_[row] >> column) & 1
                                                                           : 0;
    }
    void Set(int row, int column, bool on);
    // The bits of one row, column 0 in bit 0.
    uint32_t RowBits(int row) const { return row >= 0 && row < rows_ ? rowBits_[row] : 0; }
    int BlockCount() const;
    // The last row and column holding a 1 (-1 when the shape is empty).
    int LastFilledRow() const;
    int LastFilledColumn() const;
    std::vector<std::vector<int>> ToArray() const;

    bool operator==(const ShapeMatrix& o) const;

  private:
    ShapeMatrix(int rows, int columns) : rows_(rows), columns_(columns) {}

    int rows_ = 0;
    int columns_ = 0;
    uint32_t rowBits_[kMaxSide] = {};
};

using ShapeMatrixPtr = std::shared_ptr<const ShapeMatrix>;

}  // namespace ninefold
