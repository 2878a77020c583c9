#pragma once
// The points of one game. A move that clears nothing earns one point per square of
// the piece; a clearing move earns a base of 20 to 25 (plus 10 to 12 in a streak),
// times 2 per group when it completes two or more groups at once.
namespace ninefold {

class GameScore {
  public:
    explicit GameScore(int startScore = 0);

    int currentScore = 0;
    // Lower bound inclusive, upper bound exclusive.
    int perScoreRandom[2] = {20, 26};
    int extraScore[2] = {10, 13};

    int GetScoreNotClear(int count);
    int GetScoreCanClear(int clearCount, bool isStrike);
    int GetCurrentScore() const { return currentScore; }
    // The score rounded down to a multiple of 100.
    int GetSetionMinScore() const;
};

}  // namespace ninefold
