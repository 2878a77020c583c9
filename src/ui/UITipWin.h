#pragma once
// The result of a challenge: the mode's icon, how far the player got of the target
// ("12/20"), the reward of a win, and what to do next: play the same challenge again
// or go back. "UIDailyClear" is the won form, "UIDailyFailed" the lost one; "UITipWin"
// a plain form the hub can open without a result. The back key is ignored while it is
// open.
#include <optional>

#include "engine/Object.h"
#include "progress/DataReward.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class UITipWin : public UIFloatDialog {
  public:
    // Optional, each.
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Image> imgModeIcon;
    engine::Ref<engine::Image> imgRewardIcon;
    engine::Ref<engine::Text> textRewardCount;
    // The reward's row, hidden when a win pays nothing.
    engine::Ref<engine::GameObject> goReward;
    engine::Ref<engine::Text> textProgress;

    int modeId = 0;
    int collectedCount = 0;
    int targetCount = 0;
    bool isWin = false;
    std::optional<DataReward> reward;

    void SetData(int modeId, int collectedCount, int targetCount, bool isWin,
                 std::optional<DataReward> reward);
    void BackKey() override {}

    // Plays the same challenge again.
    void OnBtnRestartGame();
    // Back to the daily challenges: home until their screen exists.
    void BackToUIDailyChallenge();
    void OnBtnShowUIHome();

  protected:
    void Start() override;

  private:
    bool bound_ = false;
};

}  // namespace ninefold
