/*
 * Tests the bot in three layers: its light board model against the real board, the moves its brain
 * chooses, and whole games played by rules alone. The model comes first because the brain's
 * choices are judged with the model's own fit test, so they mean little if the model and the real
 * board disagree. Random situations and games use fixed seeds, so a failure can be repeated. Small
 * helpers work out complete groups and legal fits by plain loops, apart from the code under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "bot/BotBoard.h"
#include "bot/BotBrain.h"
#include "bot/BotRulesGame.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"

namespace bot_tests {
namespace {

using ninefold::BotBoard;
using ninefold::BotBrain;
using ninefold::BotMove;
using ninefold::BotPiece;
using ninefold::BotRulesGame;
using ninefold::BotRulesGameOptions;
using ninefold::BotSituation;
using ninefold::ShapeMatrix;

const ninefold::DataBlockStyles& Styles() {
    // Built on the first call and kept until the program ends, so references to its shapes stay
    // valid across tests.
    static const ninefold::DataBlockStyles styles;
    return styles;
}

BotPiece Piece(int id) {
    return {id, *Styles().FindStyle(id)->matrix};
}

ShapeMatrix Turned(ShapeMatrix shape, int quarters) {
    // Uses the game's own turning function, so the quarter turns in a bot move mean the same here
    // as for a real piece. Zero quarters give the shape back unchanged.
    for (int i = 0; i < quarters; ++i) shape = *ninefold::BlockContainer::MatrixTransfer(shape);
    return shape;
}

// Which kinds of group a drop of `cells` completes on `board`: rows, columns, squares.
struct GroupKinds {
    int rows = 0, columns = 0, squares = 0;
};
GroupKinds CompletedGroups(const BotBoard& board, const ShapeMatrix& shape, int row, int column) {
    // Works on a copy, so the caller's board stays as it was before the drop. The shape must fit
    // at this position. Groups that were already complete would be counted too, so the board
    // should hold none.
    BotBoard after = board;
    for (int r = 0; r < shape.Rows(); ++r)
        for (int c = 0; c < shape.Columns(); ++c)
            if (shape.At(r, c)) after.Set(row + r, column + c, true);
    GroupKinds kinds;
    for (int i = 0; i < 9; ++i) {
        bool fullRow = true, fullColumn = true, fullSquare = true;
        for (int j = 0; j < 9; ++j) {
            fullRow &= after.Filled(i, j);
            fullColumn &= after.Filled(j, i);
            // Walks square i cell by cell. For i = 5 and j = 7 the row is 3 * 1 + 2 = 5 and the
            // column 3 * 2 + 1 = 7.
            fullSquare &= after.Filled(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3);
        }
        kinds.rows += fullRow;
        kinds.columns += fullColumn;
        kinds.squares += fullSquare;
    }
    return kinds;
}

// ---------------------------------------------------------------------------------------
// The model against the real board

class BotBoardModelTest : public board_tests::BoardFixture {
  protected:
    // Drops the shape by its top-left element on both boards; returns the model's clears.
    int DropOnBoth(BotBoard& model, int styleId, int row, int column) {
        ninefold::BlockContainer* piece = scene.Spawn(styleId, 0);
        // The model places a shape by its top-left element, the real board by its first block. For
        // a shape 01 / 11 the first block is element (0, 1), so a drop at (7, 7) hovers over (7,
        // 8).
        const ninefold::Location anchor = piece->firstBlock->location;
        Hover(*piece, row + anchor.rowIndex, column + anchor.cloumnIndex);
        EXPECT_TRUE(piece->isMatch) << "style " << styleId << " at " << row << "," << column << "\n"
                                    << model.ToString();
        const int groups = model.Place(*Styles().FindStyle(styleId)->matrix, row, column);
        // A piece that does not match has already failed the expectation above. It is not dropped,
        // so the test can go on and report where the boards differ.
        if (piece->isMatch) {
            piece->Match();
            map().ClearBlocks();
            EXPECT_EQ(map().GetClearCount(), groups) << "style " << styleId << " at " << row << "," << column;
        }
        // The next drop spawns into slot 0 again, so the old piece is removed and a frame is run
        // first.
        engine::GameObject::Destroy(piece->gameObject());
        h.Step();
        return groups;
    }
    BotBoard RealBoard() {
        BotBoard real;
        // Reduces each real cell to one bit. Shadows count as empty, and how many clears a block
        // still needs is lost, because the model knows only filled or free.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                real.Set(r, c, cell(r, c).GetBlockState() == ninefold::BlockState::filled);
        return real;
    }
};

struct ModelCase {
    const char* name;
    std::vector<std::string> board;
    // Row and column say where the shape's top-left element goes.
    int styleId, row, column;
    // Complete rows, columns and squares, counted by hand, so an error shared by both boards would
    // still show.
    int groups;
};

TEST_F(BotBoardModelTest, CraftedDropsClearAsOnTheRealBoard) {
    // The boards differ in which groups share the dropped cells. In TwoRowsAndASquare a vertical 2
    // at (7, 3) fills the last gaps of rows 7 and 8, and with them the bottom middle square, so
    // three groups clear.
    const ModelCase cases[] = {
        {"Row", {"", "", "", "", "111101111"}, 1, 4, 4, 1},
        {"Column",
         {"", "000001", "000001", "000001", "000001", "000001", "000001", "000001", "000001"},
         1,
         0,
         5,
         1},
        {"Square", {"", "", "", "", "", "", "000111", "000101", "000111"}, 1, 7, 4, 1},
        {"RowAndColumnShareACell",
         {"000010000", "000010000", "000010000", "000010000", "111101111", "000010000", "000010000",
          "000010000", "000010000"},
         1,
         4,
         4,
         2},
        {"RowColumnAndSquareAtOnce",
         {"011111111", "111000000", "111000000", "100000000", "100000000", "100000000", "100000000",
          "100000000", "100000000"},
         1,
         0,
         0,
         3},
        {"TwoRowsAndASquare", {"", "", "", "", "", "", "000111000", "111011111", "111011111"}, 6, 7, 3, 3},
        {"NothingComplete", {"110000000", "100000000"}, 12, 1, 1, 0},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = c.board;
        scene.Fill(rows);
        h.Step();
        BotBoard model;
        // Rows may be short or left out, and what they do not name stays empty in the model.
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int col = 0; col < static_cast<int>(rows[r].size()) && col < 9; ++col)
                model.Set(r, col, rows[r][col] == '1');
        const int groups = DropOnBoth(model, c.styleId, c.row, c.column);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(RealBoard(), model) << "real:\n"
                                      << RealBoard().ToString() << "model:\n"
                                      << model.ToString();
        // Empties the real board so that no block is carried into the next case.
        scene.Fill(std::vector<std::string>(9, "000000000"));
    }
}

// Random drops of random shapes, long enough to clear rows, columns, squares and several
// groups at once; the occupancy is compared after every drop.
TEST_F(BotBoardModelTest, SeededDropsAgreeWithTheRealBoard) {
    engine::Random random(2024);
    BotBoard model;
    GroupKinds seen;
    int multiClears = 0;
    for (int drop = 0; drop < 400; ++drop) {
        // The upper bound of Range is not included, hence the + 1 to reach the last style.
        const int styleId = random.Range(1, ninefold::DataBlockStyles::kStyleCount + 1);
        const ShapeMatrix& shape = *Styles().FindStyle(styleId)->matrix;
        std::vector<std::pair<int, int>> fits;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (model.Fits(shape, r, c)) fits.emplace_back(r, c);
        if (fits.empty()) {
            // A full board starts again, on both sides.
            scene.Fill(std::vector<std::string>(9, "000000000"));
            // Both boards have to be emptied together, or the next comparison would fail. The turn
            // of the loop is used up without a drop.
            model = BotBoard();
            continue;
        }
        const auto [row, column] = fits[random.Range(0, static_cast<int>(fits.size()))];
        // Has to come before the drop, which places the shape on the model and clears the groups.
        const GroupKinds kinds = CompletedGroups(model, shape, row, column);
        seen.rows += kinds.rows;
        seen.columns += kinds.columns;
        seen.squares += kinds.squares;
        const int groups = DropOnBoth(model, styleId, row, column);
        EXPECT_EQ(groups, kinds.rows + kinds.columns + kinds.squares);
        multiClears += groups >= 2;
        // Stops at the first difference. Later drops are picked from the model's fits, so once the
        // boards differ their results would say nothing new.
        ASSERT_EQ(RealBoard(), model) << "drop " << drop << " real:\n"
                                      << RealBoard().ToString() << "model:\n"
                                      << model.ToString();
    }
    // Guards the test itself: if the seed or the styles change so that some kind of group never
    // clears, the comparison would pass without testing it.
    EXPECT_GT(seen.rows, 0);
    EXPECT_GT(seen.columns, 0);
    EXPECT_GT(seen.squares, 0);
    EXPECT_GT(multiClears, 0);
}

// ---------------------------------------------------------------------------------------
// The brain

// Every other cell empty: dots and diagonals fit, no two empty cells touch by a side.
BotBoard Checkered() {
    BotBoard b;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) b.Set(r, c, (r + c) % 2 == 1);
    return b;
}

// No complete group stands on a real board: one cell of each is emptied.
void BreakCompleteGroups(BotBoard& board) {
    for (int i = 0; i < 9; ++i) {
        bool fullRow = true, fullColumn = true, fullSquare = true;
        for (int j = 0; j < 9; ++j) {
            fullRow &= board.Filled(i, j);
            fullColumn &= board.Filled(j, i);
            fullSquare &= board.Filled(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3);
        }
        // Emptying a cell cannot complete another group, so one pass is enough. The cell moves
        // with the index to spread the holes: row 2 loses column 10 % 9 = 1, column 2 loses row 14
        // % 9 = 5, and a square loses its centre.
        if (fullRow) board.Set(i, (i * 5) % 9, false);
        if (fullColumn) board.Set((i * 7) % 9, i, false);
        if (fullSquare) board.Set(3 * (i / 3) + 1, 3 * (i % 3) + 1, false);
    }
}

// A brain that looks at points alone: a weak player whose games end soon.
ninefold::BotWeights PointsOnly() {
    ninefold::BotWeights w;
    // Sets the named weights to zero; a weight not listed here keeps its default.
    w.empty = w.hole = w.nook = w.rowTransition = w.columnTransition = w.squareMix = 0;
    w.deadShape = w.tightShape = w.stuckPiece = w.boxEmpty = w.turnedDrop = 0;
    return w;
}

struct BrainCase {
    const char* name;
    BotBoard board;
    std::vector<int> tray;
    int box;  // 0: empty
    bool hasBox;
    int rotations;
    BotMove::Kind kind;
    // -1 means that the piece comes from the box, or that there is no move.
    int trayIndex;
    // Whether the shape really changes, not whether the move has quarter turns.
    bool turned;
    int row = -1, column = -1;  // -1: anywhere legal
};

BotBoard CrossOfHoles() {
    // Row 4 and column 4 full but for their shared cell; row 0 full but for (0, 0).
    BotBoard b;
    for (int i = 0; i < 9; ++i) {
        // Both calls belong to the if, so (4, 4) stays empty. A dot there completes a row and a
        // column, while a dot at (0, 0) completes row 0 alone.
        if (i != 4) b.Set(4, i, true), b.Set(i, 4, true);
        if (i != 0) b.Set(0, i, true);
    }
    return b;
}

BotBoard CheckeredWithAColumnRun() {
    // Only a vertical run of five empty cells takes a five-long line.
    BotBoard b = Checkered();
    // Frees (1, 0) and (3, 0), which joins rows 0 to 4 of column 0. Cell (5, 0) is filled and ends
    // the run at exactly five, so the upright line fits at (0, 0) and nowhere else.
    for (int r = 0; r < 5; ++r) b.Set(r, 0, false);
    return b;
}

TEST(BotBrainTest, ChoosesTheMoveThatTheSituationCallsFor) {
    using K = BotMove::Kind;
    // Several cases come in pairs that differ in one condition. The same board and line give a
    // turned drop with one rotation and no move with none. With the line stuck, an empty box takes
    // it, a box holding a dot plays the dot, and a box holding a piece that is stuck as well
    // leaves no move.
    const BrainCase cases[] = {
        {"MultiGroupClearOverASingleOne", CrossOfHoles(), {1}, 0, false, 0, K::place, 0, false, 4, 4},
        {"OnlyPieceIntoTheEmptyBox", Checkered(), {5}, 0, true, 0, K::toBox, 0, false},
        {"BoxPieceWhenTheTrayPieceFitsNowhere", Checkered(), {5}, 1, true, 0, K::place, -1, false},
        {"TurnWhenOnlyATurnFitsAndIsPaidFor",
         CheckeredWithAColumnRun(),
         {5},
         0,
         false,
         1,
         K::place,
         0,
         true,
         0,
         0},
        {"NoTurnWithoutRotations", CheckeredWithAColumnRun(), {5}, 0, false, 0, K::none, -1, false},
        {"NoTurnWhenAnUnturnedDropDoes", BotBoard(), {16}, 0, false, 3, K::place, 0, false},
        {"NothingFitsAndTheBoxIsTaken", Checkered(), {5}, 9, true, 0, K::none, -1, false},
    };
    for (const BrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        BotSituation s;
        s.board = c.board;
        for (int id : c.tray) s.tray.push_back(Piece(id));
        if (c.box) s.box = Piece(c.box);
        s.hasBox = c.hasBox;
        s.rotations = c.rotations;
        BotBrain brain;
        const BotMove move = brain.Choose(s);
        ASSERT_EQ(move.kind, c.kind);
        if (move.kind == K::none) continue;
        EXPECT_EQ(move.trayIndex, c.trayIndex);
        if (move.kind != K::place) continue;
        const BotPiece& piece = move.trayIndex < 0 ? *s.box : s.tray[move.trayIndex];
        const ShapeMatrix shape = Turned(piece.shape, move.quarterTurns);
        // Compares shapes because a turned square looks the same as before, and such a turn should
        // not count as one.
        EXPECT_EQ(!(shape == piece.shape), c.turned) << "quarter turns " << move.quarterTurns;
        EXPECT_TRUE(s.board.Fits(shape, move.row, move.column));
        if (c.row >= 0) {
            EXPECT_EQ(move.row, c.row);
        }
        if (c.column >= 0) {
            EXPECT_EQ(move.column, c.column);
        }
        EXPECT_GT(brain.LastPositions(), 0);
    }
}

// Seeded random situations: every answer is a legal move, and "none" only comes when no
// legal move exists.
TEST(BotBrainTest, EveryAnswerIsLegal) {
    engine::Random random(99);
    // One brain answers all rounds, so anything it kept from an earlier situation and wrongly used
    // again could show up as an illegal move.
    BotBrain brain(ninefold::BotWeights{}, 8);
    for (int round = 0; round < 150; ++round) {
        BotSituation s;
        const int fill = random.Range(30, 95);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) s.board.Set(r, c, random.Range(0, 100) < fill);
        // Removes groups that chance filled completely, since a real board would have cleared
        // them.
        BreakCompleteGroups(s.board);
        const int trayCount = random.Range(0, 4);
        for (int i = 0; i < trayCount; ++i) s.tray.push_back(Piece(random.Range(1, 44)));
        if (random.Range(0, 2)) s.box = Piece(random.Range(1, 44));
        // A held piece needs a box, so the flag is forced on when there is one. Otherwise three
        // rounds in four have a box.
        s.hasBox = random.Range(0, 4) != 0 || s.box;
        s.rotations = random.Range(0, 3);

        const BotMove move = brain.Choose(s);
        // Searches every position by brute force. A single rotation already allows all four
        // directions; without one, the shape is tried as it is.
        auto fitsAnyhow = [&](const BotPiece& p) {
            for (int q = 0; q < (s.rotations > 0 ? 4 : 1); ++q)
                for (int r = 0; r < 9; ++r)
                    for (int c = 0; c < 9; ++c)
                        if (s.board.Fits(Turned(p.shape, q), r, c)) return true;
            return false;
        };
        if (!move) {
            // Putting a tray piece into a free box is a legal move too, so having no move needs
            // more than a lack of fits. With an empty tray there is nothing to put there.
            EXPECT_FALSE(s.hasBox && !s.box && !s.tray.empty()) << "the box was free";
            for (const BotPiece& p : s.tray) EXPECT_FALSE(fitsAnyhow(p)) << "round " << round;
            if (s.box) {
                EXPECT_FALSE(fitsAnyhow(*s.box)) << "round " << round;
            }
            continue;
        }
        if (move.kind == BotMove::Kind::toBox) {
            EXPECT_TRUE(s.hasBox && !s.box) << "round " << round;
            EXPECT_TRUE(move.trayIndex >= 0 && move.trayIndex < trayCount) << "round " << round;
            continue;
        }
        // A negative index is legal only when the box holds a piece. This has to stop the test,
        // because the next line reads that piece.
        ASSERT_TRUE(move.trayIndex < trayCount && (move.trayIndex >= 0 || s.box)) << "round " << round;
        const BotPiece& piece = move.trayIndex < 0 ? *s.box : s.tray[move.trayIndex];
        const ShapeMatrix shape = Turned(piece.shape, move.quarterTurns);
        EXPECT_TRUE(s.board.Fits(shape, move.row, move.column)) << "round " << round << "\n"
                                                                << s.board.ToString();
        // A rotation is needed only when the shape has changed, so turning a symmetric shape
        // passes without one.
        if (!(shape == piece.shape)) {
            EXPECT_GT(s.rotations, 0) << "round " << round;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The rules-only game

TEST(BotRulesGameTest, SameSeedPlaysTheSameGame) {
    BotRulesGameOptions options;
    options.seed = 7;
    options.maxTurns = 60;
    const auto a = BotRulesGame(options).Play();
    BotRulesGame game(options);
    const auto b = game.Play();
    // Plays the same object a second time. Play must start again from the seed, with no score,
    // board or random state left from the first game.
    const auto again = game.Play();
    for (const auto& other : {b, again}) {
        EXPECT_EQ(a.score, other.score);
        EXPECT_EQ(a.turns, other.turns);
        EXPECT_EQ(a.boxMoves, other.boxMoves);
        EXPECT_EQ(a.waves, other.waves);
        EXPECT_EQ(a.positions, other.positions);
    }
    options.seed = 8;
    // Shows that the seed has an effect. Two different games could end with equal scores, so a
    // change of rules may call for another pair of seeds here.
    EXPECT_NE(BotRulesGame(options).Play().score, a.score);
}

TEST(BotRulesGameTest, AGameEndsAndScoresAtLeastAPointADrop) {
    BotRulesGameOptions options;
    options.seed = 3;
    options.hasBox = false;
    options.beamWidth = 1;
    const auto result = BotRulesGame(options, PointsOnly()).Play();
    EXPECT_TRUE(result.gameOver);
    EXPECT_GT(result.turns, 0);
    // Without a box each turn is a drop, and a drop gives at least one point.
    EXPECT_GE(result.score, result.turns);
    // A wave deals three pieces at most, so 10 waves allow up to 30 turns. The last wave may be
    // left unfinished, hence no exact equality.
    EXPECT_LE(result.turns, 3 * result.waves);
    EXPECT_EQ(result.boxMoves, 0);
}

}  // namespace
}  // namespace bot_tests
