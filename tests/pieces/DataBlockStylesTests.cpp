/*
 * Checks the fixed catalogue of 43 block shapes and the clockwise turn that maps one shape onto
 * another. The first test reads the table: its order, sample matrices, the split by difficulty and
 * the tight fit of each matrix. The second turns the shapes with BlockContainer::MatrixTransfer
 * and looks the result up in the catalogue again, so table and turn must agree. Small helpers
 * reduce styles and matrices to ids and strings, which keeps a failed comparison readable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"

using ninefold::BlockContainer;
using ninefold::ContainerLevel;
using ninefold::DataBlockStyles;
using ninefold::ShapeMatrix;

namespace {

std::vector<int> Ids(const std::vector<ninefold::BlockStyle>& styles) {
    std::vector<int> out;
    for (auto& s : styles) out.push_back(s.id);
    return out;
}

// Writes a matrix as text with '/' between rows, so 111 over 001 becomes "111/001". A cell is
// added to '0', which gives a readable digit just for values 0 to 9.
std::string Rows(const ShapeMatrix& m) {
    std::string out;
    for (int r = 0; r < m.Rows(); ++r) {
        if (r) out += '/';
        for (int c = 0; c < m.Columns(); ++c) out += char('0' + m.At(r, c));
    }
    return out;
}

// Finds a style by comparing cells, not pointers. It returns 0 when nothing matches, which cannot
// be mistaken for a hit because catalogue ids start at 1.
int IdOf(const DataBlockStyles& styles, const ShapeMatrix& m) {
    for (auto& s : styles.GetAllStyles())
        if (*s.matrix == m) return s.id;
    return 0;
}

TEST(DataBlockStyles, CatalogueIsTheTableInIdOrder) {
    DataBlockStyles styles;
    const auto& all = styles.GetAllStyles();
    // Stops the test on a wrong size, since the loop below indexes 43 entries.
    ASSERT_EQ(all.size(), 43u);
    for (int i = 0; i < 43; ++i) EXPECT_EQ(all[i].id, i + 1);
    // A few rows of the table as stored in saves and level files.
    EXPECT_EQ(Rows(*styles.FindStyle(11)->matrix), "010/111/010");
    EXPECT_EQ(Rows(*styles.FindStyle(16)->matrix), "111/001");
    EXPECT_EQ(Rows(*styles.FindStyle(37)->matrix), "01/11/10");
    EXPECT_EQ(Rows(*styles.FindStyle(43)->matrix), "001/010/100");
    EXPECT_EQ(Rows(*styles.FindStyle(9)->matrix), "1/1/1/1/1");
    EXPECT_EQ(styles.FindStyle(0), nullptr);
    EXPECT_EQ(styles.FindStyle(44), nullptr);

    // The three difficulty lists hold 11, 15 and 17 ids. Together they make 43 with no id
    // repeated, so a shape moved to another level must leave its old list.
    EXPECT_EQ(Ids(styles.GetEasyLevelStyles()), (std::vector<int>{1, 2, 3, 6, 7, 12, 13, 14, 15, 40, 41}));
    EXPECT_EQ(Ids(styles.GetMediumStyles()),
              (std::vector<int>{4, 8, 10, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 36, 38}));
    EXPECT_EQ(Ids(styles.GetHardStyles()),
              (std::vector<int>{5, 9, 11, 21, 22, 28, 29, 30, 31, 32, 33, 34, 35, 37, 39, 42, 43}));

    std::set<std::string> faces;
    for (auto& s : all) {
        const ShapeMatrix& m = *s.matrix;
        EXPECT_NE(s.level, ContainerLevel::undefine) << s.id;
        // Every matrix is its bounding box.
        EXPECT_EQ(m.LastFilledRow(), m.Rows() - 1) << s.id;
        EXPECT_EQ(m.LastFilledColumn(), m.Columns() - 1) << s.id;
        EXPECT_TRUE(m.RowBits(0)) << s.id;
        // The rows are merged because no single row need reach the edge. For shape 43,
        // "001/010/100", the three one-bit rows combine to 7, which has bit 0 set.
        uint32_t columns = 0;
        for (int r = 0; r < m.Rows(); ++r) columns |= m.RowBits(r);
        EXPECT_TRUE(columns & 1u) << s.id;
        faces.insert(std::string(DataBlockStyles::FaceSpriteName(s.id)));
    }
    EXPECT_GE(faces.size(), 7u) << "the tray looks colourful";
}

// Every shape family under the clockwise quarter turn: each turn lands on the next
// member of the family, four turns are the shape itself.
TEST(DataBlockStyles, QuarterTurnsStayInsideEachFamily) {
    DataBlockStyles styles;
    // The order inside a family is the order of turning, not of ids. Shape 12 turns into 15, then
    // 14, then 13, and 13 turns back into 12.
    const std::vector<std::vector<int>> orbits = {{1},
                                                  {10},
                                                  {11},
                                                  {2, 6},
                                                  {3, 7},
                                                  {4, 8},
                                                  {5, 9},
                                                  {12, 15, 14, 13},
                                                  {16, 19, 18, 17},
                                                  {20, 23, 22, 21},
                                                  {24, 27, 26, 25},
                                                  {28, 31, 30, 29},
                                                  {32, 35, 34, 33},
                                                  {36, 37},
                                                  {38, 39},
                                                  {40, 41},
                                                  {42, 43}};
    std::set<int> seen;
    for (const auto& orbit : orbits) {
        for (size_t i = 0; i < orbit.size(); ++i) {
            const ShapeMatrix& shape = *styles.FindStyle(orbit[i])->matrix;
            ninefold::ShapeMatrixPtr turned = BlockContainer::MatrixTransfer(shape);
            // The modulo wraps the last member to the first. In a one-member family the index
            // stays 0, so the shape must turn into itself.
            EXPECT_EQ(IdOf(styles, *turned), orbit[(i + 1) % orbit.size()]) << "turning " << orbit[i];
            // Starts at 1 because one turn is already done; three more complete the circle,
            // whatever the family's size.
            for (int k = 1; k < 4; ++k) turned = BlockContainer::MatrixTransfer(*turned);
            EXPECT_EQ(*turned, shape) << orbit[i];
            EXPECT_EQ(turned->BlockCount(), shape.BlockCount());
            seen.insert(orbit[i]);
        }
        // Only the one-member families are unchanged by a turn.
        EXPECT_EQ(orbit.size() == 1, *BlockContainer::MatrixTransfer(*styles.FindStyle(orbit[0])->matrix) ==
                                         *styles.FindStyle(orbit[0])->matrix);
    }
    // Shows that the families leave no catalogue shape out. A new style has to be added to a
    // family as well as to the table.
    EXPECT_EQ(seen.size(), 43u);
}

}  // namespace
