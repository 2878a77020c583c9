#pragma once
// The home screen: the title, the player's best score and coins, and the way into a
// game: Play starts a new classic game, or says Continue when a classic game is
// stored mid-play and resumes it. While the home screen shows, no banner does.
// The options, the shop and the statistics open as dialogs over it. The buttons of
// screens the game does not have yet (daily challenges, picture levels) are on the
// template but stay hidden.
#include <vector>

#include "engine/Object.h"
#include "ui/UIDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class UIHome : public UIDialog {
  public:
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnDailyChallenge;
    engine::Ref<engine::Button> btnOptioin;
    engine::Ref<engine::Button> btnScoreRecord;
    engine::Ref<engine::Button> btnUIJigsaw;
    std::vector<engine::Ref<engine::Button>> btnsShop;
    engine::Ref<engine::Text> textBestScore;
    engine::Ref<engine::Text> textPlayerCoins;
    // The play button's label: "Play", or "Continue" over a stored game.
    engine::Ref<engine::Text> textPlay;
    // Badges: 0 on the daily challenge button, 1 on the picture-level button.
    std::vector<engine::Ref<engine::GameObject>> gosTipPlayLevel;
    // A stored classic game can be resumed.
    bool hasGameRecord = false;

    void Show(bool playAnim = true) override;
    void Close(bool playAnim = true) override;
    // Sends the application to the background, unless a dialog floats over the screen.
    void BackKey() override;

    // Reads the player's records into the screen.
    void InitShow();

    // Closes the home screen and, once it has closed, resumes the stored game or starts
    // a new one.
    void StartGame();
    void ShowUITipOption();
    void OnBtnShowUITipScoreRecord();
    void OnBtnShowUITipShop();
    // The screens behind these come later; until then they do nothing.
    void OnBtnShowUIDailyChallenge();
    void OnBtnShowUIJigsaw();

  protected:
    void Start() override;

  private:
    bool bound_ = false;
};

}  // namespace ninefold
