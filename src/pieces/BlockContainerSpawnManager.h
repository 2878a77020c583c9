#pragma once
// Chooses the shapes of each new wave of pieces. For every tray slot it first picks a
// difficulty subset of the catalogue, then a shape uniformly inside it. Plan 1 (the
// classic game) weighs the subsets by the game's weight table, shifted towards harder
// shapes for a single wave now and then as the score grows; plan 2 (challenges and the
// refresh prop) picks by how empty the board is. Nothing here checks that a piece fits.
//
// The running game tells the spawner its score and the board's empty fraction through
// SetScoreSource and SetLeftSpacesSource; without them the score is 0 and the board empty.
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockStyle.h"
#include "pieces/ContainersWeight.h"
#include "pieces/DataBlockStyles.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class BlockContainerSpawnManager : public Singleton<BlockContainerSpawnManager> {
  public:
    using SlotList = std::vector<engine::Ref<engine::GameObject>>;
    using PieceList = std::vector<engine::Ref<BlockContainer>>;

    // Plan 1 shifts the weights from this score on.
    static constexpr int kShiftFromScore = 5000;
    // The shift of plan 1 for one wave: from the highest score down, the first row at
    // or below the score applies, with its chance in percent.
    struct ShiftRow {
        int fromScore;
        int chance;
        float shift;
    };
    static constexpr ShiftRow kShiftRows[] = {
        {12000, 60, 0.45f}, {10000, 50, 0.40f}, {8000, 40, 0.40f},
        {7000, 30, 0.30f},  {6000, 20, 0.20f},  {kShiftFromScore, 10, 0.10f},
    };
    // A weight in whole percent: the nearest integer, a half going up, in the weights'
    // own precision.
    static int RoundPercent(float weight);

    std::vector<float> weights;
    std::vector<int> probabilitySectionList;
    DataBlockStyles dataBlockStyles;
    std::vector<BlockStyle> allBlockStyles;
    std::vector<BlockStyle> easyLevelStyles;
    std::vector<BlockStyle> mediumLevelStyles;
    std::vector<BlockStyle> hardLevelStyles;
    bool change = false;
    ContainersWeight containersWeight;

    void Init();
    void InitDataBlockStyles();
    // Restarts the weights for a new classic game, before its first wave.
    void NewContainerWeight();
    std::vector<float> GetWeights() const { return weights; }

    // One new piece per present slot, in slot order; none for an unknown plan.
    PieceList SpawnContainers(const SlotList& spawnLocation, int spawnPlanIndex);
    // The i-th id in slot i. Ids outside the catalogue and slots without an id are
    // logged and skipped.
    PieceList LoadContainers(const SlotList& spawnLocation, const std::vector<int>& stylesId);
    // A piece of the shape in parent: a pooled one of that shape when one is free,
    // else a new one recorded in the pool under the id. nullptr for an unknown id.
    BlockContainer* CreateOnce(engine::GameObject* parent, int styleId);

    void InitProbabilitySectionList();
    // Plan 1: a subset drawn by the sections; nullptr when the draw falls outside.
    const std::vector<BlockStyle>* GetBlocksLevelWithProbalbility();
    // Plan 2: a subset drawn by the board's empty fraction.
    const std::vector<BlockStyle>* GetBlocksLevelByLeftSpaces();
    // Plan 1, once before each wave: maybe shift the sections for this wave only.
    void Refresh();

    void SetScoreSource(std::function<int()> source) { scoreSource = std::move(source); }
    void SetLeftSpacesSource(std::function<float()> source) { leftSpacesSource = std::move(source); }
    int CurrentScore() const { return scoreSource ? scoreSource() : 0; }
    float LeftSpaces() const { return leftSpacesSource ? leftSpacesSource() : 1.0f; }

    // Whether the game-options hook has registered its listener in this Application.
    bool optsListening = false;

  private:
    std::function<int()> scoreSource;
    std::function<float()> leftSpacesSource;
    bool initialised = false;
};

}  // namespace ninefold
