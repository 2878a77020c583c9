/*
 * Gives coins or props for a rewarded video and sells props for coins. Both ways pay the player
 * first and then meet in Announce, which updates the coin texts and prop buttons, shows a message
 * and reports the gain to analytics. The shop also remembers the view it was opened over in
 * beneath_: after the close that view is shown again, and if it is the game screen the game is
 * unpaused. OnDestroy does the unpausing when the shop goes without a close, and unpaused_ keeps
 * it from happening twice.
 */
#include "ui/UITipShop.h"

#include <string>

#include "ads/AdSdk.h"
#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "progress/RewardType.h"
#include "runtime/PropType.h"
#include "shell/UIControl.h"
#include "ui/PropMangager.h"
#include "ui/UIGame.h"
#include "ui/UIShopItem.h"

namespace ninefold {

namespace {

PropType PropOf(int itemId) {
    switch (itemId) {
        case RewardType::Prop_Rotate:
            return PropType::rotate;
        case RewardType::Prop_Refresh:
            return PropType::refresh;
        // Coins come here, and so does an id that is neither of the two props.
        default:
            return PropType::coin;
    }
}

void Message(const char* term) {
    if (UIControl* hub = UIControl::Instance())
        hub->ShowUITipMessage(engine::Application::Current().localization().Get(term));
}

// The game screen's prop buttons and coin counter, when it shows a game.
void RefreshGameScreen() {
    UIGame* game = UIGame::FromHub();
    if (!game || !game->GetDialogActiveSelf()) return;
    if (game->propMangager) game->propMangager->UpdateItemsInfo();
    game->RefreshCoins();
}

}  // namespace

DataReward UITipShop::FreeReward(int itemId) {
    // Only coins have their own amount; a prop from a video comes in the same number as a bought
    // one.
    return {itemId, itemId == RewardType::Coin ? mCoinRewardCount : propGetCount};
}

const char* UITipShop::VideoTag(int itemId) {
    switch (itemId) {
        case RewardType::Coin:
            return "RVCoins";
        case RewardType::Prop_Refresh:
            return "RVRefreshProp";
        case RewardType::Prop_Rotate:
            return "RVRotateProp";
        // An id without a video of its own gets an empty tag.
        default:
            return "";
    }
}

void UITipShop::Start() {
    engine::Ref<UITipShop> self(this);
    for (auto& item : mFreeItems)
        if (UIShopItem* card = item.Get())
            card->Init(card->mItemId, [self](int id) {
                if (UITipShop* shop = self.Get()) shop->OnFreeItem(id);
            });
    for (auto& item : mPurchaseItems)
        if (UIShopItem* card = item.Get())
            card->Init(card->mItemId, [self](int id) {
                if (UITipShop* shop = self.Get()) shop->OnPurchaseItem(id);
            });
    RefreshCoins();
    SetBtnOnClick(btnClose, [this] { OnBtnClose(); });
}

void UITipShop::BeforeShow() {
    // Only the first view is kept: if the dialog is shown again over another parent, beneath_
    // still names the view it was first opened over.
    if (!beneath_) beneath_ = floatParentDialog;
}

void UITipShop::RefreshCoins() {
    PlayerManager* player = PlayerManager::Instance();
    if (engine::Text* text = textPlayerCoins.Get(); text && player)
        text->SetText(std::to_string(player->GetPlayerCoins()));
}

void UITipShop::OnFreeItem(int itemId) {
    if (IsClosing()) return;
    // The card's video is on screen: a second tap asks for no second one.
    if (AdSdk* sdk = AdSdk::Instance(); sdk && sdk->IsShowing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    UIControl* hub = UIControl::Instance();
    if (!hub) return;
    // Worked out before the video and captured by value, so paying it doesn't need the shop. If
    // the shop is gone by then, the player still gets the reward and Announce only skips the
    // shop's own coin text.
    const DataReward reward = FreeReward(itemId);
    engine::Ref<UITipShop> self(this);
    hub->ShowRewardedVideo(VideoTag(itemId), [self, reward] {
        if (PlayerManager* player = PlayerManager::Instance()) player->AddReward(reward, true);
        Announce(self, reward.type, false);
    });
}

void UITipShop::OnPurchaseItem(int itemId) {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    // Having exactly propBuyCost is enough. The check comes before the batch, so a refused
    // purchase changes nothing.
    if (player->GetPlayerCoins() < propBuyCost) {
        Message("PUBLIC_TEXT_NULLCOINTIP");
        return;
    }
    {
        // The coins and the prop reach the disk together or not at all.
        DataSaveHelper::Batch batch;
        player->UsePlayerCoins(propBuyCost);
        player->AddReward({itemId, propGetCount}, true);
    }
    Announce(engine::Ref<UITipShop>(this), itemId, true);
}

// Takes a Ref and not this, because a video's reward can arrive after the shop is gone. Call it
// after paying, as it reads the player's coins anew.
void UITipShop::Announce(const engine::Ref<UITipShop>& shop, int itemId, bool useCoin) {
    if (UITipShop* open = shop.Get()) open->RefreshCoins();
    RefreshGameScreen();
    Message("PUBLIC_TEXT_GOTTIP");
    if (BlockAnalytics* analytics = BlockAnalytics::Instance())
        analytics->LogGetProp(PropOf(itemId), useCoin);
}

void UITipShop::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipShop::BackKey() {
    if (!HasFloatSons()) OnBtnClose();
}

void UITipShop::AfterClose() {
    VornView* view = beneath_.Get();
    // Falls back on the current parent when no first view was noted or it no longer exists.
    if (!view) view = floatParentDialog.Get();
    UIGame* game = UIGame::FromHub();
    // Worked out before anything is shown; only a shop over the game screen may unpause the game.
    const bool overGame = view && game && view == static_cast<VornView*>(game);
    if (view) view->Show(false);
    if (overGame) {
        SetGamePaused(false);
        // Tells OnDestroy that the game has been unpaused, so it doesn't undo a pause set after
        // this close.
        unpaused_ = true;
        RefreshGameScreen();
    }
}

void UITipShop::OnDestroy() {
    // Destroyed without closing (the scene torn down, the game screen closed under it):
    // the game must not stay paused behind it.
    if (!unpaused_ && beneath_ && beneath_.Get() == static_cast<VornView*>(UIGame::FromHub()))
        SetGamePaused(false);
}

void UITipShop::SetGamePaused(bool paused) {
    if (UIGame* game = UIGame::FromHub()) game->SetPause(paused);
}

}  // namespace ninefold
