/*
 * Shows one day's three challenges and leads either into a game or back to the calendar.
 * BeforeShow reads date and the player's finish counts, so date and levelIndex must be set before
 * the dialog is shown. Play puts its work in beforeCloseCallback and then closes; OnBtnClose
 * raises returnToCalendar_ and then closes, and AfterClose reads that flag to decide whether to
 * refresh the calendar.
 */
#include "ui/UITipDailyInformation.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ads/AdHelper.h"
#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/CalendarManager.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"

namespace ninefold {

// Index 2, like any index other than 0 and 1, gives ClearChallenge.
GameMode UITipDailyInformation::ModeAt(int index) {
    switch (index) {
        case 0:
            return GameMode::ScoreChallenge;
        case 1:
            return GameMode::CollectChallenge;
        default:
            return GameMode::ClearChallenge;
    }
}

void UITipDailyInformation::BeforeShow() {
    PlayerManager* player = PlayerManager::Instance();
    if (engine::Text* coins = textCoin.Get())
        coins->SetText(std::to_string(player ? player->GetPlayerCoins() : 0));
    if (engine::Text* day = textDay.Get()) day->SetText(std::to_string(date.day));
    if (engine::Text* name = textMonthName.Get()) {
        std::string month = CalendarManager::IntToMonthString(date.month);
        // The character is taken as unsigned char because toupper is undefined for negative
        // values. A month string "March" becomes the term PUBLIC_TEXT_MARCH; an empty one clears
        // the label instead of asking for a bare prefix.
        std::transform(month.begin(), month.end(), month.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (month.empty())
            name->SetText("");
        else
            name->SetTerm("PUBLIC_TEXT_" + month);
    }
    const bool bind = !bound_;
    bound_ = true;
    engine::Ref<UITipDailyInformation> self(this);
    for (int i = 0; i < kModeCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        const GameMode mode = ModeAt(i);
        // Without a player manager the count is 0, so the challenge shows as not done.
        const int finished =
            player ? player->GetDailyModeFinishTimes(date.month, date.day, static_cast<int>(mode)) : 0;
        // The lists are checked one by one, so a template with fewer entries simply shows fewer. A
        // count of 0 shows the undone part, 1 or more the done part.
        if (at < btnsUndone.size() && btnsUndone[at]) btnsUndone[at]->SetActive(finished <= 0);
        if (at < btnsDone.size() && btnsDone[at]) btnsDone[at]->SetActive(finished > 0);
        if (bind && finished <= 0 && at < btnsPlay.size())
            SetBtnOnClick(btnsPlay[at], [self, mode] {
                if (UITipDailyInformation* dialog = self.Get()) dialog->Play(mode);
            });
    }
    if (bind)
        SetBtnOnClick(closeBtn, [self] {
            if (UITipDailyInformation* dialog = self.Get()) dialog->OnBtnClose();
        });
}

void UITipDailyInformation::Play(GameMode mode) {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // Copied now, so the report names the day that was pressed even if levelIndex changes later.
    const int level = levelIndex;
    beforeCloseCallback = [mode, level] {
        UIControl* hub = UIControl::Instance();
        if (!hub) return;
        if (UIDailyChallenge* calendar = hub->uiDailyChallenge.Get()) calendar->Close(true);
        if (UIGame* game = hub->uiGame.Get()) game->StartNewGame(mode);
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->StartDailyLevel(mode, level);
    };
    Close(true);
    if (AdHelper* ads = AdHelper::Instance()) ads->ShowInterstitial();
}

void UITipDailyInformation::OnBtnClose() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    // Play leaves this flag down, because it closes the calendar and there is nothing to refresh.
    returnToCalendar_ = true;
    Close(true);
}

void UITipDailyInformation::BackKey() {
    OnBtnClose();
}

void UITipDailyInformation::AfterClose() {
    if (!returnToCalendar_) return;
    // Lowered before the refresh, so the next close through Play starts without it.
    returnToCalendar_ = false;
    if (UIControl* hub = UIControl::Instance())
        if (UIDailyChallenge* calendar = hub->uiDailyChallenge.Get()) calendar->RefreshShown(false);
}

}  // namespace ninefold
