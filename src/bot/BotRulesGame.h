#pragma once
// A whole classic game by the rules alone: no scene, no events, no animation. Waves of
// three pieces are drawn as the classic spawner draws them (a difficulty subset by the
// standard weights, shifted towards harder shapes for a wave now and then as the score
// grows, then a shape uniformly inside it) from a seeded engine::Random, the brain chooses
// every move, and points are counted as the game counts them.
//
// There is no clock, so the streak is counted in drops: a clear earns the streak extra when
// the previous clear came at most BotBrain::kStreakDrops drops before it, which is about
// the game's five seconds at a quick player's pace. As in the game, the first clear of a
// game never starts a streak.
#include <cstdint>
#include <optional>
#include <vector>

#include "bot/BotBoard.h"
#include "bot/BotBrain.h"
#include "engine/Random.h"
#include "pieces/BlockStyle.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

struct BotRulesGameOptions {
    uint64_t seed = 1;
    int maxTurns = 0;   // stop after this many drops; 0: play until the game is over
    int rotations = 0;  // turned drops the player can pay for; 0 also turns the rotate switch off
    bool hasBox = true;
    int beamWidth = BotBrain::kDefaultBeamWidth;
};

struct BotRulesGameResult {
    int score = 0;
    int turns = 0;     // pieces dropped on the board
    int boxMoves = 0;  // pieces put into the save box
    int waves = 0;
    int clears = 0;  // drops that cleared at least one group
    bool gameOver = false;
    double thinkSeconds = 0;  // spent in BotBrain::Choose
    int64_t chooses = 0;
    int64_t positions = 0;
};

class BotRulesGame {
  public:
    explicit BotRulesGame(BotRulesGameOptions options = {}, BotWeights weights = {});

    BotRulesGameResult Play();

  private:
    void DrawWave();
    const std::vector<BlockStyle>* DrawSubset();
    void RefreshSections();
    void ComputeSections(const std::vector<float>& weights);
    bool NoSpace() const;

    BotRulesGameOptions options_;
    BotBrain brain_;
    engine::Random random_;
    DataBlockStyles styles_;
    std::vector<BlockStyle> subsets_[3];
    int sections_[3] = {};
    bool shifted_ = false;
    int rotationsLeft_ = 0;

    BotBoard board_;
    std::vector<BotPiece> tray_;
    std::optional<BotPiece> box_;
    BotRulesGameResult result_;
};

}  // namespace ninefold
