/*
 * Keeps the list of pieces on offer and moves pieces between the spawner, that list and the pool.
 * They enter through SpawnContainers, LoadContainers, AddContainer or a refresh, and leave through
 * UseContainer, which resets a piece before pooling it. During a refresh the outgoing pieces sit
 * in leaving_, outside both the list and the pool, until CollectLeaving hands them back. The
 * sequence marks a refresh in progress and is dropped when it completes.
 */
#include "pieces/BlockContainerManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "pieces/SaveBox.h"
#include "progress/DataMapInfo.h"
#include "runtime/GameObjectPool.h"

namespace ninefold {

BlockContainerManager::~BlockContainerManager() {
    // The sequence's steps point at this tray.
    if (sequence && engine::Application::CurrentOrNull()) sequence->Kill(false);
}

// RefreshContainers runs this first because its own filter reads blockArea without testing the
// reference.
void BlockContainerManager::ForgetDeadPieces() {
    std::erase_if(containerList, [](const engine::Ref<BlockContainer>& p) { return !p; });
}

void BlockContainerManager::AddContainer(BlockContainer* container) {
    if (container) containerList.emplace_back(container);
}

void BlockContainerManager::SpawnContainers(const SlotList& spawnLocation, int spawnPlanIndex) {
    BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance();
    if (!spawner) return;
    for (auto& piece : spawner->SpawnContainers(spawnLocation, spawnPlanIndex))
        containerList.push_back(piece);
}

void BlockContainerManager::UseContainer(BlockContainer* container, bool clear) {
    if (!container) return;
    // A pooled piece must not keep the save box occupied.
    if (container->blockArea == BlockArea::extraArea) container->InOutExtraArea(false, nullptr);
    container->Reset();
    if (GameObjectPool* pool = GameObjectPool::Instance()) pool->CollectObject(container->gameObject());
    // ResetContainerList passes clear as true because it is walking containerList, and erasing
    // here would invalidate its loop; it empties the list itself afterwards.
    if (!clear)
        std::erase_if(containerList,
                      [container](const engine::Ref<BlockContainer>& p) { return p == container; });
}

BlockContainerManager::PieceList& BlockContainerManager::ResetContainerList() {
    // Pieces still sliding out are no longer in containerList, so the loop below would miss them.
    CollectLeaving();
    for (auto& piece : containerList)
        if (piece) UseContainer(piece.Get(), true);
    containerList.clear();
    return containerList;
}

bool BlockContainerManager::IsRefreshing() const {
    return sequence && sequence->IsPlaying();
}

bool BlockContainerManager::RefreshContainers(const SlotList& spawnLocation, int spawnPlanIndex,
                                              Callback<> cb) {
    if (IsRefreshing()) return false;
    ForgetDeadPieces();
    // The tray pieces leave the list at once and only slide out for the eye; a piece in
    // the save box stays listed throughout.
    PieceList outgoing;
    std::erase_if(containerList, [&outgoing](const engine::Ref<BlockContainer>& p) {
        if (p->blockArea == BlockArea::extraArea) return false;
        outgoing.push_back(p);
        return true;
    });
    for (auto& piece : outgoing) piece->ResetSpawnAnim();
    // They are held back from the pool until the swap. Pooled now, one of them could be handed out
    // by CreateOnce for the new wave while it is still sliding away.
    leaving_.insert(leaving_.end(), outgoing.begin(), outgoing.end());
    // The new wave is dealt now, so that whatever reads the list in the meantime (a save,
    // the rotate switch, leaving the game, the game-over test) sees the tray as it will
    // be. Its pieces wait below their slots until the old ones are gone.
    PieceList dealt;
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance())
        dealt = spawner->SpawnContainers(spawnLocation, spawnPlanIndex);
    // CreateOnce starts the spawn animation of a reused piece at once, so each dealt piece has to
    // be put back to waiting here.
    for (auto& piece : dealt) piece->WaitBelowSlot();
    // Inserting at the front keeps a save-box piece at the end of the list.
    containerList.insert(containerList.begin(), dealt.begin(), dealt.end());
    sequence = engine::Sequence::Create();
    // The step runs after this function has returned, so it holds its own copy of dealt. A piece
    // may be gone by then, hence the test.
    sequence->InsertCallback(kRefreshSwapAt, [this, dealt] {
        CollectLeaving();
        for (auto& piece : dealt)
            if (piece) piece->ShowSpawnAnim();
    });
    // The empty step only stretches the sequence to 0.7 s. The swap at 0.4 s plus the 0.3 s of
    // kSpawnSeconds ends there, so IsRefreshing holds until the new pieces have risen.
    sequence->InsertCallback(kRefreshEndsAt, [] {});
    sequence->OnComplete([this] { sequence.reset(); });
    if (cb) cb();
    return true;
}

void BlockContainerManager::CollectLeaving() {
    // The list is emptied before any piece is handled, so a second call finds nothing to collect
    // twice.
    PieceList leaving = std::move(leaving_);
    leaving_.clear();
    for (auto& piece : leaving)
        if (piece) UseContainer(piece.Get(), true);
}

void BlockContainerManager::LoadContainers(const DataMapInfo& mapInfo, const SlotList& spawnLocations,
                                           SaveBox* saveBox) {
    BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance();
    if (!spawner) return;
    SlotList slots;
    // Slot names win over slot indices, and with neither every slot is used. Named slots come out
    // in the order of spawnLocations, not of the names, and the shape ids are later paired with
    // slots by position.
    if (mapInfo.containerLocationsName) {
        const auto& names = *mapInfo.containerLocationsName;
        for (const auto& slot : spawnLocations)
            if (slot && std::find(names.begin(), names.end(), slot->name()) != names.end())
                slots.push_back(slot);
    } else if (!mapInfo.containerLocIds.empty()) {
        for (int index : mapInfo.containerLocIds) {
            if (index < 0 || index >= static_cast<int>(spawnLocations.size())) {
                engine::LogError("LoadContainers: tray slot index " + std::to_string(index) +
                                 " is out of range");
                continue;
            }
            slots.push_back(spawnLocations[index]);
        }
    } else {
        slots = spawnLocations;
    }

    if (mapInfo.extraContainerId <= 0) {
        for (auto& piece : spawner->LoadContainers(slots, mapInfo.containersId))
            containerList.push_back(piece);
        return;
    }
    // The stored ids may include the save-box piece, so one occurrence is removed before pairing:
    // ids 4, 9, 7 with box id 7 leave 4 and 9 for the tray. Another piece of the same shape keeps
    // its id.
    std::vector<int> trayIds = mapInfo.containersId;
    if (auto it = std::find(trayIds.begin(), trayIds.end(), mapInfo.extraContainerId); it != trayIds.end())
        trayIds.erase(it);
    for (auto& piece : spawner->LoadContainers(slots, trayIds)) containerList.push_back(piece);

    // The tray is already filled at this point, so a missing box costs only the kept piece.
    if (!saveBox || !saveBox->extraLocation) {
        engine::LogError("LoadContainers: there is no save box for shape " +
                         std::to_string(mapInfo.extraContainerId));
        return;
    }
    BlockContainer* kept = spawner->CreateOnce(saveBox->extraLocation.Get(), mapInfo.extraContainerId);
    if (!kept) return;
    kept->InOutExtraArea(true, saveBox);
    containerList.emplace_back(kept);
}

}  // namespace ninefold
