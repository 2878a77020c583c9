#pragma once
// Where a game stands. Stored as its integer value in saved games.
namespace ninefold {

enum class GameState : int {
    none = 0,
    start = 1,     // set up, no piece placed yet
    playing = 2,   // at least one piece placed or saved
    complete = 3,  // no piece can be placed: game over, or the mode's end
};

}  // namespace ninefold
