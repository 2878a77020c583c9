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
    if (!clear)
        std::erase_if(containerList,
                      [container](const engine::Ref<BlockContainer>& p) { return p == container; });
}

BlockContainerManager::PieceList& BlockContainerManager::ResetContainerList() {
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
    engine::Ref<BlockContainer> saved;
    auto inBox = std::find_if(
        containerList.begin(), containerList.end(),
        [](const engine::Ref<BlockContainer>& p) { return p->blockArea == BlockArea::extraArea; });
    if (inBox != containerList.end()) {
        saved = *inBox;
        containerList.erase(inBox);
    }
    for (auto& piece : containerList) piece->ResetSpawnAnim();
    sequence = engine::Sequence::Create();
    sequence->InsertCallback(kRefreshSwapAt, [this, spawnLocation, spawnPlanIndex, saved, cb] {
        ResetContainerList();
        SpawnContainers(spawnLocation, spawnPlanIndex);
        if (saved) containerList.push_back(saved);
        if (cb) cb();
    });
    sequence->InsertCallback(kRefreshEndsAt, [] {});
    sequence->OnComplete([this] { sequence.reset(); });
    return true;
}

void BlockContainerManager::LoadContainers(const DataMapInfo& mapInfo, const SlotList& spawnLocations,
                                           SaveBox* saveBox) {
    BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance();
    if (!spawner) return;
    SlotList slots;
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
    std::vector<int> trayIds = mapInfo.containersId;
    if (auto it = std::find(trayIds.begin(), trayIds.end(), mapInfo.extraContainerId); it != trayIds.end())
        trayIds.erase(it);
    for (auto& piece : spawner->LoadContainers(slots, trayIds)) containerList.push_back(piece);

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
