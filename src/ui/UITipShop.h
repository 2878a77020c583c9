#pragma once
// The shop: three free cards, each paid by one rewarded video (150 coins, a refresh, a
// rotate), and two cards that sell a refresh or a rotate for 100 coins.
//
// A video's result may come after the shop has closed (a network calls back when the
// player leaves the ad): it is still paid and stored, and only the shop's own texts
// are skipped then. While a video shows, no card asks for another.
//
// The shop pauses the game it floats over. On every way out it unpauses it, and once
// closed it shows the view beneath again without animation, so that view reads the
// coins and props anew; over the game screen the prop buttons and the coin counter are
// brought up to date too.
#include <vector>

#include "engine/Object.h"
#include "progress/DataReward.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ninefold {

class UIShopItem;

class UITipShop : public UIFloatDialog {
  public:
    static constexpr int mCoinRewardCount = 150;
    static constexpr int propBuyCost = 100;
    static constexpr int propGetCount = 1;
    static constexpr int kFreeItemCount = 3;
    static constexpr int kPurchaseItemCount = 2;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> textPlayerCoins;
    // Coins, refresh, rotate.
    std::vector<engine::Ref<UIShopItem>> mFreeItems;
    // Refresh, rotate.
    std::vector<engine::Ref<UIShopItem>> mPurchaseItems;

    // The reward of a card, by its RewardType id.
    static DataReward FreeReward(int itemId);
    // The video placement of a free card: "RVCoins", "RVRefreshProp", "RVRotateProp".
    static const char* VideoTag(int itemId);

    void OnFreeItem(int itemId);
    void OnPurchaseItem(int itemId);
    void OnBtnClose();
    void BackKey() override;
    void RefreshCoins();

  protected:
    void Start() override;
    void BeforeShow() override;
    void AfterClose() override;
    void OnDestroy() override;

  private:
    // Tells the player about a reward just credited, whether or not the shop still
    // exists: the coin texts, the message, the analytics line.
    static void Announce(const engine::Ref<UITipShop>& shop, int itemId, bool useCoin);
    static void SetGamePaused(bool paused);

    // The view the shop floats over, kept past the sign-out that empties
    // floatParentDialog.
    engine::Ref<VornView> beneath_;
    bool unpaused_ = false;
};

}  // namespace ninefold
