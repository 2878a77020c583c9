#pragma once
// The game screen of the classic game: the board, the tray with its save box, the prop
// buttons, the score with its count-up, the best score, the coins and the progress of
// the next gift. It creates the game, forwards the board's touches to it, runs it once
// per frame after the rest of the scene, and saves it when the game is left, the
// application goes to the background or quits.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "modes/GameLevelLogic.h"

namespace engine {
class Application;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class GameSudoku;
class MainMap;
class PropItem;
class PropMangager;

class UIGame : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::IPointerUpHandler {
  public:
    // The score display climbs to the score over about this long.
    static constexpr float kCountUpSeconds = 0.5f;
    static constexpr float kNewBestWaitSeconds = 0.5f;

    engine::Ref<MainMap> mainMap;
    engine::Ref<engine::Text> textProgrss;
    engine::Ref<engine::Text> textBestScore;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::GameObject> goBestScoreTag;
    engine::Ref<engine::GameObject> progressFill;
    float maxBarWidth = 0;
    engine::Ref<engine::Image> giftImage;
    engine::Ref<engine::Text> giftText;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::Text> gameOverScore;
    std::vector<engine::Ref<PropItem>> propItems;

    std::unique_ptr<GameLevelLogic> levelLogic;
    std::unique_ptr<PropMangager> propMangager;

    // Builds the screen on a canvas of its own, loads the player's records and starts
    // the classic game: the stored one when it can be resumed, else a new one.
    static UIGame* Build(engine::Application& app);

    void StartNewGame();
    // Resumes the stored classic game; false (and nothing changed) when none is stored.
    bool ContinueGame();
    // Leaves the game; a classic game still being played is stored first.
    void QuitGame(bool save);

    GameSudoku* Classic() const;
    // The score as shown (it climbs towards the game's score).
    int ShownScore() const { return shownScore_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void BeginGame(bool resume);
    void AfterScoreShown();
    void RefreshHeader();
    void ShowGameOver(bool on);

    int shownScore_ = 0;
    float countUp_ = 0;
    bool scoreSettled_ = true;
    float newBestWait_ = -1;
    size_t resultRequestsAtStart_ = 0;
};

}  // namespace ninefold
