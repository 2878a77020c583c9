#pragma once
// The classic game: an endless game on an empty board that lasts until no piece on
// offer fits, with its score as the result. It can be left at any moment and resumed
// later exactly as it stood (board, pieces, save box, score, the revive and the
// new-best effect), pays phase gifts for classic points, offers one revive and enters
// its result into the player's bests when it ends.
#include <memory>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "modes/GameLevelLogic.h"
#include "progress/DataLevelSudokuInfo.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class GameSudoku : public GameLevelLogic {
  public:
    // The wait between the "no space" effect and the result.
    static constexpr float kGameOverWaitSeconds = 2.5f;
    static constexpr float kProgressBarSeconds = 0.3f;
    // A new best below this is raised silently, without the effect.
    static constexpr int kMinNewBestScore = 100;
    // The gift animation of the game screen plays on this layer of its animator.
    static constexpr int kGiftLayer = 1;
    static constexpr const char* kGiftState = "Gift";
    // Passed with the player's stars to the rating controller.
    static constexpr const char* kStoreIdentifier = "games.ninefold.classic";

    // The new-best effect was shown in this game (kept in the saved game).
    bool hasNewRecord = false;
    // The game screen's animator; may be absent.
    engine::Ref<engine::Animator> animator;

    GameSudoku(MainMap* mainMap, engine::Animator* animator);
    ~GameSudoku() override;

    void Update() override;
    void NewGame() override;
    // Resumes the stored game; a stored game that is not resumable (none, not playing,
    // or not fitting this board) is refused and a new game starts instead.
    void LoadGame() override;
    using GameLevelLogic::LoadGame;
    // True once nothing fits, until the end sequence has started; a revive re-arms it.
    bool CheckGameOver() override;
    // No-space effect, a wait, then the result: records, trophy, rating prompt or
    // advert, result dialog. Runs once per end of game.
    void DoInGameOver() override;
    // Stores the game and enters its score into the bests and the last results.
    void SaveData() override;
    // The turn ends with the game stored while it goes on, so that a crash or a killed
    // process loses at most the turn being played. A game that has just ended is
    // stored by its end sequence instead, with its result.
    void NextRound() override;
    // A paid refresh is a move of the game: its new wave and the held piece are stored
    // at once, so a kill right after it gives them back.
    void TrayRefreshed() override;

    // Stores the game as it stands now.
    void SaveGame();
    // Continues a finished game: a band of rows is cleared and the game goes on.
    void Revive();
    void FinishClassicLevel();

    // New best: whether the score now shown beats the all-time best and the effect is due.
    bool IsBreakedRecord();
    void PlayNewBestAnim(engine::GameObject* parent);
    void SetHasNewRecord(bool value) { hasNewRecord = value; }

    // Phase gifts paid for classic points.
    bool CanGetPhaseReward();
    void PlayGetRewardAnim(engine::Image* image, engine::Text* text);
    // Sets bar's width to the phase progress times maxBarWidth, at once or over 0.3 s.
    void UpdateProgressBar(engine::GameObject* bar, float maxBarWidth, bool isInit);
    void UpdateBestScoreText(engine::Text* text, int score);
    bool IsAnimsInPlaying() const;

    bool EndSequenceStarted() const { return endSequenceStarted_; }
    // LoadGame took the stored game up (it did not fall back to a new game).
    bool Resumed() const { return resumed_; }
    // The game has ended but its result is not recorded yet (the end sequence has not
    // started, or still waits).
    bool ResultPending() const {
        return gameState == GameState::complete && (!endSequenceStarted_ || endSequence_ != nullptr);
    }

  private:
    // The state, mode, score and board of a game from its record; the tray is left to
    // the caller.
    void SetUpFromRecord(const DataLevelSudokuInfo& record);
    void ShowResult();
    void StopEndSequence();

    // Set when the end sequence starts and cleared by a revive: kept in memory, because
    // the stored state may already say complete (a save while the losing drop's effects
    // played) before the sequence ever ran.
    bool endSequenceStarted_ = false;
    bool resumed_ = false;
    engine::SequencePtr endSequence_;
    engine::TweenPtr progressTween_;
    // Steps scheduled by this game check it: the game screen may drop the game while
    // they wait.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ninefold
