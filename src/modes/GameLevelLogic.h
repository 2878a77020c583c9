#pragma once
// One game in progress. The game screen forwards the pointer events of the board and
// tray here; the logic lifts the touched piece, moves it, previews the clears, drops it
// or sends it back, clears the completed groups, scores, refills the tray, greys the
// pieces that fit nowhere and decides when nothing can be placed any more. Each mode
// (the classic game, the challenges, the tutorial, the jigsaw game) derives from it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "modes/GameScore.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockContainerManager.h"
#include "runtime/Callback.h"
#include "runtime/GameMode.h"
#include "runtime/GameState.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class MainMap;
class SaveBox;
class Block;

class GameLevelLogic {
  public:
    using DelLevelLogic = std::function<void()>;
    using SlotList = BlockContainerManager::SlotList;
    using PieceList = BlockContainerManager::PieceList;

    static constexpr float strikeTimer = 5.0f;

    // Per-frame callbacks of the screen, run by the mode's per-frame step. A callback
    // may remove itself (RemoveLevelLogicCallback) while they run.
    std::vector<std::pair<int, DelLevelLogic>> delLevelLogic;
    GameState gameState = GameState::none;
    GameMode gameMode = GameMode::none;
    engine::DateTime date;

    float timer = 0;
    int strikeTimes = 0;
    bool isStrike = false;
    bool inStriking = false;
    bool pause = false;
    bool enableRotation = false;

    engine::Ref<MainMap> mainMap;
    engine::Ref<SaveBox> extraArea;
    std::unique_ptr<GameScore> gameScore;
    engine::Ref<BlockContainer> movingContainer;
    std::unique_ptr<BlockContainerManager> containerManager;
    SlotList spawnLocationList;
    std::vector<engine::Ref<Block>> containerHighLightList;
    Callback<> beforeMatchGameCB;
    Callback<> afterMatchGameCB;

    GameLevelLogic();
    virtual ~GameLevelLogic();
    GameLevelLogic(const GameLevelLogic&) = delete;
    GameLevelLogic& operator=(const GameLevelLogic&) = delete;

    // Per-frame callbacks: AddLevelLogicCallback returns a handle for removal.
    int AddLevelLogicCallback(DelLevelLogic cb);
    void RemoveLevelLogicCallback(int handle);
    void InvokeLevelLogicCallbacks();

    virtual bool CheckGameOver() = 0;
    virtual void DoInGameOver() = 0;
    virtual void SaveData() = 0;
    virtual void Update();
    virtual void InitMainMapData(MainMap* map);
    virtual void NewGame();
    virtual void LoadGame();
    virtual void LoadGame(int levelId);
    virtual void QuitGame();
    virtual bool GetOverState() const { return gameState == GameState::complete; }
    virtual void UpdateProgressText(engine::Text* textUI);
    virtual void UpdateProgressText(engine::Text* textUI, int num);

    virtual void OnPointerDown(engine::PointerEventData& eventData);
    virtual void OnPointerUp(engine::PointerEventData& eventData);
    virtual void OnBeginDrag(engine::PointerEventData&) {}
    virtual void OnDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData&) {}

    virtual void MatchLogic();
    virtual void AfterMatchLogic();
    virtual void JustMoved();
    virtual void GetScoreNPlayAnim();
    virtual void SpawnContainers(int index);
    virtual bool CanSpawnNewContainers(const PieceList& containerList) const;
    virtual bool CheckIsNoSpace(const PieceList& containerList);
    virtual void NextRound();
    // A refresh has just dealt its new wave into the list (its pieces still rise into
    // their slots); the mode may store the game here.
    virtual void TrayRefreshed() {}

    void InitGame();
    void SetLevelIdDate(int id, const engine::DateTime& day) {
        levelId_ = id;
        date = day;
    }
    void SetGameMode(GameMode mode) { gameMode = mode; }
    void SetGameState(GameState state) { gameState = state; }
    void SetPause(bool p) { pause = p; }
    bool GetPuase() const { return pause; }
    void SetProgressCount(int count) { progressCount_ = count; }
    void SetCount(int progressCount, int targetCount) {
        progressCount_ = progressCount;
        targetCount_ = targetCount;
    }
    int levelId() const { return levelId_; }
    int targetCount() const { return targetCount_; }
    int progressCount() const { return progressCount_; }
    int CurrentScore() const { return gameScore ? gameScore->currentScore : 0; }

    // Streak and clear sound.
    void SetStrikeState(int clearCount);
    void Timer();
    void PlayClearAudioCilpByType();

    void ContainerLightControl(bool detect);
    bool IsContainerCanClear();
    void UseProp(BlockContainer* container);
    void SetRotationOn(bool isOn, Callback<> cb = {});
    // False while the previous refresh still plays.
    bool ReloadContainerList(Callback<> cb, int spawnPlanIndex);
    void DoClearBlocks();
    bool AfterRotateCanPlace(const PieceList& containerList) const;
    float LeftSpacesInMainMap() const;
    void ClearBlocksRandomlyReward();

    // Input waits while the tray's refresh animation runs.
    bool InputBlocked() const;
    PieceList& Containers() { return containerManager->GetExistContainers(); }

  protected:
    // The wait after the revive band was cleared.
    engine::SequencePtr reviveSequence;

  private:
    void BindSpawner();
    int levelId_ = 0;
    int targetCount_ = 0;
    int progressCount_ = 0;
    int nextCallbackHandle_ = 1;
};

}  // namespace ninefold
