/*
 * Keeps a small grid of 0 and 1 as one bit word per row, column 0 in bit 0, so counting, finding
 * the last filled column and comparing work on whole words. Shapes come in either from digit
 * strings, which are cut to size, or from outside arrays, which are rejected when malformed. Both
 * ways, like Set, leave the bits outside the stated size at zero, and the word-wise methods rely
 * on that.
 */
#include "board/ShapeMatrix.h"

#include <algorithm>
#include <bit>

namespace ninefold {

ShapeMatrix::ShapeMatrix(std::initializer_list<std::string_view> rows) {
    rows_ = std::min<int>(kMaxSide, static_cast<int>(rows.size()));
    int r = 0;
    for (std::string_view row : rows) {
        if (r >= rows_) break;
        // The longest row sets the width; cells missing from shorter rows stay 0, and characters
        // past the fifth are dropped.
        columns_ = std::max(columns_, std::min<int>(kMaxSide, static_cast<int>(row.size())));
        for (int c = 0; c < static_cast<int>(row.size()) && c < kMaxSide; ++c)
            if (row[c] == '1') rowBits_[r] |= 1u << c;
        ++r;
    }
}

ShapeMatrix ShapeMatrix::Empty(int rows, int columns) {
    return ShapeMatrix(std::clamp(rows, 0, kMaxSide), std::clamp(columns, 0, kMaxSide));
}

std::shared_ptr<const ShapeMatrix> ShapeMatrix::FromArray(const std::vector<std::vector<int>>& rows) {
    // Checked before any bit is written, since the row count bounds the index into rowBits_ and
    // the constructor used below does not clamp.
    if (rows.empty() || rows.size() > kMaxSide) return nullptr;
    size_t columns = rows.front().size();
    if (columns == 0 || columns > kMaxSide) return nullptr;
    ShapeMatrix m(static_cast<int>(rows.size()), static_cast<int>(columns));
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != columns) return nullptr;
        for (size_t c = 0; c < columns; ++c) {
            if (rows[r][c] != 0 && rows[r][c] != 1) return nullptr;
            if (rows[r][c]) m.rowBits_[r] |= 1u << c;
        }
    }
    return std::make_shared<const ShapeMatrix>(m);
}

void ShapeMatrix::Set(int row, int column, bool on) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    if (on)
        rowBits_[row] |= 1u << column;
    else
        rowBits_[row] &= ~(1u << column);
}

int ShapeMatrix::BlockCount() const {
    int n = 0;
    for (int r = 0; r < rows_; ++r) n += std::popcount(rowBits_[r]);
    return n;
}

int ShapeMatrix::LastFilledRow() const {
    for (int r = rows_ - 1; r >= 0; --r)
        if (rowBits_[r]) return r;
    return -1;
}

int ShapeMatrix::LastFilledColumn() const {
    uint32_t all = 0;
    for (int r = 0; r < rows_; ++r) all |= rowBits_[r];
    // For the rows 010 and 110 the union is binary 011, with 30 leading zeros, so the result is
    // column 1.
    return all ? 31 - std::countl_zero(all) : -1;
}

std::vector<std::vector<int>> ShapeMatrix::ToArray() const {
    std::vector<std::vector<int>> out(rows_, std::vector<int>(columns_, 0));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) out[r][c] = At(r, c);
    return out;
}

bool ShapeMatrix::operator==(const ShapeMatrix& o) const {
    if (rows_ != o.rows_ || columns_ != o.columns_) return false;
    for (int r = 0; r < rows_; ++r)
        if (rowBits_[r] != o.rowBits_[r]) return false;
    return true;
}

}  // namespace ninefold
