/*
 * Fills the reward dialog from a DataReward and closes it on confirm. SetReward may be called
 * again: each call clears the old icon name and sets afresh which parts are visible.
 */
#include "ui/UITipReward.h"

#include <fmt/format.h>

#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "runtime/UISpritePool.h"

namespace ninefold {

void UITipReward::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInGetProp();
    SetBtnOnClick(confirmBtn, [this] { OnBtnConfirm(); });
}

void UITipReward::SetReward(std::optional<DataReward> given) {
    reward = std::move(given);
    rewardIconName.clear();
    if (!reward) {
        engine::LogError("UITipReward's dataReward is null");
        if (engine::Image* icon = rewardIcon.Get()) icon->gameObject()->SetActive(false);
        if (engine::Text* count = rewardCount.Get()) count->gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* count = rewardCount.Get()) {
        // An earlier call without a reward may have hidden the count.
        count->gameObject()->SetActive(true);
        count->SetText(fmt::format("X{0}", reward->count));
    }
    engine::Image* icon = rewardIcon.Get();
    std::optional<std::string> name = reward->icon();
    UISpritePool* sprites = UISpritePool::Instance();
    // The sprite is null when the reward has no icon name, the pool doesn't exist or the pool has
    // no such sprite; in each case the icon is hidden.
    auto sprite = name && sprites ? sprites->GetSpriteByName(*name) : nullptr;
    // The name is kept even when no sprite is found for it.
    if (name) rewardIconName = *name;
    if (!icon) return;
    icon->gameObject()->SetActive(sprite != nullptr);
    if (!sprite) return;
    icon->SetSprite(sprite);
    // Comes after SetSprite, since the native size is that of the sprite just set.
    icon->SetNativeSize();
}

void UITipReward::OnBtnConfirm() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    Close(true);
}

void UITipReward::BackKey() {
    // The back key takes the reward as the confirm button does.
    if (!HasFloatSons()) OnBtnConfirm();
}

}  // namespace ninefold
