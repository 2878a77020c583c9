#pragma once
// The kinds of game. Stored and compared as their integer values.
namespace ninefold {

enum class GameMode : int {
    none = 0,  // no mode yet; the same value as Classic
    Classic = 0,
    ScoreChallenge = 1,
    CollectChallenge = 2,
    ClearChallenge = 3,
    ObstacleChallenge = 4,
    JigsawLevel = 5,
    Tutorial = 6,
    Test = 7,
    Count = 8,
};

}  // namespace ninefold
