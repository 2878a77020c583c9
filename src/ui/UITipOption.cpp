/*
 * Connects the option controls to the audio manager, the stored settings and the hub that opens
 * further dialogs. The language and statistics buttons open their dialog while this one stays
 * open. The tutorial button instead closes this dialog first and leaves a flag, openGuide_, which
 * AfterClose reads to open the guide. The buttons do nothing once a close is under way.
 */
#include "ui/UITipOption.h"

#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "progress/DataGameSettingSaver.h"
#include "shell/UIControl.h"

namespace ninefold {

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
}

}  // namespace

void UITipOption::Start() {
    if (const DataGameSettingSaver* settings = DataGameSettingSaver::Instance()) {
        if (engine::Toggle* music = ToggleMusic.Get()) music->SetIsOnWithoutNotify(settings->GetMusicOn());
        if (engine::Toggle* sound = ToggleSound.Get()) sound->SetIsOnWithoutNotify(settings->GetSoundOn());
    }
    // The call is virtual: the pause dialog binds its own buttons here as well.
    AddListener();
}

void UITipOption::AddListener() {
    engine::Ref<UITipOption> self(this);
    if (engine::Toggle* music = ToggleMusic.Get())
        music->onValueChanged.AddListener([self](bool on) {
            if (UITipOption* option = self.Get()) option->OnToggleMusic(on);
        });
    if (engine::Toggle* sound = ToggleSound.Get())
        sound->onValueChanged.AddListener([self](bool on) {
            if (UITipOption* option = self.Get()) option->OnToggleSound(on);
        });
    SetBtnOnClick(btnClose, [this] { OnBtnClose(); });
    SetBtnOnClick(btnSetLanguage, [this] { OnBtnSetLanguage(); });
    SetBtnOnClick(btnScoreRecord, [this] { OnBtnScoreRecord(); });
    SetBtnOnClick(btnTutorial, [this] { ShowTutorial(); });
}

void UITipOption::OnToggleMusic(bool isOn) {
    Click();
    if (AudioManager* audio = AudioManager::Instance()) audio->SetGameMusic(isOn);
    // Playing and storing are separate calls: the audio manager changes the music now, the
    // settings keep the choice for later.
    if (DataGameSettingSaver* settings = DataGameSettingSaver::Instance()) settings->SetGameMusic(isOn);
}

void UITipOption::OnToggleSound(bool isOn) {
    // The click is played before the switch is stored: turning sound off still clicks,
    // and the next effect is the first one silenced.
    Click();
    if (DataGameSettingSaver* settings = DataGameSettingSaver::Instance()) settings->SetGameSound(isOn);
}

void UITipOption::OnBtnSetLanguage() {
    if (IsClosing()) return;
    Click();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipLanguage();
}

void UITipOption::OnBtnScoreRecord() {
    if (IsClosing()) return;
    Click();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipScoreRecord();
}

void UITipOption::ShowTutorial() {
    if (IsClosing()) return;
    // No click: the guide slides in with its own sound.
    openGuide_ = true;
    Close(true);
}

// BackKey also comes through here, so a derived dialog that overrides this changes what the back
// key does too.
void UITipOption::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipOption::AfterClose() {
    if (!openGuide_) return;
    // Cleared before the guide opens, so a later plain close of the same dialog doesn't open it
    // again.
    openGuide_ = false;
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipHelp();
}

void UITipOption::BackKey() {
    // While another dialog floats on this one, the back key doesn't close this one beneath it.
    if (!HasFloatSons()) OnBtnClose();
}

}  // namespace ninefold
