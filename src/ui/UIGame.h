#pragma once
// The screen on which every mode is played. It picks the header and the board for the
// mode, creates the game, forwards the board's touches to it and runs it once per frame
// after the rest of the scene, counts the score up, shows the best score, the progress
// towards the next gift and the new-best effect, and saves a classic game when it is
// left or the application goes to the background.
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "modes/GameLevelLogic.h"
#include "ui/UIDialog.h"

namespace engine {
class Animator;
class Application;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class GameChallenge;
class GameSudoku;
class MainMap;
class PropItem;
class PropMangager;

class UIGame : public UIDialog,
               public engine::IPointerDownHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::IPointerUpHandler {
  public:
    // The count-up: at most kCountUpSteps steps of kCountUpStepSeconds.
    static constexpr float kCountUpStepSeconds = 0.02f;
    static constexpr int kCountUpSteps = 50;
    static constexpr float kNewBestWaitSeconds = 0.5f;
    static constexpr float kRewardShownSeconds = 2.0f;
    // Where collected cherries fly to, under the screen's object.
    static constexpr const char* kCherryPath = "Column/Header/Cherry/ImgCherry";
    // Where the classic board, its tray and the rotate prop lie on the fitted column
    // (centre origin); the guide lays its own board out the same way.
    static constexpr float kClassicBoardY = 75.0f;
    static constexpr float kClassicTrayY = -820.0f;
    static constexpr float kClassicSlotSize = 320.0f;
    static constexpr float kClassicPropsY = -1110.0f;
    static constexpr float kRotatePropX = -200.0f;

    // The hub's game screen; null without a hub or before the screen is built.
    static UIGame* FromHub();

    engine::Ref<engine::Button> btnPause;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Text> textBestScore;
    engine::Ref<engine::Text> textProgrss;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::GameObject> goBestScoreTag;
    std::vector<engine::Ref<engine::GameObject>> gosContentShow;
    std::vector<engine::Ref<engine::GameObject>> gosBoardContent;
    engine::Ref<engine::GameObject> uiProgressBar;
    engine::Ref<engine::Image> imgRewardIcon;
    engine::Ref<engine::Text> textRewardCount;
    std::vector<engine::Ref<PropItem>> propItems;
    // The content, fitted to the screen above the banner strip (ColumnFit).
    engine::Ref<engine::GameObject> column;
    // Where the effect pop-ups of a game are shown, above the board.
    engine::Ref<engine::GameObject> effectLayer;

    engine::Ref<MainMap> mainMap;
    float maxBarWidth = 0;
    bool canCheck = true;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<PropMangager> propMangager;
    std::unique_ptr<GameLevelLogic> levelLogic;

    // Builds the screen's object under the canvas, inactive; the boards are made by the
    // hub (CreateGameMap).
    static UIGame* Build(engine::GameObject* canvas);

    void StartNewGame(GameMode gameMode = GameMode::Classic);
    // Resumes the stored classic game; false (and nothing changed) when none is stored.
    bool ContinueGame();
    // Leaves the game: a classic game being played is stored first; with reset the
    // game is dropped too.
    void QuitGame(bool reset);
    void Revive();
    void SetPause(bool pause);
    int GetCurrentScore() const;
    GameMode GetGameMode() const;
    GameState GetGameState() const;
    GameSudoku* Classic() const;
    GameChallenge* Challenge() const;
    static bool IsChallengeMode(GameMode mode);

    void Show(bool playAnim = true) override;
    void Close(bool playAnim = true) override;
    void BackKey() override;
    void OnBtnShowUITipOption();
    // The shop over the game, which it pauses; nothing once the game is over.
    void OnBtnShowUITipShop();
    // The coin counter, from the player's coins.
    void RefreshCoins();

    void ActiveContent(GameMode gameMode);
    void StartSudokuGame(bool newGame);
    // A challenge of the day chosen on the calendar (today until it exists). False when
    // no level of the mode can be read: then nothing was counted or stored.
    bool NewChallengeGame(GameMode gameMode);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The challenge headers ("Score", "Cherry" with "ImgCherry", "Block") under header, each
    // of this size at this height.
    static void BuildChallengeHeaders(UIGame* screen, engine::GameObject* header, float y, engine::Vec2 size);
    // The target banner and the game; on a level that cannot be read, the message
    // and back home.
    void StartChallenge(GameMode gameMode);
    void StartCountUp();
    void GameInPlaying();
    void GameInOver();
    void SubscribeGameOver();
    engine::Coroutine UpdateScoretext();
    engine::Coroutine NewBestStep(float wait);
    // The gift just paid stays in sight beside the gift box for a moment.
    engine::Coroutine HideReward();

    bool countingUp_ = false;
    int gameOverHandle_ = 0;
};

}  // namespace ninefold
