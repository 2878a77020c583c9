/*
 * Connects a row's toggle to the list's callback and, each frame, brings the tick into line with
 * the toggle's state.
 */
#include "ui/UILanguageItem.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace ninefold {

void UILanguageItem::Init(int rowId, const std::string& language, Callback<int> onChosen) {
    id = rowId;
    mLanguage = language;
    callback = std::move(onChosen);
    if (engine::Text* name = languageNameText.Get()) {
        // A name is the same in every language: a plain text, drawn in its own faces.
        name->SetText(language);
        name->language = language;
    }
    if (engine::Toggle* toggle = mToggle.Get()) {
        engine::Ref<UILanguageItem> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            UILanguageItem* item = self.Get();
            // Switching off is ignored: when the choice moves from row 2 to row 5, only row 5
            // reports.
            if (on && item && item->callback) item->callback(item->id);
        });
    }
}

void UILanguageItem::LateUpdate() {
    engine::GameObject* mark = tick.Get();
    engine::Toggle* toggle = mToggle.Get();
    // Compared first, so SetActive is called only when the state differs.
    if (mark && toggle && mark->activeSelf() != toggle->isOn()) mark->SetActive(toggle->isOn());
}

}  // namespace ninefold
