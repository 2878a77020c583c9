#include "ui/UITipOption.h"

#include "effects/AudioManager.h"
#include "engine/Button.h"

namespace ninefold {

void UITipOption::Start() {
    AddListener();
}

void UITipOption::AddListener() {
    SetBtnOnClick(btnClose, [this] { OnBtnClose(); });
}

void UITipOption::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipOption::BackKey() {
    if (!HasFloatSons()) OnBtnClose();
}

}  // namespace ninefold
