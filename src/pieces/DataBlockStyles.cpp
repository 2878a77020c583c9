/*
 * Builds the shape catalogue from one constant table and answers lookups in it. A style's id is
 * its table position plus one, so the order of the table is part of the stored data: moving or
 * removing a row would give saved pieces another shape. InitBlockStyles, run by the constructor,
 * parses each row text into a matrix; the level lists and FindStyle then read that result, while
 * FaceSpriteName goes straight to the table.
 */
#include "pieces/DataBlockStyles.h"

#include <memory>

namespace ninefold {

namespace {
using L = ContainerLevel;

// One table row. The views point at string literals, which live as long as the program, so nothing
// is copied or owned here.
struct Entry {
    L level;
    std::string_view rows;  // top row first, rows separated by '/'
    std::string_view face;
};

// id = position + 1.
const Entry kTable[DataBlockStyles::kStyleCount] = {
    {L::easy, "1", "block_pink"},              // 1
    {L::easy, "11", "block_teal"},             // 2
    {L::easy, "111", "block_green"},           // 3
    {L::medium, "1111", "block_blue"},         // 4
    {L::hard, "11111", "block_red"},           // 5
    {L::easy, "1/1", "block_teal"},            // 6
    {L::easy, "1/1/1", "block_green"},         // 7
    {L::medium, "1/1/1/1", "block_blue"},      // 8
    {L::hard, "1/1/1/1/1", "block_red"},       // 9
    {L::medium, "11/11", "block_yellow"},      // 10
    {L::hard, "010/111/010", "block_purple"},  // 11
    {L::easy, "10/11", "block_orange"},        // 12
    {L::easy, "01/11", "block_orange"},        // 13
    {L::easy, "11/01", "block_orange"},        // 14
    {L::easy, "11/10", "block_orange"},        // 15
    {L::medium, "111/001", "block_blue"},      // 16
    {L::medium, "11/10/10", "block_blue"},     // 17
    {L::medium, "100/111", "block_blue"},      // 18
    {L::medium, "01/01/11", "block_blue"},     // 19
    {L::medium, "100/100/111", "block_teal"},  // 20
    {L::hard, "001/001/111", "block_teal"},    // 21
    {L::hard, "111/001/001", "block_teal"},    // 22
    {L::medium, "111/100/100", "block_teal"},  // 23
    {L::medium, "010/111", "block_purple"},    // 24
    {L::medium, "01/11/01", "block_purple"},   // 25
    {L::medium, "111/010", "block_purple"},    // 26
    {L::medium, "10/11/10", "block_purple"},   // 27
    {L::hard, "010/010/111", "block_pink"},    // 28
    {L::hard, "001/111/001", "block_pink"},    // 29
    {L::hard, "111/010/010", "block_pink"},    // 30
    {L::hard, "100/111/100", "block_pink"},    // 31
    {L::hard, "101/111", "block_green"},       // 32
    {L::hard, "11/01/11", "block_green"},      // 33
    {L::hard, "111/101", "block_green"},       // 34
    {L::hard, "11/10/11", "block_green"},      // 35
    {L::medium, "110/011", "block_red"},       // 36
    {L::hard, "01/11/10", "block_red"},        // 37
    {L::medium, "011/110", "block_yellow"},    // 38
    {L::hard, "10/11/01", "block_yellow"},     // 39
    {L::easy, "10/01", "block_orange"},        // 40
    {L::easy, "01/10", "block_orange"},        // 41
    {L::hard, "100/010/001", "block_purple"},  // 42
    {L::hard, "001/010/100", "block_purple"},  // 43
};

// Starts with one empty row, and each '/' opens the next, so "10/11" becomes {{1, 0}, {1, 1}}. A
// character other than '1' or '/' counts as an empty cell. Row lengths are not compared, so a
// table text must keep its rows equally long, padded with '0'.
ShapeMatrixPtr ParseRows(std::string_view text) {
    std::vector<std::vector<int>> rows(1);
    for (char ch : text) {
        if (ch == '/')
            rows.emplace_back();
        else
            rows.back().push_back(ch == '1' ? 1 : 0);
    }
    return ShapeMatrix::FromArray(rows);
}
}  // namespace

void DataBlockStyles::InitBlockStyles() {
    // Clearing first lets the method run again without doubling the list, which would break the id
    // - 1 lookup.
    allBlockStyles.clear();
    allBlockStyles.reserve(kStyleCount);
    for (int i = 0; i < kStyleCount; ++i)
        allBlockStyles.emplace_back(i + 1, kTable[i].level, ParseRows(kTable[i].rows));
}

// Id 1 sits at index 0 and id 43 at index 42. The list is public, so the id of the entry found is
// compared as well. The pointer leads into allBlockStyles and is no longer valid once
// InitBlockStyles runs again.
const BlockStyle* DataBlockStyles::FindStyle(int id) const {
    if (id < 1 || id > static_cast<int>(allBlockStyles.size())) return nullptr;
    const BlockStyle& s = allBlockStyles[id - 1];
    return s.id == id ? &s : nullptr;
}

// Needs no catalogue object; an id outside the table gets the grey face instead of an error.
std::string_view DataBlockStyles::FaceSpriteName(int id) {
    if (id < 1 || id > kStyleCount) return "block_grey";
    return kTable[id - 1].face;
}

// Goes through the catalogue in id order, so the result is in id order too.
std::vector<BlockStyle> DataBlockStyles::StylesOf(ContainerLevel level) const {
    std::vector<BlockStyle> out;
    for (const BlockStyle& s : allBlockStyles)
        if (s.level == level) out.push_back(s);
    return out;
}

}  // namespace ninefold
