#pragma once
// The challenge rules without a scene, for the level generator's checks: a board of clear
// counts (0 empty, 1 a block, 2 or 3 an obstacle), the drop of a shape as the game's board
// clears it, the exhaustive search of a collect or clear level, and the score challenge's
// check player.
//
// A drop fills the shape's cells; every row and column through them that has no empty
// cell is complete, and so is every 3 x 3 square without an empty cell, wherever it lies
// (when the board has squares); each cell of the complete groups loses one clear, once
// however many groups it lies in. The counts are kept as three bit layers (at least one,
// two and three clears), so a drop is a handful of word operations.
#include <cstdint>
#include <string>
#include <vector>

#include "board/ShapeMatrix.h"
#include "bot/BotBoard.h"

namespace ninefold {

class LevelBoard {
  public:
    static constexpr int kSide = 9;
    static constexpr int kMaxCount = 3;

    explicit LevelBoard(bool squares = true) : squares_(squares) {}
    // Values above 3 count as 3, below 0 as 0.
    static LevelBoard FromMatrix(const std::vector<std::vector<int>>& matrix, bool squares);
    std::vector<std::vector<int>> ToMatrix() const;

    bool Squares() const { return squares_; }
    int Count(int row, int column) const;
    void SetCount(int row, int column, int count);
    // Cells that hold something (a block or an obstacle).
    BotBits Occupied() const { return one_; }
    // Cells needing more than one clear.
    BotBits Obstacles() const { return two_; }
    int FilledCount() const { return BotBoard::Count(one_); }

    // Where the top-left element of the shape may lie so that it fits.
    BotBits FitAnchors(const BotShapeBits& shape) const;
    bool Fits(const ShapeMatrix& shape, int row, int column) const;

    struct Drop {
        int groups = 0;       // complete rows, columns and squares
        BotBits cleared = 0;  // the cells that lost a clear
    };
    // Sets the cells (which must be empty) and clears as the game does.
    Drop PlaceBits(BotBits cells);
    // A shape that does not fit is logged and left out.
    Drop Place(const ShapeMatrix& shape, int row, int column);
    // The complete rows, columns and (with squares) squares as the board stands.
    int CompleteGroups() const;

    bool operator==(const LevelBoard& o) const {
        return one_ == o.one_ && two_ == o.two_ && three_ == o.three_ && squares_ == o.squares_;
    }
    // 9 lines of digits, for failure messages.
    std::string ToString() const;

  private:
    BotBits one_ = 0, two_ = 0, three_ = 0;
    bool squares_ = true;
};

// The board bits of a catalogue shape (1 … 43); nullptr for any other id.
const BotShapeBits* LevelShapeBits(int id);

// The challenge modes the checks play.
enum class LevelMode { score = 1, collect = 2, clear = 3 };

// One drop of a play: the piece's key (0, 1, 2) and the cell of its top-left element.
struct LevelStep {
    int key = 0;
    int row = 0;
    int column = 0;
    bool operator==(const LevelStep&) const = default;
};
// "0@4:3 2@1:1": the steps in order, each the key @ row : column.
std::string FormatSteps(const std::vector<LevelStep>& steps);
bool ParseSteps(const std::string& text, std::vector<LevelStep>& steps);

// A collect or clear level as the checks see it.
struct ChallengeLevel {
    LevelMode mode = LevelMode::collect;
    LevelBoard board;
    std::vector<int> pieces;  // shape ids, by key
    BotBits cherries = 0;     // collect: the cells with a cherry
};

struct SearchResult {
    bool won = false;
    std::vector<LevelStep> witness;  // the first winning play in key and cell order
    // The chance that a player who picks a remaining piece that fits and then one of its
    // fitting places, both uniformly, wins.
    double winChance = 0;
    int64_t drops = 0;  // drops tried
};

// Every order and place of the pieces, by the game's rules (no rotation, no props, no save
// box): collect wins once every cherry is cleared, clear once nine cells a cleared group
// reach the cells filled at the start plus the blocks placed.
SearchResult SearchChallenge(const ChallengeLevel& level);

// Replays the steps; "" when they are legal and win, else what went wrong.
std::string ReplayChallenge(const ChallengeLevel& level, const std::vector<LevelStep>& steps);

// The score challenge's check player: greedy (the best single drop among the pieces on
// offer: most groups, then the tidiest board), no props, no save box; when the tray is
// empty three pieces come as the challenge's spawner draws them (by the board's empty
// share), and points are counted as the game counts them.
struct ScoreGame {
    bool won = false;  // reached the target within the drop cap
    int drops = 0;
    int score = 0;
};
ScoreGame PlayScoreCheck(const LevelBoard& start, const std::vector<int>& pieces, uint64_t seed, int dropCap,
                         int target = 500);

}  // namespace ninefold
