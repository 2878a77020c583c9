/*
 * Passes a press of the card's button to the shop's callback, with the card's id.
 */
#include "ui/UIShopItem.h"

#include "engine/Button.h"
#include "ui/VornView.h"

namespace ninefold {

void UIShopItem::Init(int itemId, Callback<int> onGetReward) {
    mItemId = itemId;
    getRewardCb = std::move(onGetReward);
    // The handler reads id and callback at press time, so a later Init needs no new binding.
    if (bound_) return;
    bound_ = true;
    engine::Ref<UIShopItem> self(this);
    VornView::SetBtnOnClick(mGetRewardBtn, [self] {
        if (UIShopItem* item = self.Get()) item->OnBtnGetReward();
    });
}

void UIShopItem::OnBtnGetReward() {
    if (getRewardCb) getRewardCb(mItemId);
}

}  // namespace ninefold
