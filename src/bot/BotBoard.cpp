/*
 * Plays shapes on a 9 x 9 occupancy board held in one wide bit word. Describe turns a shape into
 * board bits at the top-left corner, and shifting them by row * 9 + column moves the shape to its
 * place. Place checks the fit and hands the shifted bits to PlaceBits, which fills them in and
 * clears complete groups using a mask table built at compile time.
 */
#include "bot/BotBoard.h"

#include <array>

#include "engine/Log.h"

namespace ninefold {

namespace {

constexpr int kBotGroupCount = 27;

// Rows, then columns, then the 3 x 3 squares.
constexpr std::array<BotBits, kBotGroupCount> MakeBotGroups() {
    std::array<BotBits, kBotGroupCount> groups{};
    for (int i = 0; i < BotBoard::kSide; ++i) {
        for (int j = 0; j < BotBoard::kSide; ++j) {
            groups[i] |= BotBoard::Cell(i, j);
            groups[BotBoard::kSide + i] |= BotBoard::Cell(j, i);
            // i picks the square and j the cell in it, both row by row: i = 5, j = 7 gives row 3 +
            // 2 and column 6 + 1, cell (5, 7).
            groups[2 * BotBoard::kSide + i] |= BotBoard::Cell(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3);
        }
    }
    return groups;
}

constexpr std::array<BotBits, kBotGroupCount> kBotGroups = MakeBotGroups();

}  // namespace

BotBoard BotBoard::FromRows(std::initializer_list<std::string_view> rows) {
    BotBoard b;
    int r = 0;
    for (std::string_view row : rows) {
        for (int c = 0; c < kSide && c < static_cast<int>(row.size()); ++c)
            if (r < kSide && (row[c] == '#' || row[c] == '1')) b.Set(r, c, true);
        ++r;
    }
    return b;
}

bool BotBoard::Filled(int row, int column) const {
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return false;
    return (bits_ & Cell(row, column)) != 0;
}

void BotBoard::Set(int row, int column, bool filled) {
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return;
    bits_ = filled ? bits_ | Cell(row, column) : bits_ & ~Cell(row, column);
}

BotShapeBits BotBoard::Describe(const ShapeMatrix& shape) {
    BotShapeBits out;
    const int lastRow = shape.LastFilledRow(), lastColumn = shape.LastFilledColumn();
    if (lastRow < 0 || lastRow >= kSide || lastColumn >= kSide) return out;
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastColumn; ++c)
            if (shape.At(r, c)) {
                out.cells |= Cell(r, c);
                out.offsets[out.offsetCount++] = static_cast<uint8_t>(r * kSide + c);
            }
    out.blockCount = out.offsetCount;
    // Anchors stop where the shape would cross the edge: with last row 2 and last column 1 they
    // cover rows 0 to 6 and columns 0 to 7.
    for (int r = 0; r + lastRow < kSide; ++r)
        for (int c = 0; c + lastColumn < kSide; ++c) out.anchors |= Cell(r, c);
    return out;
}

bool BotBoard::Fits(const ShapeMatrix& shape, int row, int column) const {
    const int lastRow = shape.LastFilledRow();
    if (lastRow < 0) return true;
    // Must precede the shift: cells pushed past column 8 would land at the start of the next row
    // in the bit word.
    if (row < 0 || column < 0 || row + lastRow >= kSide || column + shape.LastFilledColumn() >= kSide)
        return false;
    return (Describe(shape).cells << (row * kSide + column) & bits_) == 0;
}

int BotBoard::PlaceBits(BotBits cells) {
    bits_ |= cells & AllCells();
    BotBits cleared = 0;
    int groups = 0;
    // Complete groups are collected here and emptied after the loop, so a row and a column sharing
    // a cell both count; clearing at once would break the second.
    for (BotBits group : kBotGroups)
        if ((group & cells) && (bits_ & group) == group) {
            cleared |= group;
            ++groups;
        }
    bits_ &= ~cleared;
    return groups;
}

int BotBoard::Place(const ShapeMatrix& shape, int row, int column) {
    if (!Fits(shape, row, column)) {
        engine::LogError("BotBoard: a shape placed at (" + std::to_string(row) + ", " +
                         std::to_string(column) + ") does not fit");
        return 0;
    }
    // Fits accepts an empty shape at any position, even off the board, so this return keeps a
    // negative shift count from being formed.
    if (shape.LastFilledRow() < 0) return 0;
    return PlaceBits(Describe(shape).cells << (row * kSide + column));
}

int BotBoard::EmptyCount() const {
    return kCells - Count(bits_);
}

std::string BotBoard::ToString() const {
    std::string out;
    out.reserve(kSide * (kSide + 1));
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) out += Filled(r, c) ? '#' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace ninefold
