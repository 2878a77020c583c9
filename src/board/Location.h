#pragma once
// A cell of the board, or a square inside a piece's shape matrix: row 0 is the top,
// column 0 the left. The field names are those of the stored level and save records.
namespace ninefold {

struct Location {
    int rowIndex = 0;
    int cloumnIndex = 0;

    constexpr Location() = default;
    constexpr Location(int r, int c) : rowIndex(r), cloumnIndex(c) {}
    constexpr bool operator==(const Location&) const = default;
};

}  // namespace ninefold
