#pragma once
// Game-wide constants: board dimensions in canvas units (the reference screen is
// 1440 x 2560).
namespace ninefold {

struct DataConfig {
    // Width and height of a board cell.
    static constexpr float blockMapSize = 144.0f;
    // Gap between neighbouring cells of the classic board.
    static constexpr float blockMapSpacing = 7.8f;
    // Width and height of a square of a piece while it lies in the tray.
    static constexpr float blockSize = 56.0f;
};

}  // namespace ninefold
