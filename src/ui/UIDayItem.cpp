/*
 * Makes and updates one calendar tile. Create copies the template and stores the id and callback,
 * InitData then fixes the tile's date and decides between locked and playable, and RefreshShown
 * compares the player's completions with those shown last. The component's enabled flag carries
 * the lock: a disabled tile neither refreshes nor reports a selection.
 */
#include "ui/UIDayItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "modes/LevelManager.h"
#include "progress/PlayerManager.h"

namespace ninefold {

UIDayItem* UIDayItem::Create(engine::GameObject* parent, int id, Callback<Act, int> callback) {
    engine::Application* app = engine::Application::CurrentOrNull();
    engine::GameObject* go = app ? app->resources().Instantiate(kTemplate, parent) : nullptr;
    if (!go) return nullptr;
    if (go->parent() != parent) go->SetParent(parent, false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale(1.0f);
    UIDayItem* item = go->GetComponent<UIDayItem>();
    // The copy already hangs under the parent here, so it is destroyed rather than left behind as
    // a tile nobody controls.
    if (!item) {
        engine::LogError(std::string("UIDayItem.Create: the template ") + kTemplate + " has no UIDayItem");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    item->id = id;
    item->callback = std::move(callback);
    return item;
}

// Meant to run once per tile: a further call on a playable day would add a second toggle listener
// and report a selection twice, and locked_ is not set back.
void UIDayItem::InitData(const engine::DateTime& date) {
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    show(stateUnlock, true);
    show(stateSelect, false);
    show(stateLock, false);
    show(stateCrown, false);
    if (!animator) animator = GetComponent<engine::Animator>();
    behalfDate = date;

    gameObject()->SetName(fmt::format("{}_{}_{}", date.year, date.month, date.day));
    for (auto& text : textsDay)
        if (text) text->SetText(std::to_string(date.day));

    // Calendar days, never times of day: today stays playable all day long.
    const engine::DateTime today = app().clock().Today();
    // A locked day leaves before the listener is added and before its level is looked up, so its
    // levelIndex stays 0.
    if (date.Date() > today) {
        locked_ = true;
        if (mToggle) mToggle->interactable = false;
        show(stateLock, true);
        show(stateUnlock, false);
        SetEnabled(false);
        return;
    }
    if (engine::Toggle* toggle = mToggle.Get()) {
        engine::Ref<UIDayItem> self(this);
        // The toggle also reports being switched off, and that half is dropped so the page hears
        // of the newly chosen day alone.
        toggle->onValueChanged.AddListener([self](bool on) {
            UIDayItem* item = self.Get();
            if (!item || !on || !item->enabled() || !item->callback) return;
            item->callback(Act::Selected, item->id);
        });
    }
    if (LevelManager* levels = LevelManager::Instance()) levelIndex = levels->GetLevelIndex(date);
}

void UIDayItem::RefreshShown() {
    if (!enabled()) return;
    // The state is refreshed before the Animator is tested, so crown and flags are right even on a
    // tile without one.
    if (RefreshCompletedState() && animator) animator->Play(kSolve, 0);
}

bool UIDayItem::RefreshCompletedState() {
    PlayerManager* player = PlayerManager::Instance();
    const int count = player ? player->GetDailyCompletedCount(behalfDate.month, behalfDate.day) : 0;
    // One flag at most is lit: two completions light flag 1 and turn flag 0 off, and zero lights
    // none.
    for (size_t i = 0; i < flagsCrown.size(); ++i)
        if (flagsCrown[i]) flagsCrown[i]->SetActive(count == static_cast<int>(i) + 1);
    // The test for at least 1 keeps a first refresh with 0 wins from counting as growth over the
    // initial -1. Counts of 0, 1, 1, 2 in turn return false, true, false, true.
    if (count >= 1 && count > dailyCompletedCount) {
        if (stateCrown) stateCrown->SetActive(true);
        dailyCompletedCount = count;
        return true;
    }
    return false;
}

void UIDayItem::SetSelectState(bool isOn, bool playAnim) {
    if (stateSelect) stateSelect->SetActive(isOn);
    // Layer 1 keeps the selection from cutting off a "Solve" that is running on layer 0.
    if (isOn && playAnim && animator) animator->Play(kSelected, 1);
}

bool UIDayItem::IsPlayingAnim() const {
    const engine::Animator* a = animator.Get();
    return a && a->LayerCount() > 0 && a->GetCurrentStateName(0) == kSolve;
}

}  // namespace ninefold
