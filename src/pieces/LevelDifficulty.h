#pragma once
// How hard the waves of a game are meant to be; every new weight table is standard.
namespace ninefold {

enum class LevelDifficulty : int {
    none = 0,
    veryEasy = 1,
    easy = 2,
    standard = 3,
    hard_1 = 4,
    hard_2 = 5,
};

}  // namespace ninefold
