#pragma once
// Where a piece or a cell lives.
namespace ninefold {

enum class BlockArea : int {
    containerArea = 0,  // the tray
    extraArea = 1,      // the save box
    mainMapArea = 2,    // the board
};

}  // namespace ninefold
