#pragma once
// The result of a classic game: the score, the best, the player's trophy, and what to
// do next: watch a video to revive (once a game), a new game, or home. Two templates
// share it: "UIAccounts" and, for a new best, "UIAccountsNewBest" (which sets
// hasNewRecord and leaves out the separate best line). The back key is ignored while
// it is open: the player chooses with its buttons.
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class UIWin : public UIFloatDialog {
  public:
    engine::Ref<engine::Text> textScore;
    // Optional: the new-best template leaves it out.
    engine::Ref<engine::Text> textBestSocre;
    engine::Ref<engine::Button> btnAdRevive;
    engine::Ref<engine::Button> btnNewGame;
    engine::Ref<engine::Button> btnBackHome;
    // The template's own setting: the new-best template plays the winning sound.
    bool hasNewRecord = false;

    // The score trophy that this game reached for the first time, or -1. Optional
    // parts: the trophy's image and the line that announces a new one.
    int gettingTrophyId = -1;
    engine::Ref<engine::Image> imgTrophy;
    engine::Ref<engine::GameObject> goNewTrophy;

    void BeforeShow() override;
    void BackKey() override {}

    void OnBtnNewGame();
    void OnBtnShowUIHome();
    void OnBtnWatchAdRevive();

  protected:
    void Start() override;

  private:
    void FinishGame();
    bool bound_ = false;
};

}  // namespace ninefold
