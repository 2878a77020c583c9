/*
 * Builds one row per language of the terms table and gives each a number from 1. After a short
 * wait for the layout, the row of the current language is switched on and scrolled into view. From
 * then on a row's toggle reports back with its number, which is looked up in languageItems to set
 * the language. selectedId joins both halves: it holds the row last switched on, so choosing that
 * row again does nothing more.
 */
#include "ui/UITipLanguage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "ui/UILanguageItem.h"

namespace ninefold {

void UITipLanguage::Start() {
    if (!mToggleGroup) mToggleGroup = gameObject()->GetComponent<engine::ToggleGroup>();
    SetBtnOnClick(closeButton, [this] { OnBtnClose(); });
    engine::GameObject* list = languageManagerList.Get();
    const auto& languages = app().localization().Languages();
    // Without a list object the loop never runs. A row that can't be made ends the loop, and the
    // rows built so far stay usable.
    for (size_t i = 0; list && i < languages.size(); ++i) {
        engine::GameObject* row = app().resources().Instantiate(UILanguageItem::kTemplate, list);
        UILanguageItem* item = row ? row->GetComponent<UILanguageItem>() : nullptr;
        if (!item) break;
        row->transform().SetLocalScale(1);
        row->transform().SetAnchoredPosition({0, 0});
        // Row numbers start at 1, so the initial selectedId of 0 matches no row: languages[0] gets
        // number 1.
        const int id = static_cast<int>(i) + 1;
        if (engine::Toggle* toggle = item->mToggle.Get()) toggle->SetGroup(mToggleGroup.Get());
        engine::Ref<UITipLanguage> self(this);
        // The row calls back through a Ref that is checked on each call, not through a bare this.
        item->Init(id, languages[i], [self](int chosen) {
            if (UITipLanguage* dialog = self.Get()) dialog->OnItemChosen(chosen);
        });
        languageItems[id] = item;
    }
    StartCoroutine(ShowAfterLayout());
}

engine::Coroutine UITipLanguage::ShowAfterLayout() {
    // The rows take their places in the layout first.
    co_await engine::WaitSecondsRealtime(kInitShowSeconds);
    InitShow();
}

void UITipLanguage::InitShow() {
    const std::string& current = app().localization().CurrentLanguage();
    // If no row carries the current language, nothing is switched on or scrolled and selectedId
    // stays as it was.
    for (auto& [id, ref] : languageItems) {
        UILanguageItem* item = ref.Get();
        if (!item || item->mLanguage != current) continue;
        if (engine::Toggle* toggle = item->mToggle.Get()) toggle->SetIsOnWithoutNotify(true);
        selectedId = id;
        engine::ScrollRect* scroll = mScrollRect.Get();
        engine::GameObject* content = languageManagerList.Get();
        if (scroll && content) {
            const float y = std::fabs(item->transform().AnchoredPosition().y);
            // The row's distance from the top, less mYOffset, is limited to how far the list can
            // scroll. With a content height of 1500 the limit is 1500 - 1050 = 450: a row at 400
            // gives 295, a row at 900 gives 450. A list of 600 gives a limit of -450, which the
            // outer max turns into 0.
            const float contentHeight = content->transform().LocalRect().height;
            // Never above the list's top, whatever the list's length.
            const float offset =
                std::max(0.0f, std::min(std::max(y - mYOffset, 0.0f), contentHeight - kViewHeight));
            scroll->SetContentPosition({scroll->ContentPosition().x, offset});
        }
        break;
    }
}

void UITipLanguage::OnItemChosen(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // The click has already sounded here, but the language isn't set again.
    if (id == selectedId) return;
    auto it = languageItems.find(id);
    UILanguageItem* item = it == languageItems.end() ? nullptr : it->second.Get();
    if (!item) return;
    if (engine::Toggle* toggle = item->mToggle.Get(); toggle && !toggle->isOn())
        toggle->SetIsOnWithoutNotify(true);
    selectedId = id;
    engine::Localization& terms = app().localization();
    const auto& languages = terms.Languages();
    // The language is set only if the table still lists it.
    if (std::find(languages.begin(), languages.end(), item->mLanguage) != languages.end())
        terms.SetLanguage(item->mLanguage);
}

void UITipLanguage::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipLanguage::BackKey() {
    if (!HasFloatSons()) OnBtnClose();
}

}  // namespace ninefold
