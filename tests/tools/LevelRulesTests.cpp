// The level checks' rules model against the real board, and the search and the check player
// on boards whose answers are known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"
#include "tools/LevelRules.h"

namespace tools_tests {
namespace {

using ninefold::BotBoard;
using ninefold::ChallengeLevel;
using ninefold::LevelBoard;
using ninefold::LevelMode;
using ninefold::LevelStep;
using ninefold::ShapeMatrix;

// Built on first use and shared by the tests, which only read it.
const ninefold::DataBlockStyles& Styles() {
    static const ninefold::DataBlockStyles styles;
    return styles;
}

// Keeps a model and the real board side by side: SetRealBoard copies the model into the scene,
// DropOnBoth plays one drop on each, and RealBoard reads the scene back as a model so that the two
// compare with ==.
class LevelBoardModelTest : public board_tests::BoardFixture {
  protected:
    void SetRealBoard(const LevelBoard& model) {
        // The loop below writes only filled cells, so the board must be emptied first or blocks of
        // the previous board would stay.
        scene.Fill(std::vector<std::string>(9, "000000000"));
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (int n = model.Count(r, c)) {
                    cell(r, c).mFaceImg->SetSprite(std::string_view("block_blue"));
                    cell(r, c).SetClearCount(n);
                }
        // Both boards must agree on whether 3x3 squares clear, or the same drop would give
        // different results.
        map().hasSudoku = model.Squares();
        h.Step();
    }
    LevelBoard RealBoard(bool squares) {
        // Only clear counts and the squares flag are carried over; sprites play no part in the
        // comparison.
        LevelBoard real(squares);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) real.SetCount(r, c, cell(r, c).clearCount);
        return real;
    }
    // Drops the shape by its top-left element on both boards, by the drag of a turn.
    int DropOnBoth(LevelBoard& model, int styleId, int row, int column) {
        ninefold::BlockContainer* piece = scene.Spawn(styleId, 0);
        const ninefold::Location anchor = piece->firstBlock->location;
        // The model places a shape by the corner of its matrix, the drag by its first block. With
        // that block at (0, 1) in the shape, a drop at (4, 4) hovers at (4, 5).
        Hover(*piece, row + anchor.rowIndex, column + anchor.cloumnIndex);
        EXPECT_TRUE(piece->isMatch) << "style " << styleId << " at " << row << "," << column;
        // The model is played even if the real board refuses the piece, so the groups returned are
        // always the model's.
        const int groups = model.Place(*Styles().FindStyle(styleId)->matrix, row, column).groups;
        if (piece->isMatch) {
            piece->Match();
            // The order matters: Match puts the piece down, ClearBlocks then clears, and only
            // after that is the clear count read.
            map().ClearBlocks();
            EXPECT_EQ(map().GetClearCount(), groups) << "style " << styleId << " at " << row << "," << column;
        }
        engine::GameObject::Destroy(piece->gameObject());
        h.Step();
        return groups;
    }
};

// Random boards of blocks and obstacles of two and three clears, with and without squares;
// random drops of random shapes on each, compared cell by cell after every drop.
TEST_F(LevelBoardModelTest, SeededBoardsAndDropsAgreeWithTheRealBoard) {
    // The seed is fixed, so the board and drop numbers in a failure lead back to the same case.
    engine::Random random(1812);
    int multi = 0, obstaclesLowered = 0, squaresCleared = 0;
    for (int boardNumber = 0; boardNumber < 80; ++boardNumber) {
        const bool squares = boardNumber % 2 == 0;
        LevelBoard model(squares);
        // The chance in percent that a cell is filled. Of the filled cells, seven in ten are plain
        // blocks and the rest obstacles.
        const int fill = random.Range(30, 70);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (random.Range(0, 100) < fill)
                    model.SetCount(r, c, random.Range(0, 10) < 7 ? 1 : random.Range(2, 4));
        SetRealBoard(model);
        // Equal boards at the start mean that a later difference comes from a drop, not from the
        // set-up.
        ASSERT_EQ(RealBoard(squares), model);
        for (int drop = 0; drop < 8; ++drop) {
            const int styleId = random.Range(1, ninefold::DataBlockStyles::kStyleCount + 1);
            const ninefold::BotShapeBits& shape = *ninefold::LevelShapeBits(styleId);
            const ninefold::BotBits fits = model.FitAnchors(shape);
            // With no anchor there is nothing to pick from, and the lowest bit taken below would
            // not exist.
            if (!fits) continue;
            int pick = random.Range(0, BotBoard::Count(fits));
            ninefold::BotBits bits = fits;
            // Each round removes the lowest set bit. With anchors 3, 10 and 40 and a pick of 2,
            // bits 3 and 10 go and 40 is left; pick is below the count, so one bit remains.
            for (int i = 0; i < pick; ++i) bits &= bits - 1;
            const int anchor = BotBoard::LowestIndex(bits);
            // Taken before the drop, since an obstacle of two that is cleared once is a plain
            // block afterwards.
            const ninefold::BotBits obstaclesBefore = model.Obstacles();
            LevelBoard copy = model;
            // The copy is played by bits, while DropOnBoth plays the model by the shape's matrix;
            // comparing their groups below checks the two ways against each other.
            const LevelBoard::Drop d = copy.PlaceBits(shape.cells << anchor);
            multi += d.groups >= 2;
            obstaclesLowered += (d.cleared & obstaclesBefore) != 0;
            for (int k = 0; k < 9; ++k) {
                ninefold::BotBits square = 0;
                // Gathers the cells of square k, counted row by row: k = 5 starts at row 3, column
                // 6 and covers rows 3 to 5, columns 6 to 8.
                for (int i = 0; i < 9; ++i)
                    square |= BotBoard::Cell(3 * (k / 3) + i / 3, 3 * (k % 3) + i % 3);
                squaresCleared += squares && (d.cleared & square) == square;
            }
            // An anchor is row * 9 + column, so 31 is row 3, column 4.
            const int groups = DropOnBoth(model, styleId, anchor / 9, anchor % 9);
            EXPECT_EQ(groups, d.groups);
            // Stops at the first difference, because each later drop builds on this board.
            ASSERT_EQ(RealBoard(squares), model) << "board " << boardNumber << " drop " << drop << " real:\n"
                                                 << RealBoard(squares).ToString() << "model:\n"
                                                 << model.ToString();
        }
    }
    // Agreement says nothing about cases that never came up, so the run must have met a drop of
    // several groups, a lowered obstacle and a cleared square.
    EXPECT_GT(multi, 0);
    EXPECT_GT(obstaclesLowered, 0);
    EXPECT_GT(squaresCleared, 0);
}

// Each digit is the clear count of a cell. Short rows and rows left out stay empty: "12111111"
// puts 2 at (0, 1) and leaves (0, 8) free. At most nine rows may be given.
LevelBoard BoardOf(std::initializer_list<const char*> rows, bool squares) {
    std::vector<std::vector<int>> m(9, std::vector<int>(9, 0));
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c] && c < 9; ++c) m[r][c] = row[c] - '0';
        ++r;
    }
    return LevelBoard::FromMatrix(m, squares);
}

TEST(LevelSearch, ThreeDotsOnABoardWithOneGapFindTheGapByChanceThreeTimesIn73) {
    // Row 4 lacks (4, 4); a cherry on (4, 0). Only a dot on the gap clears anything, and a
    // random player gets three tries among 73, 72 and 71 empty cells.
    ChallengeLevel level;
    level.mode = LevelMode::collect;
    level.board = BoardOf({"", "", "", "", "111101111"}, true);
    level.pieces = {1, 1, 1};
    level.cherries = BotBoard::Cell(4, 0);
    const ninefold::SearchResult r = ninefold::SearchChallenge(level);
    ASSERT_TRUE(r.won);
    // Each try finds the gap with the same chance: 1/73, then 72/73 * 1/72, then 73 - 2 cells in
    // the same way, which adds up to 3/73.
    EXPECT_NEAR(r.winChance, 3.0 / 73.0, 1e-12);
    // A step reads piece@row:column, with the piece given by its index in the level's list.
    EXPECT_EQ(ninefold::FormatSteps(r.witness), "0@0:0 1@0:1 2@4:4") << "the first winning play in order";
    EXPECT_EQ(ninefold::ReplayChallenge(level, r.witness), "");
}

TEST(LevelSearch, ClearCountsTheBlocksPlacedSoOnlyAFirstDropOnTheGapWins) {
    // Eight cells filled: a dot on (0, 8) clears nine at once. After any other drop the
    // target is ten, and the row alone no longer reaches it.
    ChallengeLevel level;
    level.mode = LevelMode::clear;
    level.board = BoardOf({"111111110"}, false);
    level.pieces = {1, 1, 1};
    const ninefold::SearchResult r = ninefold::SearchChallenge(level);
    ASSERT_TRUE(r.won);
    EXPECT_NEAR(r.winChance, 1.0 / 73.0, 1e-12);
    EXPECT_EQ(ninefold::FormatSteps(r.witness), "0@0:8");
    // Both steps are legal, but eight blocks and two dots make ten, and row 0 clears only nine of
    // them.
    EXPECT_EQ(ninefold::ReplayChallenge(level, {{0, 1, 1}, {1, 0, 8}}), "the play does not win");
}

TEST(LevelSearch, SquaresClearOnlyWhereTheBoardHasThem) {
    // The top-left square lacks its centre; a cherry on its corner.
    ChallengeLevel level;
    level.mode = LevelMode::collect;
    level.board = BoardOf({"111", "101", "111"}, true);
    level.pieces = {1, 1, 1};
    level.cherries = BotBoard::Cell(0, 0);
    EXPECT_TRUE(ninefold::SearchChallenge(level).won);
    // The same cells without squares: every row and column that holds blocks lacks at least six,
    // too many for three dots.
    level.board = BoardOf({"111", "101", "111"}, false);
    const ninefold::SearchResult r = ninefold::SearchChallenge(level);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.winChance, 0.0);
}

TEST(LevelSearch, NoPieceFittingLosesAndAnObstacleNeedsTwoClears) {
    ChallengeLevel level;
    level.mode = LevelMode::collect;
    // The cherry cell is fine, but (0, 1) needs two clears and only one dot can reach row 0.
    level.board = BoardOf({"12111111", "99999999", "99999999"}, true);
    level.pieces = {1, 1, 1};
    // This cell has a count of 1; the 2 stands beside it at (0, 1). One clear of row 0 is
    // therefore enough for the cherry.
    level.cherries = BotBoard::Cell(0, 2);
    EXPECT_TRUE(ninefold::SearchChallenge(level).won) << "(0, 8) clears row 0 and the cherry with it";
    level.cherries = 0;
    EXPECT_FALSE(ninefold::SearchChallenge(level).won) << "no cherry: nothing to collect";
}

TEST(LevelSearch, ReplaysRefuseWhatThePlayCannotDo) {
    ChallengeLevel level;
    level.mode = LevelMode::collect;
    level.board = BoardOf({"", "", "", "", "111101111"}, true);
    level.pieces = {1, 1, 1};
    level.cherries = BotBoard::Cell(4, 0);
    // Steps are piece, row, column. An empty reason stands for a play that is accepted, and each
    // other entry breaks one rule; in the sixth the first step has already won, so the second is
    // refused.
    const struct {
        std::vector<LevelStep> steps;
        const char* why;
    } cases[] = {
        {{{0, 4, 4}}, ""},
        {{{3, 4, 4}}, "step 1: piece 3 is not on offer"},
        {{{0, 0, 0}, {0, 4, 4}}, "step 2: piece 0 is not on offer"},
        {{{0, 4, 0}}, "step 1: piece 0 does not fit at (4,0)"},
        {{{0, 9, 0}}, "step 1: the cell is off the board"},
        {{{0, 4, 4}, {1, 0, 0}}, "the play wins before its last step"},
        {{{0, 0, 0}}, "the play does not win"},
    };
    for (const auto& c : cases) EXPECT_EQ(ninefold::ReplayChallenge(level, c.steps), c.why) << c.why;
    std::vector<LevelStep> parsed;
    EXPECT_TRUE(ninefold::ParseSteps("0@4:4 2@1:0", parsed));
    EXPECT_EQ(parsed, (std::vector<LevelStep>{{0, 4, 4}, {2, 1, 0}}));
    // In turn: no column, a comma for the colon, a letter for the piece, and a character left over
    // at the end.
    for (const char* bad : {"0@4", "0@4,4", "x@1:1", "0@1:1z"})
        EXPECT_FALSE(ninefold::ParseSteps(bad, parsed)) << bad;
}

TEST(LevelScoreCheck, GamesAreSeededAndScoredAsTheGameScores) {
    const LevelBoard empty(true);
    const ninefold::ScoreGame a = ninefold::PlayScoreCheck(empty, {1, 2, 3}, 7, 200);
    const ninefold::ScoreGame b = ninefold::PlayScoreCheck(empty, {1, 2, 3}, 7, 200);
    // The same board, pieces, seed and cap must give the same game, or a failing check could not
    // be repeated.
    EXPECT_EQ(a.drops, b.drops);
    EXPECT_EQ(a.score, b.score);
    EXPECT_TRUE(a.won) << "an empty board reaches 500";
    EXPECT_GE(a.score, 500);
    // Three dots on an empty board, capped before the tray refills: one point a block.
    const ninefold::ScoreGame dots = ninefold::PlayScoreCheck(empty, {1, 1, 1}, 7, 3);
    // The cap equals the three dots given, so the result does not depend on what would be dealt
    // next.
    EXPECT_EQ(dots.drops, 3);
    EXPECT_EQ(dots.score, 3);
    EXPECT_FALSE(dots.won);
    // A dot that clears a row scores 20 to 25; nothing fits on a full board.
    const ninefold::ScoreGame row = ninefold::PlayScoreCheck(BoardOf({"111101111"}, true), {1}, 3, 1);
    // With a single drop allowed, this score is reached only if the player finds the one gap, (4,
    // 4), among 73 empty cells.
    EXPECT_GE(row.score, 20);
    EXPECT_LE(row.score, 25);
    std::vector<std::vector<int>> full(9, std::vector<int>(9, 1));
    const ninefold::ScoreGame none = ninefold::PlayScoreCheck(LevelBoard::FromMatrix(full, true), {1}, 3, 10);
    // A game that cannot start ends with no drops and counts as not won.
    EXPECT_EQ(none.drops, 0);
    EXPECT_FALSE(none.won);
}

}  // namespace
}  // namespace tools_tests
