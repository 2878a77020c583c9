#pragma once
// The object templates of the pieces: "Prefabs/ItemBlockContainer" (a piece: the
// holder of its squares, its invisible touch area and its rotate icon) and
// "Prefabs/SaveBox" (the hold slot with its touch area, holder and hint pulse).
// Start-up code and tests call this once per Application.
namespace engine {
class Resources;
}

namespace ninefold {

void RegisterPieceTemplates(engine::Resources& resources);

}  // namespace ninefold
