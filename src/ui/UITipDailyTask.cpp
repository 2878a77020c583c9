/*
 * Reminds the player of today's challenges and, on confirm, swaps the screen beneath for the
 * calendar. The swap waits in afterCloseCallback until this dialog has closed; Close and the back
 * key leave that callback unset.
 */
#include "ui/UITipDailyTask.h"

#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIHome.h"

namespace ninefold {

void UITipDailyTask::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UITipDailyTask> self(this);
    SetBtnOnClick(btnConfirm, [self] {
        if (UITipDailyTask* tip = self.Get()) tip->OnBtnConfirm();
    });
    SetBtnOnClick(btnClose, [self] {
        if (UITipDailyTask* tip = self.Get()) tip->OnBtnClose();
    });
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInSwitchUI();
    // Marked as shown on opening, so closing the reminder without confirming counts too.
    if (PlayerManager* player = PlayerManager::Instance()) player->SetTipDailyTaskHasShow(true);
}

void UITipDailyTask::OnBtnConfirm() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // Taken before closing starts, so the callback has the parent without going through this
    // dialog.
    engine::Ref<VornView> beneath = floatParentDialog;
    afterCloseCallback = [beneath] {
        UIControl* hub = UIControl::Instance();
        if (!hub) return;
        // The home screen the reminder floated over, wherever the top was.
        if (UIHome* home = hub->uiHome.Get(); home && home->IsShow())
            home->Close(false);
        else if (VornView* view = beneath.Get())
            view->Close(false);
        if (UIDailyChallenge* calendar = hub->uiDailyChallenge.Get()) calendar->Show(true);
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogDailyTipClickTimes();
    };
    Close(true);
}

void UITipDailyTask::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    Close(true);
}

void UITipDailyTask::BackKey() {
    OnBtnClose();
}

}  // namespace ninefold
