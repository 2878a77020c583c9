#pragma once
// The reward dialog: the icon of what the player got and how many ("X3"), with a
// confirm button. It plays the get-prop sound as it starts. Its after-close callback
// (set by the hub) runs once, after the close, whatever reward it was given, none
// included. It only shows the reward: whoever opens it has paid it already.
#include <optional>
#include <string>

#include "engine/Object.h"
#include "progress/DataReward.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class UITipReward : public UIFloatDialog {
  public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::Button> confirmBtn;
    std::optional<DataReward> reward;
    std::string rewardIconName;

    // Shows the reward's icon at its native size and the count; with no reward, logs
    // "UITipReward's dataReward is null" and shows no reward. A kind without a sprite
    // shows the count without an icon.
    void SetReward(std::optional<DataReward> given);
    void OnBtnConfirm();
    void BackKey() override;

  protected:
    void Start() override;
};

}  // namespace ninefold
