#pragma once
// The challenge games: a prepared level (board and three pieces) played towards a
// target. Score (1): reach 500 points, with new pieces whenever the tray is empty.
// Collect (2): clear every cell that carries a cherry. Clear (3): clear as many cells
// as were filled plus every block placed (the 3 x 3 squares do not clear). Obstacle
// (4): no target; it only ends when nothing fits. Reaching the target wins at once,
// pieces left or not; a board on which nothing fits any more loses.
//
// A won challenge is recorded for its calendar day and paid; a challenge is never
// saved for resuming. The game screen polls CheckGameOver every frame and runs
// DoInGameOver once when it answers true.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "modes/GameLevelLogic.h"
#include "progress/DataReward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class BlockMap;

class GameChallenge : public GameLevelLogic {
  public:
    static constexpr int kScoreTarget = 500;
    static constexpr float kResultWaitSeconds = 0.5f;
    static constexpr const char* kCollectTag = "CollectItem";
    static constexpr const char* kUntagged = "Untagged";
    static constexpr const char* kCherrySprite = "block_cherry_x144";
    // New pieces of the score challenge.
    static constexpr int kSpawnPlan = 2;

    // 1 score, 2 collect, 3 clear, 4 obstacle; -1 once the game was quit.
    int modeId = 0;
    bool isWin = false;
    // The target cells found when the level was laid (collect and clear).
    std::vector<engine::Ref<BlockMap>> mapBlocks;
    // Where collected cherries fly to: the game screen's "ImgCherry".
    engine::Ref<engine::GameObject> imgCherry;

    GameChallenge(int modeId, MainMap* mainMap);
    ~GameChallenge() override;

    void Update() override;
    // Lays the level of levelId (SetLevelIdDate first). When no level of the mode can
    // be read the game stays in the state none and LoadFailed() says so; nothing is
    // counted then.
    void LoadGame() override;
    using GameLevelLogic::LoadGame;
    bool LoadFailed() const { return loadFailed_; }

    // True once, when the target is reached (won) or nothing can be placed (lost).
    bool CheckGameOver() override;
    // Records the result and pays a win at once, then after 0.5 s opens the result.
    void DoInGameOver() override;
    // A win: completion, analytics and, for today or later, the daily task. A loss:
    // analytics only. Either way the game is complete afterwards.
    void SaveData() override;
    void QuitGame() override;
    void GetScoreNPlayAnim() override;
    bool CanSpawnNewContainers(const PieceList& containerList) const override;
    void SpawnContainers(int index) override;
    // "{0}/{1}": the progress (or num) and the target.
    void UpdateProgressText(engine::Text* textUI) override;
    void UpdateProgressText(engine::Text* textUI, int num) override;

    void InitTarget();
    void AddProgressCount(int count) { SetCount(progressCount() + count, targetCount()); }
    void AddTargetCount(int count) { SetCount(progressCount(), targetCount() + count); }
    bool IsWin() const { return isWin; }
    // The reward paid for the win, once the end sequence has run its first step.
    const std::optional<DataReward>& Reward() const { return reward_; }
    bool EndSequenceStarted() const { return endSequenceStarted_; }

    // A collected item arriving: a short punch of the target's scale.
    void PlayAfterCollectingAnim(engine::GameObject* anim);
    void CollectGetScoreAnim();
    void ClearGetScoreAnim();

  private:
    bool IsMode(int id) const { return modeId == id; }
    void StopEndSequence();
    void ShowResult();

    bool loadFailed_ = false;
    bool endSequenceStarted_ = false;
    std::optional<DataReward> reward_;
    engine::SequencePtr endSequence_;
    // Scheduled steps check it: the game screen may drop the game while they wait.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ninefold
