#pragma once
// The bot's picture of the classic 9 x 9 board: one bit a cell in a single 128-bit word
// (bit row * 9 + column), so a copy is two words and a fit test or the detection of the
// complete rows, columns and squares is a handful of word operations. It models only
// occupancy: no obstacles with several layers, no shadows, no animation.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "board/ShapeMatrix.h"

namespace ninefold {

__extension__ typedef unsigned __int128 BotBits;

// A shape seen as board bits: its cells when its top-left element lies on cell (0, 0),
// and the cells where that element may lie with the whole shape inside the board.
struct BotShapeBits {
    BotBits cells = 0;
    BotBits anchors = 0;
    int blockCount = 0;
    int offsetCount = 0;
    uint8_t offsets[ShapeMatrix::kMaxSide * ShapeMatrix::kMaxSide] = {};
};

class BotBoard {
  public:
    static constexpr int kSide = 9;
    static constexpr int kCells = kSide * kSide;

    BotBoard() = default;
    static BotBoard FromBits(BotBits bits) {
        BotBoard b;
        b.bits_ = bits & AllCells();
        return b;
    }
    // Rows of text, top row first: '#' or '1' filled, anything else empty.
    static BotBoard FromRows(std::initializer_list<std::string_view> rows);

    bool Filled(int row, int column) const;
    void Set(int row, int column, bool filled);
    bool Fits(const ShapeMatrix& shape, int row, int column) const;
    // Puts the shape down (it must fit) and clears every complete row, column and square.
    // Returns the number of groups cleared; a shape that does not fit is logged and left out.
    int Place(const ShapeMatrix& shape, int row, int column);
    int EmptyCount() const;
    bool operator==(const BotBoard& o) const { return bits_ == o.bits_; }
    // 9 lines of '#' and '.', for test failure messages.
    std::string ToString() const;

    BotBits Bits() const { return bits_; }
    // Sets the cells (which must be empty) and clears the complete groups; returns their
    // number. The fast path of the search.
    int PlaceBits(BotBits cells);
    // The cells where the top-left element of the shape may lie so that it fits.
    BotBits FitAnchors(const BotShapeBits& shape) const {
        const BotBits empty = ~bits_ & AllCells();
        BotBits fits = shape.anchors;
        for (int i = 0; i < shape.offsetCount && fits; ++i) fits &= empty >> shape.offsets[i];
        return fits;
    }

    static BotShapeBits Describe(const ShapeMatrix& shape);
    static constexpr BotBits Cell(int row, int column) { return BotBits(1) << (row * kSide + column); }
    static constexpr BotBits AllCells() { return (BotBits(1) << kCells) - 1; }
    // Bits counted by halves and sums: the build targets processors without a popcount
    // instruction, where the library call costs more than this.
    static int Count(BotBits bits) {
        return CountWord(static_cast<uint64_t>(bits)) + CountWord(static_cast<uint64_t>(bits >> 64));
    }
    // The index of the lowest set bit; bits must not be empty.
    static int LowestIndex(BotBits bits) {
        const auto low = static_cast<uint64_t>(bits);
        return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(bits >> 64));
    }

  private:
    static int CountWord(uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return static_cast<int>((x * 0x0101010101010101ull) >> 56);
    }

    BotBits bits_ = 0;
};

}  // namespace ninefold
