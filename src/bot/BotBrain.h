#pragma once
// The bot's decisions for the classic game, as pure code: given the board, the tray, the
// save box and the rotations the player can pay for, it searches the orders, places and
// orientations of the pieces left in the current wave (moves into and out of the box
// included), scores the boards they lead to and answers the first move of the best plan.
// The caller plays that move and asks again: the plan is rebuilt after every move.
#include <cstdint>
#include <optional>
#include <vector>

#include "board/ShapeMatrix.h"
#include "bot/BotBoard.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

struct BotPiece {
    int id = 0;         // the catalogue id; 0 when the shape is not from the catalogue
    ShapeMatrix shape;  // as it lies now (maybe turned)
};

struct BotSituation {
    BotBoard board;
    std::vector<BotPiece> tray;   // the pieces in the tray slots, not the box one
    std::optional<BotPiece> box;  // the piece in the save box
    bool hasBox = true;           // the game has a save box
    int rotations = 0;            // turned drops the player can still pay for
    // A clear within this many drops from now continues a streak (extra points); 0 when
    // no streak is running.
    int streakDrops = 0;
};

struct BotMove {
    enum class Kind { none, place, toBox };
    Kind kind = Kind::none;
    int trayIndex = -1;       // index into tray; -1: the box piece
    int quarterTurns = 0;     // clockwise quarter turns before the drop, 0..3
    int row = 0, column = 0;  // where the (turned) shape's top-left element lands
    explicit operator bool() const { return kind != Kind::none; }
};

// What a board is worth. Points are in game points; the rest are per feature unit.
// Tuned on the rules-only game (BotRulesGame, seeds 1 … 100, one weight or the beam
// changed at a time and kept when the mean score rose): a wider beam (24 to 48) and a
// heavier price on shapes that fit nowhere (250 to 500) each paid; doubling the price of
// shapes with one or two places did not.
struct BotWeights {
    float empty = 1.0f;             // per empty cell
    float hole = 6.0f;              // per empty cell with all four neighbours filled or walls
    float nook = 1.5f;              // per empty cell with three of four neighbours blocked
    float rowTransition = 1.0f;     // per filled/empty change along a row, walls counted filled
    float columnTransition = 1.0f;  // the same down a column
    float squareMix = 0.5f;         // per 3 x 3 square holding both filled and empty cells
    float deadShape = 500.0f;       // times the spawn chance of the shapes that fit nowhere
    float tightShape = 40.0f;       // times the spawn chance of the shapes with one or two places
    float stuckPiece = 120.0f;      // per piece on offer that fits nowhere
    float boxEmpty = 8.0f;          // an empty save box at the end of the wave
    float turnedDrop = 12.0f;       // per drop that spends a rotation
    float gameOver = 100000.0f;     // a plan that ends the game
};

class BotBrain {
  public:
    static constexpr int kDefaultBeamWidth = 48;
    // A clear this many drops or fewer after the previous one counts as a streak.
    static constexpr int kStreakDrops = 3;

    explicit BotBrain(BotWeights weights = {}, int beamWidth = kDefaultBeamWidth);

    // The best move now (Kind::none when nothing can be done: the game is over).
    BotMove Choose(const BotSituation& situation);

    // Counters for reports: positions evaluated by the last Choose and in total.
    int64_t LastPositions() const { return lastPositions_; }
    int64_t TotalPositions() const { return totalPositions_; }
    int64_t Chooses() const { return chooses_; }

    // What a board is worth by the weights, before the pieces on offer are considered.
    float Evaluate(const BotBoard& board) const;
    const BotWeights& Weights() const { return weights_; }

    // The average points of a drop that clears `groups` groups (0: the piece's blocks).
    static float ExpectedPoints(int groups, int blocks, bool streak);

  private:
    struct Orientation {
        BotShapeBits bits;
        int quarterTurns = 0;
        bool turned = false;  // differs from the catalogue shape: the drop costs a rotation
    };
    struct Offer {
        std::vector<Orientation> orientations;
        int blocks = 0;
    };
    struct Node;

    void Prepare(const BotSituation& situation);
    float Value(const Node& node) const;
    bool FitsSomewhere(const BotBoard& board, int piece, int rotationsLeft) const;

    BotWeights weights_;
    int beamWidth_;
    DataBlockStyles styles_;
    std::vector<Offer> offers_;  // tray pieces in tray order, then the box piece
    int rotations_ = 0;
    bool hasBox_ = true;
    // The catalogue shapes and their spawn chances, for the open-space terms.
    std::vector<BotShapeBits> catalogue_;
    std::vector<float> spawnChance_;
    std::vector<int> catalogueOffsets_;
    // A hash set of the positions already reached in this Choose, reused between calls.
    std::vector<uint64_t> seenKeys_;
    std::vector<uint32_t> seenUsed_;  // the slots of seenKeys_ filled by the last Choose
    int64_t lastPositions_ = 0;
    int64_t totalPositions_ = 0;
    int64_t chooses_ = 0;
};

}  // namespace ninefold
