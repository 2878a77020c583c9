/*
 * Draws each clearing base at random and adds the points to currentScore while returning them, so
 * each method must be called once per move.
 */
#include "modes/GameScore.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "runtime/DataConfig.h"

namespace ninefold {

namespace {
int DrawBetween(const int (&range)[2]) {
    return engine::Application::Current().random().Range(range[0], range[1]);
}
}  // namespace

GameScore::GameScore(int startScore) : currentScore(startScore) {}

int GameScore::GetScoreNotClear(int count) {
    currentScore += count;
    return count;
}

int GameScore::GetScoreCanClear(int clearCount, bool isStrike) {
    int base = DrawBetween(perScoreRandom);
    if (isStrike) base += DrawBetween(extraScore);
    // With a base of 23, one group pays 23, two pay 23 * 4 = 92 and three pay 23 * 6 = 138.
    const int multiplier = clearCount < 2 ? 1 : 2 * clearCount;
    const int points = base * multiplier;
    currentScore += points;
    return points;
}

int GameScore::GetSetionMinScore() const {
    return currentScore - currentScore % DataConfig::recordInterval;
}

}  // namespace ninefold
