/*
 * Plays the 9 x 9 board with bit masks, one bit per cell at row * 9 + column, to find out how hard
 * a level is. Each play runs the same way: FitAnchors lists the places of a shape, PlaceBits drops
 * it and clears, and the caller judges the result. SearchChallenge and ReplayChallenge share
 * StartOf and ChallengeRules::Drop, so a winning play found by the search is judged by the same
 * rules when replayed. PlayScoreCheck keeps its own loop over the same board, with a seeded random
 * source. The shape and subset tables are built on first use and then only read.
 */
#include "tools/LevelRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "bot/BotBrain.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

namespace {

constexpr int kLevelGroupCount = 27;
constexpr int kLineGroupCount = 18;

// Rows, then columns, then the 3 x 3 squares.
constexpr std::array<BotBits, kLevelGroupCount> MakeLevelGroups() {
    // Groups 0 to 8 are rows, 9 to 17 columns and 18 to 26 squares; PlaceBits and CompleteGroups
    // rely on the squares coming last. For i = 4, j = 5 the square formula gives row 3 + 1 = 4 and
    // column 3 + 2 = 5, so cell (4, 5) belongs to group 22.
    std::array<BotBits, kLevelGroupCount> groups{};
    for (int i = 0; i < LevelBoard::kSide; ++i)
        for (int j = 0; j < LevelBoard::kSide; ++j) {
            groups[i] |= BotBoard::Cell(i, j);
            groups[LevelBoard::kSide + i] |= BotBoard::Cell(j, i);
            groups[2 * LevelBoard::kSide + i] |= BotBoard::Cell(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3);
        }
    return groups;
}

constexpr std::array<BotBits, kLevelGroupCount> kLevelGroups = MakeLevelGroups();

const DataBlockStyles& LevelStyles() {
    static const DataBlockStyles styles;
    return styles;
}

struct LevelShape {
    int blocks = 0;
    BotShapeBits bits;
};

// Indexed by shape id, so entry 0 stays unused. An id whose style is absent or has no matrix keeps
// a default entry with 0 blocks.
struct LevelShapeTable {
    LevelShape shapes[DataBlockStyles::kStyleCount + 1];
    LevelShapeTable() {
        for (int id = 1; id <= DataBlockStyles::kStyleCount; ++id)
            if (const BlockStyle* style = LevelStyles().FindStyle(id); style && style->matrix) {
                shapes[id].bits = BotBoard::Describe(*style->matrix);
                shapes[id].blocks = shapes[id].bits.blockCount;
            }
    }
};

const LevelShapeTable& Shapes() {
    static const LevelShapeTable table;
    return table;
}

LevelShape ShapeOf(int id) {
    if (id < 1 || id > DataBlockStyles::kStyleCount) return {};
    return Shapes().shapes[id];
}

}  // namespace

const BotShapeBits* LevelShapeBits(int id) {
    // The pointer refers into the static table, so the caller doesn't own it. An id in range
    // without a matrix still gets a pointer, to default bits.
    if (id < 1 || id > DataBlockStyles::kStyleCount) return nullptr;
    return &Shapes().shapes[id].bits;
}

// ---------------------------------------------------------------------------------------
// The board

LevelBoard LevelBoard::FromMatrix(const std::vector<std::vector<int>>& matrix, bool squares) {
    // The matrix may have any size: rows and columns past the ninth are ignored, and cells it
    // lacks stay empty.
    LevelBoard b(squares);
    for (int r = 0; r < kSide && r < static_cast<int>(matrix.size()); ++r)
        for (int c = 0; c < kSide && c < static_cast<int>(matrix[r].size()); ++c)
            b.SetCount(r, c, matrix[r][c]);
    return b;
}

std::vector<std::vector<int>> LevelBoard::ToMatrix() const {
    std::vector<std::vector<int>> out(kSide, std::vector<int>(kSide, 0));
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) out[r][c] = Count(r, c);
    return out;
}

int LevelBoard::Count(int row, int column) const {
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return 0;
    const BotBits cell = BotBoard::Cell(row, column);
    return ((one_ & cell) != 0) + ((two_ & cell) != 0) + ((three_ & cell) != 0);
}

void LevelBoard::SetCount(int row, int column, int count) {
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return;
    const BotBits cell = BotBoard::Cell(row, column);
    count = std::clamp(count, 0, kMaxCount);
    // The layers must stay nested: a cell in three_ is also in two_, and one in two_ also in one_.
    // Count adds the layers up, so a count of 2 sets one_ and two_ and takes the cell out of
    // three_.
    one_ = count >= 1 ? one_ | cell : one_ & ~cell;
    two_ = count >= 2 ? two_ | cell : two_ & ~cell;
    three_ = count >= 3 ? three_ | cell : three_ & ~cell;
}

BotBits LevelBoard::FitAnchors(const BotShapeBits& shape) const {
    const BotBits empty = ~one_ & BotBoard::AllCells();
    BotBits fits = shape.anchors;
    // Bit a of empty >> o is set when cell a + o is empty, so each offset strikes out the anchors
    // whose block there would hit something. With offset 9, anchor 30 at (3, 3) survives only if
    // cell 39 at (4, 3) is empty. The shift alone would let a shape run from column 8 into the
    // next row; only the starting set of anchors can rule that out.
    for (int i = 0; i < shape.offsetCount && fits; ++i) fits &= empty >> shape.offsets[i];
    return fits;
}

bool LevelBoard::Fits(const ShapeMatrix& shape, int row, int column) const {
    const int lastRow = shape.LastFilledRow();
    // A shape without blocks fits anywhere, even off the board; Place then returns before touching
    // the board.
    if (lastRow < 0) return true;
    if (row < 0 || column < 0 || row + lastRow >= kSide || column + shape.LastFilledColumn() >= kSide)
        return false;
    return (BotBoard::Describe(shape).cells << (row * kSide + column) & one_) == 0;
}

LevelBoard::Drop LevelBoard::PlaceBits(BotBits cells) {
    Drop drop;
    cells &= BotBoard::AllCells();
    one_ |= cells;
    BotBits cleared = 0;
    // All groups are tested before any cell is cleared, so a row and a column completed by one
    // drop both count although they share a cell. A row or column can only become complete through
    // a cell just filled, hence the test against cells.
    for (int g = 0; g < kLineGroupCount; ++g) {
        const BotBits group = kLevelGroups[g];
        if ((group & cells) && (one_ & group) == group) {
            cleared |= group;
            ++drop.groups;
        }
    }
    // Squares are tested without asking whether the drop touched them. A square of obstacles that
    // is still full after losing a clear is therefore cleared again by the next drop.
    if (squares_)
        for (int g = kLineGroupCount; g < kLevelGroupCount; ++g) {
            const BotBits group = kLevelGroups[g];
            if ((one_ & group) == group) {
                cleared |= group;
                ++drop.groups;
            }
        }
    // Each cleared cell loses one clear: its layers move down by one.
    one_ = (one_ & ~cleared) | (two_ & cleared);
    two_ = (two_ & ~cleared) | (three_ & cleared);
    three_ &= ~cleared;
    drop.cleared = cleared;
    return drop;
}

LevelBoard::Drop LevelBoard::Place(const ShapeMatrix& shape, int row, int column) {
    if (!Fits(shape, row, column)) {
        engine::LogError("LevelBoard: a shape placed at (" + std::to_string(row) + ", " +
                         std::to_string(column) + ") does not fit");
        return {};
    }
    // PlaceBits with no cells would still clear any square that stands complete, so an empty shape
    // must stop here.
    if (shape.LastFilledRow() < 0) return {};
    return PlaceBits(BotBoard::Describe(shape).cells << (row * kSide + column));
}

int LevelBoard::CompleteGroups() const {
    int groups = 0;
    // Unlike PlaceBits, this also counts full rows and columns that no drop touched, such as a row
    // of obstacles still full after a clear.
    for (int g = 0; g < (squares_ ? kLevelGroupCount : kLineGroupCount); ++g)
        groups += (one_ & kLevelGroups[g]) == kLevelGroups[g];
    return groups;
}

std::string LevelBoard::ToString() const {
    std::string out;
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) out += static_cast<char>('0' + Count(r, c));
        out += '\n';
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Plays

std::string FormatSteps(const std::vector<LevelStep>& steps) {
    std::string out;
    for (const LevelStep& s : steps) {
        if (!out.empty()) out += ' ';
        out += std::to_string(s.key) + "@" + std::to_string(s.row) + ":" + std::to_string(s.column);
    }
    return out;
}

bool ParseSteps(const std::string& text, std::vector<LevelStep>& steps) {
    // On failure the steps read before the bad word remain in the list. Blank text succeeds with
    // no steps. Numbers aren't checked for range here; ReplayChallenge does that.
    steps.clear();
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        LevelStep s;
        char at = 0, colon = 0;
        std::istringstream w(word);
        if (!(w >> s.key >> at >> s.row >> colon >> s.column) || at != '@' || colon != ':') return false;
        // Rejects anything left after the column, as in "0@4:3x".
        if (w.peek() != EOF) return false;
        steps.push_back(s);
    }
    return true;
}

namespace {

// A challenge in play: the board, the pieces still on offer, the count towards the target.
struct ChallengeState {
    LevelBoard board;
    int left = 0;          // bit k: piece k not yet placed
    BotBits cherries = 0;  // collect: not yet collected
    int progress = 0;      // clear: cleared cells counted
    int target = 0;        // clear: cells to reach
};

struct ChallengeRules {
    LevelMode mode;
    LevelShape shapes[3];
    int pieceCount = 0;

    // Drops piece k at the anchor bit; true when this wins.
    bool Drop(ChallengeState& s, int k, int anchor) const {
        const LevelBoard::Drop d = s.board.PlaceBits(shapes[k].bits.cells << anchor);
        s.left &= ~(1 << k);
        if (mode == LevelMode::collect) {
            // A cherry goes with the first clear of its cell, even if an obstacle there still has
            // clears left.
            s.cherries &= ~d.cleared;
            return s.cherries == 0;
        }
        // The target grows with each drop, so winning early takes fewer groups. From 20 filled
        // cells and a 4-block piece the target is 24, and 3 groups (27) win at once; after three
        // such pieces it is 32 and takes 4 groups (36). A cell in two groups counts twice, since
        // progress goes by groups, not by cells.
        s.target += shapes[k].blocks;
        s.progress += d.groups * LevelBoard::kSide;
        return s.progress >= s.target;
    }
};

ChallengeState StartOf(const ChallengeLevel& level, ChallengeRules& rules) {
    rules.mode = level.mode;
    // Pieces after the third are ignored, as the rules hold three shapes.
    rules.pieceCount = std::min<int>(3, static_cast<int>(level.pieces.size()));
    ChallengeState s;
    s.board = level.board;
    for (int k = 0; k < rules.pieceCount; ++k) {
        rules.shapes[k] = ShapeOf(level.pieces[k]);
        s.left |= 1 << k;
    }
    // Cherries on empty cells are dropped, so they can't keep a level from being won.
    s.cherries = level.cherries & level.board.Occupied();
    s.target = level.board.FilledCount();
    return s;
}

class ChallengeSearch {
  public:
    ChallengeSearch(const ChallengeRules& rules, SearchResult& result) : rules_(rules), result_(result) {}

    // Averages over the places of each piece, then over the pieces that fit; a piece with no place
    // is left out of the divisor. If one piece wins at 1 of 4 places and another at none of 2, the
    // chance is (0.25 + 0) / 2 = 0.125. It doesn't stop at the first win, because the exact chance
    // needs every play.
    double Chance(const ChallengeState& s) {
        int fitting = 0;
        double sum = 0;
        for (int k = 0; k < rules_.pieceCount; ++k) {
            if (!(s.left & (1 << k))) continue;
            BotBits fits = s.board.FitAnchors(rules_.shapes[k].bits);
            if (!fits) continue;
            ++fitting;
            const int places = BotBoard::Count(fits);
            double wins = 0;
            for (; fits; fits &= fits - 1) {
                const int anchor = BotBoard::LowestIndex(fits);
                // Each branch works on its own copy of the state, so only path_ has to be undone,
                // by the pop_back below.
                ChallengeState next = s;
                ++result_.drops;
                path_.push_back({k, anchor / LevelBoard::kSide, anchor % LevelBoard::kSide});
                if (rules_.Drop(next, k, anchor)) {
                    wins += 1;
                    if (!result_.won) {
                        result_.won = true;
                        result_.witness = path_;
                    }
                } else if (next.left) {
                    // A last piece that doesn't win adds nothing, which counts as a loss.
                    wins += Chance(next);
                }
                path_.pop_back();
            }
            sum += wins / places;
        }
        return fitting ? sum / fitting : 0.0;
    }

  private:
    const ChallengeRules& rules_;
    SearchResult& result_;
    std::vector<LevelStep> path_;
};

}  // namespace

SearchResult SearchChallenge(const ChallengeLevel& level) {
    SearchResult result;
    ChallengeRules rules{};
    const ChallengeState start = StartOf(level, rules);
    // A collect level without cherries cannot be won: the game never counts it.
    if (level.mode == LevelMode::collect && start.cherries == 0) return result;
    ChallengeSearch search(rules, result);
    result.winChance = search.Chance(start);
    return result;
}

std::string ReplayChallenge(const ChallengeLevel& level, const std::vector<LevelStep>& steps) {
    ChallengeRules rules{};
    ChallengeState s = StartOf(level, rules);
    if (level.mode == LevelMode::collect && s.cherries == 0) return "no cherry to collect";
    for (size_t i = 0; i < steps.size(); ++i) {
        const LevelStep& step = steps[i];
        // This check must come before the shape is looked up by key, and the cell check before the
        // shift by anchor.
        if (step.key < 0 || step.key >= rules.pieceCount || !(s.left & (1 << step.key)))
            return "step " + std::to_string(i + 1) + ": piece " + std::to_string(step.key) +
                   " is not on offer";
        if (step.row < 0 || step.row >= LevelBoard::kSide || step.column < 0 ||
            step.column >= LevelBoard::kSide)
            return "step " + std::to_string(i + 1) + ": the cell is off the board";
        const int anchor = step.row * LevelBoard::kSide + step.column;
        if (!(s.board.FitAnchors(rules.shapes[step.key].bits) & (BotBits(1) << anchor)))
            return "step " + std::to_string(i + 1) + ": piece " + std::to_string(step.key) +
                   " does not fit at (" + std::to_string(step.row) + "," + std::to_string(step.column) + ")";
        // The winning drop has to be the last step. The search records its witness at the moment
        // of winning, so its plays meet this.
        if (rules.Drop(s, step.key, anchor))
            return i + 1 == steps.size() ? "" : "the play wins before its last step";
    }
    return "the play does not win";
}

// ---------------------------------------------------------------------------------------
// The score challenge's check player

namespace {

constexpr BotBits LevelColumnMask(int column) {
    BotBits m = 0;
    for (int r = 0; r < LevelBoard::kSide; ++r) m |= BotBoard::Cell(r, column);
    return m;
}
constexpr BotBits LevelRowMask(int row) {
    BotBits m = 0;
    for (int c = 0; c < LevelBoard::kSide; ++c) m |= BotBoard::Cell(row, c);
    return m;
}

// Changes between a cell and its right and lower neighbours, the board's edges counting
// as filled: the fewer, the tidier the board.
int Untidiness(BotBits occupied) {
    constexpr BotBits all = (BotBits(1) << 81) - 1;
    constexpr BotBits notLastColumn = all & ~LevelColumnMask(8);
    constexpr BotBits notLastRow = all & ~LevelRowMask(8);
    const BotBits empty = ~occupied & all;
    // The masks leave out pairs that don't exist: without them column 8 would be compared with
    // column 0 of the next row.
    int n = BotBoard::Count((occupied ^ (occupied >> 1)) & notLastColumn);
    n += BotBoard::Count((occupied ^ (occupied >> LevelBoard::kSide)) & notLastRow);
    // An empty corner counts here and again in the row line. An empty board scores 36, one block
    // in a corner also 36, and one block in the centre 40, so the player leans towards corners.
    n += BotBoard::Count(empty & (LevelColumnMask(0) | LevelColumnMask(8)));
    n += BotBoard::Count(empty & (LevelRowMask(0) | LevelRowMask(8)));
    return n;
}

struct ScoreSubsets {
    std::vector<int> easy, medium, hard;
    ScoreSubsets() {
        const DataBlockStyles& styles = LevelStyles();
        for (const BlockStyle& s : styles.GetEasyLevelStyles()) easy.push_back(s.id);
        for (const BlockStyle& s : styles.GetMediumStyles()) medium.push_back(s.id);
        for (const BlockStyle& s : styles.GetHardStyles()) hard.push_back(s.id);
    }
};

const ScoreSubsets& Subsets() {
    static const ScoreSubsets subsets;
    return subsets;
}

// The challenge spawner's plan: a subset by the board's empty share, then a shape in it.
int DrawByEmptyShare(engine::Random& random, float empty) {
    const ScoreSubsets& s = Subsets();
    const std::vector<int>* subset = nullptr;
    const int r = random.Range(0, 10);
    // In cells, the first branch needs at least 61 of 81 empty (61 / 81 = 0.753) and the second at
    // least 53 (0.654). The second draw happens only when r is 4 or more, so the number of draws
    // varies; changing their order or count changes every later result of the same seed.
    if (empty > 0.75f) {
        if (r < 4)
            subset = &s.easy;
        else
            subset = random.Range(0, 10) >= 6 ? &s.hard : &s.medium;
    } else if (empty > 0.65f) {
        if (r < 4)
            subset = &s.hard;
        else
            subset = random.Range(0, 10) >= 5 ? &s.medium : &s.easy;
    } else {
        subset = r < 4 ? &s.medium : &s.easy;
    }
    return (*subset)[random.Range(0, static_cast<int>(subset->size()))];
}

}  // namespace

ScoreGame PlayScoreCheck(const LevelBoard& start, const std::vector<int>& pieces, uint64_t seed, int dropCap,
                         int target) {
    ScoreGame game;
    engine::Random random(seed);
    LevelBoard board = start;
    std::vector<int> tray(pieces.begin(), pieces.end());
    if (tray.size() > 3) tray.resize(3);
    int clears = 0, lastClearDrop = -1;
    while (game.drops < dropCap) {
        if (tray.empty()) {
            const float empty =
                static_cast<float>(LevelBoard::kSide * LevelBoard::kSide - board.FilledCount()) /
                (LevelBoard::kSide * LevelBoard::kSide);
            // All three pieces are drawn for the same empty share, as the board doesn't change in
            // between.
            for (int slot = 0; slot < 3; ++slot) tray.push_back(DrawByEmptyShare(random, empty));
        }
        int bestPiece = -1, bestAnchor = -1;
        long bestValue = 0;
        for (int k = 0; k < static_cast<int>(tray.size()); ++k) {
            const LevelShape shape = ShapeOf(tray[k]);
            for (BotBits fits = board.FitAnchors(shape.bits); fits; fits &= fits - 1) {
                const int anchor = BotBoard::LowestIndex(fits);
                LevelBoard after = board;
                const LevelBoard::Drop d = after.PlaceBits(shape.bits.cells << anchor);
                // Untidiness can't exceed 180 (72 pairs each way plus 36 edge sides), so one more
                // group outweighs any difference in tidiness.
                const long value = 1000L * d.groups - Untidiness(after.Occupied());
                // A drop without a group has a value of 0 or less, so the first candidate is taken
                // by the bestPiece test and not by comparison with 0. Ties keep the earlier piece
                // and the lower anchor, which makes the choice repeatable.
                if (bestPiece < 0 || value > bestValue) {
                    bestPiece = k;
                    bestAnchor = anchor;
                    bestValue = value;
                }
            }
        }
        if (bestPiece < 0) break;  // nothing fits: the game is lost
        const LevelShape shape = ShapeOf(tray[bestPiece]);
        tray.erase(tray.begin() + bestPiece);
        const LevelBoard::Drop d = board.PlaceBits(shape.bits.cells << bestAnchor);
        ++game.drops;
        if (d.groups <= 0) {
            game.score += shape.blocks;
        } else {
            // As the game counts a clear: the base, the streak extra, then the multiplier.
            const bool streak = clears >= 2 && game.drops - lastClearDrop <= BotBrain::kStreakDrops;
            int base = random.Range(20, 26);
            if (streak) base += random.Range(10, 13);
            // One group multiplies by 1, two by 4 and three by 6. With a base of 22 and a streak
            // extra of 11, two groups give 33 * 4 = 132.
            game.score += base * (d.groups < 2 ? 1 : 2 * d.groups);
            ++clears;
            lastClearDrop = game.drops;
        }
        // Tested after each drop, so a win on the last permitted drop still counts.
        if (game.score >= target) {
            game.won = true;
            break;
        }
    }
    return game;
}

}  // namespace ninefold
