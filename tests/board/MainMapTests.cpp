/*
 * Checks the game board on a real headless scene: how cells group into rows, columns and squares,
 * where shapes fit, what a hovering piece previews and what a drop clears. Most tests set the
 * board up as rows of digits, spawn a piece, hover it and drop it, then read the cells. Hovering
 * has to come first, because it sets the match and the preview lists that the drop relies on. A
 * cell's state changes at the drop while its picture follows over later frames, so tests about
 * pictures step the harness and tests about state need not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "board/BoardFixture.h"
#include "board/MainMap.h"
#include "pieces/DataBlockStyles.h"

namespace board_tests {
namespace {

using MainMapTest = BoardFixture;
using ninefold::ShapeMatrix;

TEST_F(MainMapTest, SquareListsFollowTheThreeByThreeSquares) {
    ASSERT_EQ(map().sudokuList.size(), 9u);
    for (auto& square : map().sudokuList) EXPECT_EQ(square.size(), 9u);
    EXPECT_EQ(
        Locations(map().sudokuList[0]),
        (std::vector<Location>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    // Squares are numbered left to right, then top to bottom, by 3 * (row / 3) + column / 3. Cell
    // (3, 6) gives 3 * 1 + 2 = 5 and is the top-left cell of its square, so it leads list 5.
    EXPECT_EQ(map().sudokuList[5].front()->location, Location(3, 6));
    for (int k = 0; k < 9; ++k)
        for (auto& c : map().sudokuList[k])
            EXPECT_EQ(3 * (c->location.rowIndex / 3) + c->location.cloumnIndex / 3, k);
    EXPECT_EQ(Locations(map().GetEntireCloumnList(4)), ColumnRun(4, 0, 1, 9));
    EXPECT_EQ(Locations(map().GetEntireRowList(8)), RowRun(8, 0, 1, 9));
}

TEST_F(MainMapTest, JigsawBoardHasTenByTenGaplessCellsAndWholeColumns) {
    map().CreateJigsawMap(10);
    h.Step();
    EXPECT_EQ(map().maxRowCloumn, 10);
    ASSERT_EQ(map().mapBlockList.size(), 10u);
    // Ten does not divide into squares of three, so the jigsaw board keeps no square lists, and
    // code that walks them has to cope with an empty list.
    EXPECT_TRUE(map().sudokuList.empty());
    EXPECT_EQ(map().mapTransform->ChildCount(), 100u) << "the classic cells are gone";
    BlockMap& c = cell(9, 9);
    EXPECT_EQ(c.gameObject()->name(), "JigsawMap-9-9");
    EXPECT_NEAR(c.transform().LocalPosition().x, 144.0f * 9, 1e-3);
    EXPECT_NEAR(c.transform().LocalPosition().y, -144.0f * 9, 1e-3);
    EXPECT_TRUE(FaceShown(9, 9));
    EXPECT_EQ(c.mFaceImg->sprite, h.app().resources().GetSprite("blocksavebox_bg"));
    EXPECT_EQ(Locations(map().GetEntireCloumnList(3)), ColumnRun(3, 0, 1, 10));
    // A column with rows 0-8 taken but row 9 free is not complete.
    for (int r = 0; r < 9; ++r) cell(r, 3).SetClearCount(1);
    // Column length has to come from the current board size. A loop fixed at nine rows would see
    // rows 0 to 8 taken and call this column complete.
    EXPECT_FALSE(map().IsCloumnOccupied(3));

    map().CreateMapBg(10);
    EXPECT_EQ(map().mapBgTransform->ChildCount(), 100u);
    // Children are created row by row, so on a board ten wide, child 12 is row 1, column 2.
    EXPECT_EQ(map().mapBgTransform->Child(12)->name(), "BlockMapBg-1-2");
}

TEST_F(MainMapTest, EmptyAndFilledCountsTreatShadowsAsFree) {
    for (int c = 0; c < 9; ++c) cell(2, c).SetClearCount(1);
    cell(5, 5).ShowMatchShadowImage(nullptr);
    cell(6, 6).SetBlockState(BlockState::pieceFilled);
    // Of the 81 cells only the nine of row 2 count as filled. The shadow at (5, 5) and the
    // pieceFilled cell at (6, 6) stay on the free side, which leaves 72.
    EXPECT_NEAR(map().GetEmptyPercent(), 72.0f / 81.0f, 1e-6);
    EXPECT_NEAR(map().GetFilledPercent(), 9.0f / 81.0f, 1e-6);
    EXPECT_EQ(map().GetEmptyMapBlocks().size(), 72u);
    EXPECT_EQ(Locations(map().GetFilledMapBlocks()), RowRun(2, 0, 1, 9));
}

TEST_F(MainMapTest, ShapesFitByTheirBlocksOnly) {
    ninefold::DataBlockStyles styles;
    const ShapeMatrix& corner = *styles.FindStyle(13)->matrix;  // 01 / 11
    cell(7, 7).SetClearCount(1);
    EXPECT_TRUE(map().CheckCanMatchByMatrix(cell(7, 7), corner))
        << "the empty top-left element is not tested";
    // The cell given is where the matrix's top-left element goes. From (7, 8) the blocks of the
    // second matrix column would need column 9.
    EXPECT_FALSE(map().CheckCanMatchByMatrix(cell(7, 8), corner)) << "a block would leave the board";
    cell(8, 8).SetClearCount(1);
    EXPECT_FALSE(map().CheckCanMatchByMatrix(cell(7, 7), corner));
    cell(8, 8).ShowMatchShadowImage(nullptr);
    EXPECT_TRUE(map().CheckCanMatchByMatrix(cell(7, 7), corner)) << "a shadow does not block";
    EXPECT_EQ(Locations(map().GetCanMatchListByMatrix(cell(7, 7), corner)),
              (std::vector<Location>{{7, 8}, {8, 7}, {8, 8}}));
    // Here the cell is where the first block of the shape goes, not its top-left element. That
    // block is element (0, 1), so cell (7, 8) puts the matrix at (7, 7) and gives the same three
    // cells as the call above.
    EXPECT_EQ(Locations(map().GetCanMatchListByContainerFirstBlock(cell(7, 8), corner)),
              (std::vector<Location>{{7, 8}, {8, 7}, {8, 8}}));
    // With the first block on (8, 8) the lower blocks would need row 9. The caller gets an empty
    // list and an error in the log, not a partial list.
    EXPECT_TRUE(map().GetCanMatchListByContainerFirstBlock(cell(8, 8), corner).empty());
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "Can't match by this firstBlock, plz check code logic in "
                                 "Func(GetCanMatchListByContainerFirstBlock)"));
}

// The row-at-a-time scan gives what testing every cell of every placement gives.
TEST_F(MainMapTest, FitScanAgreesWithTestingEveryCell) {
    ninefold::DataBlockStyles styles;
    std::mt19937 rng(11);
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> rows(9, std::string(9, '0'));
        // The share of filled cells rises from 20 to 86 percent over the twelve rounds, so the
        // scan meets open boards with many fits as well as crowded ones with few or none.
        int density = 20 + 6 * round;
        for (auto& row : rows)
            for (auto& ch : row) ch = static_cast<int>(rng() % 100) < density ? '1' : '0';
        scene.Fill(rows);
        // One random cell becomes a shadow, whether it was filled or not, so the scan also has to
        // treat that state as free.
        cell(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9)).ShowMatchShadowImage(nullptr);
        for (auto& style : styles.GetAllStyles()) {
            ninefold::ShapeMatrixPtr shape = style.matrix;
            for (int turn = 0; turn < 4; ++turn, shape = BlockContainer::MatrixTransfer(*shape)) {
                int count = 0, firstRow = -1, firstColumn = -1;
                for (int r = 0; r < 9; ++r)
                    for (int c = 0; c < 9; ++c) {
                        // The slow reference answer: the shape fits unless one of its blocks
                        // leaves the board or lies on a filled cell. The range tests come before
                        // the cell lookup, so no cell outside the board is asked for.
                        bool fits = true;
                        for (int i = 0; i < shape->Rows(); ++i)
                            for (int k = 0; k < shape->Columns(); ++k)
                                if (shape->At(i, k) &&
                                    (r + i >= 9 || c + k >= 9 ||
                                     cell(r + i, c + k).GetBlockState() == BlockState::filled))
                                    fits = false;
                        // Counts each fit and keeps the first in row order, which is the position
                        // that FindFits has to report.
                        if (fits && count++ == 0) {
                            firstRow = r;
                            firstColumn = c;
                        }
                    }
                int row = -1, column = -1;
                // A 9 x 9 board has 81 top-left positions, so a limit of 81 cannot cut the count
                // short and the full number is compared.
                ASSERT_EQ(map().FindFits(*shape, 81, &row, &column), count) << style.id << " turn " << turn;
                if (count) {
                    EXPECT_EQ(Location(row, column), Location(firstRow, firstColumn)) << style.id;
                }
                EXPECT_EQ(map().CheckContainerCanPlaceByMatrix(*shape), count > 0);
                // With a limit of 2 the count stops there: 0, 1 and 2 stay as they are and 40
                // becomes 2. That is enough to tell no place, one place and several apart.
                EXPECT_EQ(map().FindFits(*shape, 2), std::min(count, 2));
            }
        }
    }
}

// The fit scan: grey when a piece fits nowhere, a hint when it fits in exactly one place.
TEST_F(MainMapTest, FitScanSetsGreyAndTipStates) {
    BlockContainer* square = scene.Spawn(10, 0);  // 11 / 11
    BlockContainer* line = scene.Spawn(5, 1);     // 11111
    std::vector<engine::Ref<BlockContainer>> tray{square, line};

    map().CheckAllContainersCanMatch(tray);
    EXPECT_TRUE(square->canPlace);
    EXPECT_FALSE(square->canTip) << "an empty board has many places";

    // Only the bottom-right 2 x 2 is free.
    std::vector<std::string> rows(9, "111111111");
    rows[7] = "111111100";
    rows[8] = "111111100";
    scene.Fill(rows);
    map().CheckAllContainersCanMatch(tray);
    EXPECT_TRUE(square->canPlace);
    EXPECT_TRUE(square->canTip);
    // The one place is kept as board cells in row order, ready to be lit as a hint without
    // searching again.
    EXPECT_EQ(Locations(square->tipCanMatchList), (std::vector<Location>{{7, 7}, {7, 8}, {8, 7}, {8, 8}}));
    EXPECT_FALSE(line->canPlace);
    // A piece that fits nowhere is tinted on its own squares, so the result can be seen in the
    // tray before anyone lifts it.
    EXPECT_EQ(line->blocks[0]->mFaceImg->color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));

    // While dragged, the only place pulses.
    square->CheckInMoving();
    EXPECT_TRUE(cell(8, 8).IsHintShowing());
    square->StopShowTipMatchImage();
    EXPECT_FALSE(cell(8, 8).IsHintShowing());

    // A clear frees the top row: the line turns white again.
    for (int c = 0; c < 9; ++c) cell(0, c).SetClearCount(0);
    map().CheckAllContainersCanMatch(tray);
    EXPECT_TRUE(line->canPlace);
    // Row 0 now offers the line five places, starting at columns 0 to 4, so there is no single
    // place to hint at.
    EXPECT_FALSE(line->canTip);
    EXPECT_EQ(line->blocks[0]->mFaceImg->color, engine::Color::White());
    // The freed row is one cell high and gives the 2 x 2 square no new place. Its single fit in
    // the corner stands, and so does its hint.
    EXPECT_TRUE(square->canTip);

    // Grey again, and squares made anew while grey (the piece built again) take the grey too.
    scene.Fill(rows);
    map().CheckAllContainersCanMatch(tray);
    // Rebuilding replaces the squares while the piece's placeable state stays the same. The scan
    // must therefore tint the squares even when that state has not changed, or the new ones would
    // stay white.
    line->GenerateBlock();
    map().CheckAllContainersCanMatch(tray);
    for (auto& block : line->blocks) EXPECT_EQ(block->mFaceImg->color, BlockContainer::kDisabledColor);
}

// Three drops and what their drag-time preview lists and their clearing give.
struct PreviewCase {
    const char* name;
    std::vector<std::string> board;
    int style;
    // The board cell under the piece's first block, which is how Hover places a piece.
    Location anchor;
    // The expected groups in order. A row or column takes two lists, one for each direction from
    // the drop, and a square takes one. A direction with no cells left still has its empty list.
    std::vector<std::vector<Location>> preview;
    float clearCount;
    bool sudokuClear;
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
void PrintTo(const PreviewCase& k, std::ostream* os) {
    *os << k.name;
}

// Builds nine rows from the few that matter; a row not named stays empty. Board({{4,
// "111011111"}}) has eight blocks in row 4 and nothing else.
std::vector<std::string> Board(std::initializer_list<std::pair<int, const char*>> rows) {
    std::vector<std::string> out(9, "000000000");
    for (auto& [r, text] : rows) out[r] = text;
    return out;
}

class PreviewTest : public BoardFixture, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTest, PreviewListsAndClearing) {
    const PreviewCase& k = GetParam();
    scene.Fill(k.board);
    BlockContainer* piece = scene.Spawn(k.style, 0);
    Hover(*piece, k.anchor.rowIndex, k.anchor.cloumnIndex);
    ASSERT_TRUE(piece->isMatch);
    std::vector<std::vector<Location>> preview;
    // The locations are copied while the piece still hovers, before the drop changes the board.
    for (auto& group : map().canClearList) preview.push_back(Locations(group));
    EXPECT_EQ(preview, k.preview);
    EXPECT_EQ(map().sudokuClear, k.sudokuClear);
    // Filled cells of the groups light up; the shadow cells do not.
    for (auto& group : map().canClearList)
        for (auto& c : group)
            EXPECT_EQ(HighLit(c->location.rowIndex, c->location.cloumnIndex),
                      c->GetBlockState() == BlockState::filled);

    Drop(*piece);
    // Counts whole groups, not lists: in RowAndColumn four lists make two groups, so the value is
    // 2.
    EXPECT_FLOAT_EQ(map().clearCount, k.clearCount);
    EXPECT_EQ(map().GetClearCount(), static_cast<int>(k.clearCount));
    EXPECT_TRUE(map().canClear);
    // Every cell of the preview is cleared exactly once, in the first group that has it.
    std::vector<Location> cleared;
    for (auto& group : map().clearList)
        for (auto& c : group) cleared.push_back(c->location);
    std::vector<Location> expected;
    // Joins the lists and leaves out repeats, keeping the first. In RowAndColumn the lists hold 3
    // + 6 + 4 + 5 = 18 entries, but (4, 2) is in both the row and the column, so 17 cells are
    // expected.
    for (auto& group : k.preview)
        for (auto& l : group)
            if (std::find(expected.begin(), expected.end(), l) == expected.end()) expected.push_back(l);
    EXPECT_EQ(cleared, expected);
    for (auto& l : expected) EXPECT_EQ(cell(l.rowIndex, l.cloumnIndex).GetBlockState(), BlockState::unfilled);
}

std::vector<Location> Concat(std::vector<Location> a, const std::vector<Location>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each run starts at the first dropped cell of its line and goes outwards, with the second run
// starting next to it. In RowAndColumn the column is entered at row 3, so one run takes rows 3 to
// 0 and the other rows 4 to 8. The case names become test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Drops, PreviewTest,
    ::testing::Values(
        // A vertical 3 at rows 3-5 of column 2 completes row 4 and column 2.
        PreviewCase{"RowAndColumn",
                    Board({{0, "001000000"},
                           {1, "001000000"},
                           {2, "001000000"},
                           {4, "110111111"},
                           {6, "001000000"},
                           {7, "001000000"},
                           {8, "001000000"}}),
                    7,
                    {3, 2},
                    {RowRun(4, 2, -1, 3), RowRun(4, 3, 1, 6), ColumnRun(2, 3, -1, 4), ColumnRun(2, 4, 1, 5)},
                    2.0f,
                    false},
        // A horizontal 2 at the top-left completes row 0 and square 0.
        PreviewCase{"RowAndSquare",
                    Board({{0, "001111111"}, {1, "111000000"}, {2, "111000000"}}),
                    2,
                    {0, 0},
                    {RowRun(0, 0, -1, 1), RowRun(0, 1, 1, 8),
                     Concat(Concat(RowRun(0, 0, 1, 3), RowRun(1, 0, 1, 3)), RowRun(2, 0, 1, 3))},
                    2.0f,
                    true},
        // A vertical 2 in the last column completes the bottom row from its far end.
        PreviewCase{"RowFromItsFarEnd",
                    Board({{8, "111111110"}}),
                    6,
                    {7, 8},
                    {RowRun(8, 8, -1, 9), {}},
                    1.0f,
                    false}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST_F(MainMapTest, RowCellsClearOneAfterAnotherFromTheDrop) {
    scene.Fill(Board({{4, "111011111"}}));
    BlockContainer* dot = scene.Spawn(1, 0);
    Hover(*dot, 4, 3);
    Drop(*dot);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(cell(4, c).GetBlockState(), BlockState::unfilled) << "final at once";
    // Both halves spread outwards from column 3 at 0.08 s per cell.
    h.Step();
    // Columns 3 and 4 head the two runs and go first, with no delay. After that each step outwards
    // adds 0.08 s: columns 2 and 5 at 0.08, 1 and 6 at 0.16, 0 and 7 at 0.24, and 8 at 0.32.
    EXPECT_FALSE(FaceShown(4, 3));
    EXPECT_FALSE(FaceShown(4, 4));
    EXPECT_TRUE(FaceShown(4, 2));
    EXPECT_TRUE(FaceShown(4, 5));
    h.StepSeconds(0.08f);
    EXPECT_FALSE(FaceShown(4, 2));
    EXPECT_FALSE(FaceShown(4, 5));
    EXPECT_TRUE(FaceShown(4, 1));
    EXPECT_TRUE(FaceShown(4, 6));
    h.StepSeconds(0.08f * 2);
    EXPECT_FALSE(FaceShown(4, 0));
    EXPECT_FALSE(FaceShown(4, 7));
    EXPECT_TRUE(FaceShown(4, 8));
    // About 0.24 s have passed and column 8 is still waiting, so the running clear must be kept
    // until its last cell is done.
    EXPECT_TRUE(map().sequence);
    h.StepSeconds(0.25f);
    EXPECT_FALSE(FaceShown(4, 8));
    EXPECT_FALSE(map().sequence) << "the finished clear is forgotten";
}

TEST_F(MainMapTest, ACellFilledAgainBeforeItsClearStepKeepsItsNewBlockAndPlaysThePlainClear) {
    scene.Fill(Board({{4, "111011111"}}));
    BlockContainer* dot = scene.Spawn(1, 0);
    Hover(*dot, 4, 3);
    Drop(*dot);
    // Column 8 clears last, 0.32 s on; a quick second drop fills it before then.
    h.Step();
    BlockContainer* next = scene.Spawn(1, 1);
    Hover(*next, 4, 8);
    Drop(*next);
    // Makes sure that the second block is down before the pending step for column 8 comes. Without
    // this the checks below would prove nothing.
    ASSERT_EQ(cell(4, 8).clearCount, 1);
    h.StepSeconds(0.6f);
    BlockMap& refilled = cell(4, 8);
    // The late step belongs to the old block. It may play its effect, but it must leave the state
    // and picture of the new block alone.
    EXPECT_EQ(refilled.GetBlockState(), BlockState::filled);
    EXPECT_TRUE(FaceShown(4, 8)) << "the new block stays";
    ASSERT_NE(refilled.effectObstacle.Get(), nullptr);
    EXPECT_FALSE(refilled.effectObstacle->gameObject()->activeSelf())
        << "no obstacle breaks on a plain block";
}

TEST_F(MainMapTest, TheEndOfAClearLeavesTheNextPreviewLit) {
    scene.Fill(Board({{4, "111011111"}, {7, "011111111"}}));
    BlockContainer* dot = scene.Spawn(1, 0);
    Hover(*dot, 4, 3);
    Drop(*dot);
    // The next piece is dragged while the row is still clearing and previews row 7.
    h.StepSeconds(0.2f);
    BlockContainer* next = scene.Spawn(1, 1);
    // Row 4 needs 0.32 s to clear, so at 0.2 s this preview lights row 7 while the clear is still
    // running.
    Hover(*next, 7, 0);
    EXPECT_TRUE(HighLit(7, 5));
    h.StepSeconds(1.0f);
    EXPECT_FALSE(map().sequence);
    // Ending the clear must not switch off highlights across the board, only those it owns. Column
    // 0 is left out because it holds the piece's shadow, which is not lit.
    for (int c = 1; c < 9; ++c) EXPECT_TRUE(HighLit(7, c)) << c;
}

TEST_F(MainMapTest, ACompleteSquareClearsEveryGroupAtOnce) {
    scene.Fill(Board({{0, "001111111"}, {1, "111000000"}, {2, "111000000"}}));
    BlockContainer* piece = scene.Spawn(2, 0);
    Hover(*piece, 0, 0);
    Drop(*piece);
    h.Step();
    // With a row alone, column 8 would be the eighth cell of its run and go 0.56 s after the
    // first. A complete square drops the delays, so one step is enough for both groups.
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(FaceShown(0, c)) << c;
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(FaceShown(r, c));
}

TEST_F(MainMapTest, AnObstacleLosesALayerAndItsFullSquareIsFoundAgain) {
    // Square 6 is all obstacles needing two clears; row 6 lacks its last cell.
    scene.Fill(Board({{6, "111111110"}, {7, "111000000"}, {8, "111000000"}}));
    for (int r = 6; r < 9; ++r)
        for (int c = 0; c < 3; ++c) cell(r, c).SetClearCount(2);
    BlockContainer* dot = scene.Spawn(1, 0);
    Hover(*dot, 6, 8);
    // The dot is at the end of the row, so the part to its right is empty but is still counted as
    // a list.
    ASSERT_EQ(map().canClearList.size(), 3u) << "the row's two parts and the full square";
    Drop(*dot);
    EXPECT_FLOAT_EQ(map().clearCount, 2.0f);
    h.Step();
    for (int c = 3; c < 9; ++c) EXPECT_EQ(cell(6, c).GetBlockState(), BlockState::unfilled) << c;
    for (int r = 6; r < 9; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cells (6, 0) to (6, 2) are in both the row and the square. Taking a layer for each
            // group would bring them from 2 to 0; one layer for each drop leaves 1, which is a
            // plain block.
            EXPECT_EQ(cell(r, c).clearCount, 1) << r << "," << c << " is cleared once";
            EXPECT_EQ(cell(r, c).GetBlockState(), BlockState::filled);
            EXPECT_EQ(cell(r, c).VisibleObstacleLayers(), 0);
            EXPECT_TRUE(FaceShown(r, c));
        }

    // The square is still full, so the next drag finds it wherever the piece is.
    BlockContainer* other = scene.Spawn(1, 1);
    Hover(*other, 0, 8);
    // The preview looks at the whole board and not just at the groups the piece touches, so a
    // square left full by obstacles clears with the next drop, even one in the opposite corner.
    ASSERT_EQ(map().canClearList.size(), 1u);
    EXPECT_EQ(Locations(map().canClearList[0]), Locations(map().sudokuList[6]));
    EXPECT_TRUE(map().sudokuClear);
}

TEST_F(MainMapTest, AnchorOverAFilledCellOrAGapGivesNoShadow) {
    cell(4, 4).SetClearCount(1);
    BlockContainer* piece = scene.Spawn(3, 0);  // 111, anchored by its left square
    Hover(*piece, 4, 4);
    EXPECT_FALSE(piece->isMatch);
    EXPECT_TRUE(Shadow().empty());
    Hover(*piece, 4, 3);
    EXPECT_FALSE(piece->isMatch) << "the middle square would lie on the filled cell";
    Hover(*piece, 4, 5);
    EXPECT_TRUE(piece->isMatch);
    EXPECT_EQ(Shadow(), RowRun(4, 5, 1, 3));

    // Nudged so that the anchor's centre lies in the gap right of column 5.
    engine::Vec2 onCell = scene.FingerForAnchorOn(*piece, 4, 5);
    float ppu = h.app().screen().height / 10.0f;
    // Cell centres are 144 + 7.8 apart. Half of that is 75.9, which is past the cell's edge at 72
    // and in the middle of the gap, so the anchor lies on no cell.
    float halfPitch = (144 + 7.8f) / 2 / 256 * ppu;
    piece->DragMove({onCell.x + halfPitch, onCell.y});
    piece->MatchingByFirstBlock(map());
    EXPECT_FALSE(piece->isMatch);
    EXPECT_TRUE(Shadow().empty()) << "moving on hides the old shadow";
}

TEST_F(MainMapTest, GeneratorVariantsCountWhatARealDropWouldClear) {
    // Row 0 and column 0 are complete, row 3 lacks its last cell.
    scene.Fill(Board({{0, "111111111"}, {3, "111111110"}}));
    for (int r = 0; r < 9; ++r) cell(r, 0).SetClearCount(1);
    ninefold::DataBlockStyles styles;
    const ShapeMatrix& dot = *styles.FindStyle(1)->matrix;

    // Complete groups away from the placed cells count for nothing.
    EXPECT_EQ(map().CheckFullFilledGetClearCount({}), 0);
    EXPECT_FALSE(map().FindMakeClearBlock(cell(5, 5), dot, 1)) << "row 0 and column 0 lie elsewhere";
    EXPECT_EQ(cell(5, 5).GetBlockState(), BlockState::unfilled) << "a failed try is taken back";
    EXPECT_EQ(cell(0, 3).clearCount, 1);

    // The dot at (3, 8) completes row 3 only; (3, 0), in the complete column 0 too, loses
    // one clear like the rest of the row.
    cell(3, 0).SetClearCount(2);
    // A try that succeeds stays on the board with its clears carried out, which is why the cell
    // counts below have changed. A try that fails is undone.
    EXPECT_TRUE(map().FindMakeClearBlock(cell(3, 8), dot, 1));
    EXPECT_FALSE(map().FindMakeClearBlock(cell(4, 4), dot, 1));
    EXPECT_EQ(cell(3, 0).clearCount, 1);
    for (int c = 1; c < 9; ++c) EXPECT_EQ(cell(3, c).clearCount, 0) << c;
    EXPECT_EQ(cell(5, 0).clearCount, 1) << "column 0 is not cleared";

    // A cell in a row and a square that both clear loses one clear, not two.
    scene.Fill(Board({{6, "031111111"}, {7, "111000000"}, {8, "111000000"}}));
    cell(6, 1).SetClearCount(3);
    EXPECT_TRUE(map().FindMakeClearBlock(cell(6, 0), dot, 2)) << "row 6 and the lower left square";
    // The dot completes row 6 and square 6. Cell (6, 1) is in both and goes from 3 to 2, while (7,
    // 1) is in the square alone and goes from 1 to 0.
    EXPECT_EQ(cell(6, 1).clearCount, 2);
    EXPECT_EQ(cell(7, 1).clearCount, 0);
    // Without squares the same drop clears only the row.
    scene.Fill(Board({{6, "031111111"}, {7, "111000000"}, {8, "111000000"}}));
    cell(6, 1).SetClearCount(3);
    map().hasSudoku = false;
    // The row alone gives one group where two are asked for, so the try is undone. The next call
    // depends on that, as it puts the dot on the same cell again.
    EXPECT_FALSE(map().FindMakeClearBlock(cell(6, 0), dot, 2));
    EXPECT_TRUE(map().FindMakeClearBlock(cell(6, 0), dot, 1));
    EXPECT_EQ(cell(7, 1).clearCount, 1);
    map().hasSudoku = true;

    std::vector<std::string> full(9, "111111111");
    scene.Fill(full);
    EXPECT_EQ(map().FindPlaceBlockRandomly(dot, map().GetEmptyMapBlocks(), false), nullptr);
    scene.Fill(Board({{2, "111101111"}}));
    MainMap::CellList empty = map().GetEmptyMapBlocks();
    BlockMap* placed = map().FindPlaceBlockRandomly(dot, empty, true);
    // There are 73 empty cells to pick from, but the last argument asks for a place that clears,
    // and only (2, 4) completes a group.
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->location, Location(2, 4)) << "the one place that clears";
}

}  // namespace
}  // namespace board_tests
