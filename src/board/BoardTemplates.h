#pragma once
// The object templates of the board: "Prefabs/BlockMap" (a cell), "Prefabs/BlockMapBg"
// (a background tile), "Prefabs/ItemBlock" (a square of a piece), "Prefabs/UIObstacle"
// (the obstacle layers of a cell and their break effect) and "Prefabs/MainMap" (a
// board holder with its background, its 3 x 3 square panels and the cell parent).
// Start-up code and tests call this once per Application.
namespace engine {
class Resources;
}

namespace ninefold {

void RegisterBoardTemplates(engine::Resources& resources);

}  // namespace ninefold
