/*
 * Turns a plan number or stored shape ids into pieces placed in slots. SpawnContainers draws a
 * difficulty subset and then a shape for each slot, while LoadContainers takes the ids as given;
 * both end in CreateOnce, which reuses a pooled piece or builds one. Plan 1 draws against
 * probabilitySectionList, cumulative percent bounds derived from containersWeight, so a change of
 * weights has no effect until the bounds are rebuilt. The entry points run Init themselves on
 * first use.
 */
#include "pieces/BlockContainerSpawnManager.h"

#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "runtime/GameObjectPool.h"

namespace ninefold {

// For example 0.125 gives 12.5, then 13.0 after adding the half, so 13.
int BlockContainerSpawnManager::RoundPercent(float weight) {
    return static_cast<int>(std::floor(weight * 100.0f + 0.5f));
}

void BlockContainerSpawnManager::Init() {
    InitDataBlockStyles();
    if (probabilitySectionList.empty()) {
        weights = containersWeight.GetWeightList();
        InitProbabilitySectionList();
    }
    initialised = true;
}

void BlockContainerSpawnManager::InitDataBlockStyles() {
    dataBlockStyles.InitBlockStyles();
    allBlockStyles = dataBlockStyles.GetAllStyles();
    easyLevelStyles = dataBlockStyles.GetEasyLevelStyles();
    mediumLevelStyles = dataBlockStyles.GetMediumStyles();
    hardLevelStyles = dataBlockStyles.GetHardStyles();
}

// Init comes first so that the catalogue is loaded; the sections are then rebuilt from the fresh
// table, and clearing change drops any shift left from the previous game.
void BlockContainerSpawnManager::NewContainerWeight() {
    if (!initialised) Init();
    change = false;
    containersWeight = ContainersWeight();
    InitProbabilitySectionList();
    weights = containersWeight.GetWeightList();
}

// Weights 0.5, 0.3 and 0.2 give the bounds 50, 80 and 100. The last bound is fixed, so the third
// weight is not read and the hard subset takes whatever the first two leave, rounding included. A
// missing weight counts as 0.
void BlockContainerSpawnManager::InitProbabilitySectionList() {
    probabilitySectionList.clear();
    const std::vector<float>& w = containersWeight.GetWeightList();
    int sum = 0;
    for (int i = 0; i < 2; ++i) {
        sum += RoundPercent(i < static_cast<int>(w.size()) ? w[i] : 0.0f);
        probabilitySectionList.push_back(sum);
    }
    probabilitySectionList.push_back(100);
}

const std::vector<BlockStyle>* BlockContainerSpawnManager::GetBlocksLevelWithProbalbility() {
    if (probabilitySectionList.size() < 3) InitProbabilitySectionList();
    int r = app().random().Range(0, probabilitySectionList.back());
    const std::vector<BlockStyle>* subsets[] = {&easyLevelStyles, &mediumLevelStyles, &hardLevelStyles};
    // The first bound above the draw wins. With bounds 50, 80 and 100, a draw of 49 is easy, 50 is
    // medium and 80 is hard.
    for (int i = 0; i < 3; ++i)
        if (r < probabilitySectionList[i]) return subsets[i];
    engine::LogError("IntervalValue is beyond the SectionList");
    return nullptr;
}

const std::vector<BlockStyle>* BlockContainerSpawnManager::GetBlocksLevelByLeftSpaces() {
    float empty = LeftSpaces();
    engine::Random& random = app().random();
    int r = random.Range(0, 10);
    // The second draw splits the remaining 60 percent: 40 percent easy, 36 medium and 24 hard
    // overall. A fraction of exactly 0.75 belongs to the next band.
    if (empty > 0.75f) {
        if (r < 4) return &easyLevelStyles;
        return random.Range(0, 10) >= 6 ? &hardLevelStyles : &mediumLevelStyles;
    }
    // Here the shares are 40 percent hard, 30 medium and 30 easy; at 0.65 or less they are 40
    // medium and 60 easy.
    if (empty > 0.65f) {
        if (r < 4) return &hardLevelStyles;
        return random.Range(0, 10) >= 5 ? &mediumLevelStyles : &easyLevelStyles;
    }
    return r < 4 ? &mediumLevelStyles : &easyLevelStyles;
}

void BlockContainerSpawnManager::Refresh() {
    int score = CurrentScore();
    if (score < kShiftFromScore) return;
    const ShiftRow* row = nullptr;
    // The rows run from the highest score down, so the first match is the right one: a score of
    // 8500 takes the 8000 row, with a 40 percent chance of a shift of 0.40.
    for (const ShiftRow& candidate : kShiftRows)
        if (score >= candidate.fromScore) {
            row = &candidate;
            break;
        }
    if (!row) return;
    int draw = app().random().Range(0, 100);
    if (draw < row->chance) {
        change = true;
        // The shift lives only in the sections. The weights are changed, the sections built from
        // them, and the copy then written back, so shifts in successive waves do not add up. In
        // the 8000 row medium and hard are each raised by 0.20 and easy is lowered by 0.40.
        std::vector<float> kept = containersWeight.GetWeightList();
        containersWeight.AddWeight(ContainersWeight::kMedium, row->shift / 2.0f, 1.0f);
        containersWeight.AddWeight(ContainersWeight::kHard, row->shift / 2.0f, 1.0f);
        containersWeight.MinusWeight(ContainersWeight::kEasy, row->shift, 0.0f);
        InitProbabilitySectionList();
        for (int i = 0; i < static_cast<int>(kept.size()); ++i) containersWeight.SetWeight(i, kept[i]);
    } else if (change) {
        // The last wave was shifted and this one is not, so the sections return to the restored
        // weights.
        InitProbabilitySectionList();
        change = false;
    }
    weights = containersWeight.GetWeightList();
}

BlockContainerSpawnManager::PieceList BlockContainerSpawnManager::SpawnContainers(
    const SlotList& spawnLocation, int spawnPlanIndex) {
    PieceList pieces;
    if (spawnPlanIndex != 1 && spawnPlanIndex != 2) {
        engine::LogError("Wrong spawnPlanIndex input!");
        return pieces;
    }
    if (!initialised) Init();
    // Called once per wave, before the loop, so all slots draw from the same sections.
    if (spawnPlanIndex == 1) Refresh();
    for (const auto& slot : spawnLocation) {
        if (!slot) continue;
        const std::vector<BlockStyle>* subset =
            spawnPlanIndex == 1 ? GetBlocksLevelWithProbalbility() : GetBlocksLevelByLeftSpaces();
        // A slot without a usable subset stays empty, so the result can be shorter than the slot
        // list.
        if (!subset || subset->empty()) continue;
        int pick = app().random().Range(0, static_cast<int>(subset->size()));
        if (BlockContainer* piece = CreateOnce(slot.Get(), (*subset)[pick].id)) pieces.emplace_back(piece);
    }
    return pieces;
}

BlockContainerSpawnManager::PieceList BlockContainerSpawnManager::LoadContainers(
    const SlotList& spawnLocation, const std::vector<int>& stylesId) {
    PieceList pieces;
    if (!initialised) Init();
    for (size_t i = 0; i < spawnLocation.size(); ++i) {
        // Later slots would lack an id as well, so the loop stops. An absent slot below still uses
        // up its id, which keeps the others aligned.
        if (i >= stylesId.size()) {
            engine::LogError("LoadContainers: no shape id for tray slot " + std::to_string(i));
            break;
        }
        if (!spawnLocation[i]) continue;
        if (BlockContainer* piece = CreateOnce(spawnLocation[i].Get(), stylesId[i]))
            pieces.emplace_back(piece);
    }
    return pieces;
}

BlockContainer* BlockContainerSpawnManager::CreateOnce(engine::GameObject* parent, int styleId) {
    if (!initialised) Init();
    const BlockStyle* style = dataBlockStyles.FindStyle(styleId);
    if (!style) {
        engine::LogError("CreateOnce: shape id " + std::to_string(styleId) + " is not in the catalogue");
        return nullptr;
    }
    GameObjectPool* pool = GameObjectPool::Instance();
    const std::string key = std::to_string(styleId);
    if (pool) {
        if (engine::GameObject* go = pool->FindGo(key)) {
            // A reused piece is not given its style again: the key guarantees the shape, and
            // UseContainer has reset it before pooling. An object without the component falls
            // through to a new piece.
            if (auto* piece = go->GetComponent<BlockContainer>()) {
                piece->SetParent(parent, true);
                piece->ShowSpawnAnim();
                return piece;
            }
        }
    }
    BlockContainer* piece = BlockContainer::Create(parent);
    if (!piece) {
        engine::LogError("CreateOnce: the piece template could not be made");
        return nullptr;
    }
    piece->Init(*style);
    if (pool) pool->Add(key, piece->gameObject());
    return piece;
}

}  // namespace ninefold
