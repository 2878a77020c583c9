#pragma once
// One card of the shop: what it gives (a RewardType id) and the button that asks for
// it. The shop decides what a press costs; the card only reports it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "runtime/Callback.h"

namespace engine {
class Button;
}  // namespace engine

namespace ninefold {

class UIShopItem : public engine::Component {
  public:
    int mItemId = 0;
    engine::Ref<engine::Button> mGetRewardBtn;
    // Called with mItemId when the button is pressed.
    Callback<int> getRewardCb;

    // Binds the button to getRewardCb; the shop calls it once as it starts.
    void Init(int itemId, Callback<int> onGetReward);
    void OnBtnGetReward();

  private:
    bool bound_ = false;
};

}  // namespace ninefold
