#pragma once
// The tray of one game: the pieces on offer (a piece held in the save box included,
// last), their removal once used, the animated refresh of the whole tray and the
// rebuild of a stored tray. The level logic owns it for as long as the game lasts.
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "runtime/Callback.h"

namespace ninefold {

struct DataMapInfo;
class SaveBox;

class BlockContainerManager {
  public:
    using SlotList = BlockContainerSpawnManager::SlotList;
    using PieceList = BlockContainerSpawnManager::PieceList;

    // The refresh: the old pieces slide out at once, the new wave comes at kRefreshSwapAt
    // and the refresh is over at kRefreshEndsAt.
    static constexpr float kRefreshSwapAt = 0.4f;
    static constexpr float kRefreshEndsAt = 0.7f;

    PieceList containerList;
    // Picture pieces of the jigsaw game; empty in the other games.
    PieceList pieceContainers;
    engine::SequencePtr sequence;

    BlockContainerManager() = default;
    BlockContainerManager(const BlockContainerManager&) = delete;
    BlockContainerManager& operator=(const BlockContainerManager&) = delete;
    ~BlockContainerManager();

    PieceList& GetExistContainers() { return containerList; }
    PieceList& GetPieceContainers() { return pieceContainers; }
    void AddContainer(BlockContainer* container);

    void SpawnContainers(const SlotList& spawnLocation, int spawnPlanIndex);
    // Resets the piece and gives it back to the pool; unless clear, it also leaves the list.
    void UseContainer(BlockContainer* container, bool clear);
    PieceList& ResetContainerList();

    // Replaces the tray pieces by a new wave, keeping a piece in the save box; false
    // while the previous refresh still plays. The new wave is in the list at once (cb
    // runs then), while the old pieces slide out; it rises into the slots at
    // kRefreshSwapAt.
    bool RefreshContainers(const SlotList& spawnLocation, int spawnPlanIndex, Callback<> cb = {});
    // Input waits while this holds: the new pieces are not in their slots yet.
    bool IsRefreshing() const;

    // Rebuilds a stored tray into the slots it names and its save-box piece into the box.
    void LoadContainers(const DataMapInfo& mapInfo, const SlotList& spawnLocations, SaveBox* saveBox);

  private:
    void ForgetDeadPieces();
    // Gives the pieces of the last wave, which a refresh sent away, back to the pool.
    void CollectLeaving();

    PieceList leaving_;
};

}  // namespace ninefold
