/*
 * Runs one prop control of the game screen, either the rotate toggle or the refresh button. Counts
 * and coins are read afresh from PlayerManager, and the level is reached through the manager given
 * to Init, so Init has to come before any click can act. Rotation is only switched here, while a
 * refresh is charged on the spot, with an owned prop before coins. After a change UpdateInfo
 * brings the widgets back in line with the balance.
 */
#include "ui/PropItem.h"

#include <string>
#include <utility>

#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "modes/GameLevelLogic.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/PropMangager.h"

namespace ninefold {

namespace {

// Without a player the count is 0, as if nothing were owned.
int Owned(PropType type) {
    PlayerManager* player = PlayerManager::Instance();
    return player ? player->GetProp(type) : 0;
}

int Coins() {
    PlayerManager* player = PlayerManager::Instance();
    return player ? player->GetPlayerCoins() : 0;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
}

void ShowNoCoins() {
    engine::Application* app = engine::Application::CurrentOrNull();
    UIControl* ui = UIControl::Instance();
    if (app && ui) ui->ShowUITipMessage(app->localization().Get(PropItem::kNoCoinsTerm));
}

}  // namespace

void PropItem::Awake() {
    FindWidgets();
}

// Fills only empty references, so widgets assigned beforehand are kept. InitClickFunc calls it
// too, so Init does not depend on Awake having run.
void PropItem::FindWidgets() {
    if (!btnClick) btnClick = GetComponent<engine::Button>();
    if (!toggleClick) toggleClick = GetComponent<engine::Toggle>();
}

// The listeners are attached even without a level; only the display update is skipped then.
void PropItem::Init(PropMangager* manager) {
    propMangager = manager;
    InitClickFunc();
    GameLevelLogic* logic = LevelLogic();
    if (!logic) return;
    UpdateInfo();
    if (propType == PropType::rotate) UpdateToggleState(logic->enableRotation);
}

void PropItem::InitClickFunc() {
    FindWidgets();
    // The listeners hold a Ref and check it on each call, because the widget may still fire after
    // this item is gone.
    engine::Ref<PropItem> self = this;
    if (propType == PropType::refresh) {
        engine::Button* button = btnClick.Get();
        // Init may run again: a widget already listened to is skipped, so one click never
        // refreshes twice.
        if (!button || listenedButton_.Get() == button) return;
        button->AddListener([self] {
            if (PropItem* item = self.Get()) item->OnBtnRefreshConainerList();
        });
        listenedButton_ = button;
    } else if (propType == PropType::rotate) {
        engine::Toggle* toggle = toggleClick.Get();
        if (!toggle || listenedToggle_.Get() == toggle) return;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (PropItem* item = self.Get()) item->OnToggleSetRotation(isOn);
        });
        listenedToggle_ = toggle;
    }
}

void PropItem::UpdateInfo() {
    UpdatePropText();
    // With 0 owned the price tag shows; with 3 the count badge shows instead.
    ShowPayTip(Owned(propType) > 0);
    if (propType != PropType::rotate) return;
    GameLevelLogic* logic = LevelLogic();
    if (!logic) return;
    // The tutorial needs no balance, so rotation keeps its state there even with no props or
    // coins.
    if (CanPay() || logic->gameMode == GameMode::Tutorial) {
        UpdateToggleState(logic->enableRotation);
        return;
    }
    // The drop that spent the last prop or coins leaves rotation off.
    if (logic->enableRotation) logic->SetRotationOn(false);
    UpdateToggleState(false);
}

void PropItem::OnToggleSetRotation(bool isOn) {
    if (!ByOneFinger()) return;
    GameLevelLogic* logic = LevelLogic();
    if (!logic) {
        UpdateToggleState(false);
        return;
    }
    if (!logic->GetPuase() && !logic->GetOverState()) {
        PlayClick();
        // Nothing is charged here: a turned piece pays when it is dropped. Switching off
        // is therefore always allowed.
        if (!isOn || CanPay() || logic->gameMode == GameMode::Tutorial)
            logic->SetRotationOn(isOn);
        else
            ShowNoCoins();
    }
    // The toggle has flipped before this call. Reading the level's state back undoes the flip if
    // the switch was refused, as when the game is paused or the coins fall short.
    UpdateToggleState(logic->enableRotation);
}

void PropItem::OnBtnRefreshConainerList() {
    if (!ByOneFinger()) return;
    GameLevelLogic* logic = LevelLogic();
    if (!logic || logic->GetPuase() || logic->GetOverState()) return;
    int owned = Owned(PropType::refresh);
    // Coins matter only when no prop is owned: one owned prop is enough even with 0 coins.
    if (owned <= 0 && Coins() < propCost) {
        PlayClick();
        ShowNoCoins();
        return;
    }
    // The new wave (stored as it is dealt) and the price reach the disk together.
    DataSaveHelper::Batch purchase;
    // Refused while the previous refresh still animates: nothing is charged.
    if (!logic->ReloadContainerList({}, kRefreshSpawnPlan)) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInRefresh();
    if (PlayerManager* player = PlayerManager::Instance()) {
        if (owned <= 0) {
            player->UsePlayerCoins(propCost);
            if (BlockAnalytics* analytics = BlockAnalytics::Instance())
                analytics->LogGetProp(PropType::refresh, true);
        } else {
            player->SetProp(PropType::refresh, owned - 1);
        }
    }
    // Spent coins may also put the other props out of reach, so the manager updates its items and
    // not this one alone.
    if (propMangager)
        propMangager->UpdateItemsInfo();
    else
        UpdateInfo();
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogUseProp(PropType::refresh);
}

void PropItem::UpdatePropText() {
    if (engine::Text* text = textPropCount.Get()) text->SetText(std::to_string(Owned(propType)));
}

void PropItem::ShowPayTip(bool isOn) {
    if (engine::GameObject* tip = goPayTip.Get()) tip->SetActive(!isOn);
    if (engine::GameObject* badge = goCountBadge.Get()) badge->SetActive(isOn);
}

// Set without notifying, or each display update would run OnToggleSetRotation as if the player had
// tapped.
void PropItem::UpdateToggleState(bool isOn) {
    if (engine::Toggle* toggle = toggleClick.Get()) toggle->SetIsOnWithoutNotify(isOn);
}

// The callback runs besides the item's own listener and hears only real toggles, not
// UpdateToggleState. It is dropped if the toggle has not been found yet, and adding it twice calls
// it twice.
void PropItem::AddValueChange(Callback<bool> cb) {
    engine::Toggle* toggle = toggleClick.Get();
    if (!cb || !toggle) return;
    toggle->onValueChanged.AddListener(std::move(cb));
}

GameLevelLogic* PropItem::LevelLogic() const {
    return propMangager ? propMangager->levelLogic() : nullptr;
}

bool PropItem::ByOneFinger() const {
    return app().events().TouchCount() == 1;
}

// Coins equal to the price are enough.
bool PropItem::CanPay() const {
    return Owned(propType) > 0 || Coins() >= propCost;
}

}  // namespace ninefold
