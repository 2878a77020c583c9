/*
 * Runs a paged month screen on top of the dialog state machine. Show builds the calendar once,
 * then AfterMoveRefresh writes the shown page's month, medals, bar and button looks, and
 * GetMonthlyReward plays the crown when it is due. Paging goes through MoveBy, which changes
 * currentPageIndex first because the refresh and the reward both read their page from it. The day
 * and level handed to the information dialog come from that page too, with today as the fallback.
 */
#include "ui/UIDailyChallenge.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "effects/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "modes/LevelManager.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/CalendarPageManager.h"
#include "ui/UIHome.h"
#include "ui/UITrophyDisplay.h"

namespace ninefold {

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace ui_daily_challenge {
namespace {

constexpr int kMaxThirdMedal = 90;

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
}

}  // namespace
}  // namespace ui_daily_challenge

// The list must stay ascending and hold kMedalCount entries: AfterMoveRefresh indexes it without a
// check and stops at the highest threshold reached. A 28-day month gives 20, 50 and 84; a 31-day
// month would give 93 and is capped at 90.
std::vector<int> UIDailyChallenge::MedalThresholds(int daysInMonth) {
    return {20, 50, std::min(daysInMonth * 3, ui_daily_challenge::kMaxThirdMedal)};
}

// The base call comes first because it activates the object and may leave the Animator disabled,
// which GetMonthlyReward undoes for the crown.
void UIDailyChallenge::Show(bool playAnim) {
    UIDialog::Show(playAnim);
    if (!init) Init();
    AfterMoveRefresh();
    GetMonthlyReward();
}

void UIDailyChallenge::Init() {
    currentPageIndex = 0;
    init = true;
    // The handlers keep a Ref instead of a bare this and test it at each click, so a click after
    // the screen is gone does nothing.
    engine::Ref<UIDailyChallenge> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (UIDailyChallenge::*handler)()) {
        SetBtnOnClick(button, [self, handler] {
            if (UIDailyChallenge* screen = self.Get()) (screen->*handler)();
        });
    };
    // Page numbers grow into the past, so the left button adds one to the index and the right
    // button takes one off.
    bind(leftButton, &UIDailyChallenge::MoveToNextPageOnClick);
    bind(rightButton, &UIDailyChallenge::MoveToPreviousPageOnClick);
    bind(startButton, &UIDailyChallenge::OnBtnShowUITipDailyInformation);
    bind(closeButton, &UIDailyChallenge::OnBtnClose);
    bind(trophyButton, &UIDailyChallenge::OnBtnShowUITrophyDisplay);
    if (!animator) animator = anim ? anim : engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    calendarManager = std::make_unique<CalendarManager>(pageParents);
}

int UIDailyChallenge::PageCount() const {
    return calendarManager ? calendarManager->calendarCount : 0;
}

void UIDailyChallenge::AfterMoveRefresh() {
    CalendarPageManager* page = calendarManager ? calendarManager->Page(currentPageIndex) : nullptr;
    if (!page) return;
    page->RefreshPage();
    page->SelectSpecificDayItem();

    month = page->GetDate().month;
    std::string name = CalendarManager::IntToMonthString(month);
    if (engine::Text* text = textMonth.Get()) {
        if (name.empty()) {
            text->SetText("");
        } else {
            // std::toupper takes the value of an unsigned char; a negative char would be undefined
            // behaviour. A name "May" ends up as the term PUBLIC_TEXT_MAY.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            text->SetTerm("PUBLIC_TEXT_" + name);
        }
    }

    const int days = page->DaysInMonth();
    const std::vector<int> thresholds = MedalThresholds(days);
    for (size_t i = 0; i < textsMedalDay.size() && i < thresholds.size(); ++i)
        if (textsMedalDay[i]) textsMedalDay[i]->SetText(std::to_string(thresholds[i]));
    const int count = page->GetMonthlyCompletedCount();
    auto showUndone = [this](int i, bool on) {
        if (i < static_cast<int>(statesUndoneMedal.size()) && statesUndoneMedal[static_cast<size_t>(i)])
            statesUndoneMedal[static_cast<size_t>(i)]->SetActive(on);
    };
    // Walks from the highest medal down and stops at the first one reached, which clears the
    // undone look of that medal and those below it. With 55 wins and thresholds 20, 50, 90, medal
    // 2 is shown undone, then medals 1 and 0 are cleared. Both looks are written because the same
    // widgets serve every month.
    for (int i = kMedalCount - 1; i >= 0; --i) {
        if (count < thresholds[static_cast<size_t>(i)]) {
            showUndone(i, true);
        } else {
            for (int j = 0; j <= i; ++j) showUndone(j, false);
            break;
        }
    }

    if (engine::GameObject* bar = progressBar.Get()) {
        // A width of 1 or less counts as not measured yet; once read from the parent it is kept
        // for later refreshes.
        if (maxBarWidth <= 1)
            if (engine::GameObject* parent = bar->parent()) maxBarWidth = parent->transform().SizeDelta().x;
        // A record that claims more than a month holds still fills the bar only once.
        const float fill = std::clamp(page->GetProgress(), 0.0f, 1.0f);
        // The height is kept and doubles as the least width: with a full width of 600 and a height
        // of 40, a progress of 1/90 gives about 6.7 and is raised to 40.
        engine::Vec2 size = bar->transform().SizeDelta();
        // A first win shows as a round end of the bar rather than a sliver.
        size.x = fill > 0 ? std::max(fill * maxBarWidth, size.y) : 0;
        bar->transform().SetSizeDelta(size);
        bar->SetActive(fill > 0);
    }

    if (statesUnClickBtn.size() > 0 && statesUnClickBtn[0])
        statesUnClickBtn[0]->SetActive(currentPageIndex >= PageCount() - 1);
    if (statesUnClickBtn.size() > 1 && statesUnClickBtn[1])
        statesUnClickBtn[1]->SetActive(currentPageIndex <= 0);
    if (engine::Button* start = startButton.Get())
        if (engine::GameObject* done = start->gameObject()->Find(kStartDoneMark))
            done->SetActive(page->IsCompletedAll());
}

void UIDailyChallenge::GetMonthlyReward() {
    CalendarPageManager* page = calendarManager ? calendarManager->Page(currentPageIndex) : nullptr;
    if (!page || !page->IsCompletedMonthlyLevels()) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player || !player->HasFinishedMonthlyChallenge(page->GetDate().year, page->GetDate().month)) return;
    if (engine::Animator* a = animator.Get()) {
        // Show(false) leaves the dialog's Animator disabled. The crown plays on layer 1, so it
        // does not replace the opening animation that AnimStillPlaying watches on layer 0.
        a->SetEnabled(true);
        a->Play(kCrown, 1);
    }
}

void UIDailyChallenge::RefreshShown(bool move) {
    // Before the first Show there is no calendar to move, and Init starts at page 0 anyway.
    if (!init) return;
    if (move && currentPageIndex != 0) {
        currentPageIndex = 0;
        calendarManager->MoveToPage(0);
    }
    // Away, the next show refreshes: a day won meanwhile plays its "Solve" where it is seen.
    if (!IsShow()) return;
    AfterMoveRefresh();
    GetMonthlyReward();
}

engine::DateTime UIDailyChallenge::GetSelectedDate() const {
    if (calendarManager && calendarManager->Page(currentPageIndex))
        return calendarManager->GetPageSelectedDate(currentPageIndex);
    return app().clock().Today();
}

int UIDailyChallenge::GetPageSelectedLevelIndex() const {
    if (calendarManager && calendarManager->Page(currentPageIndex))
        return calendarManager->GetPageSelectedLevelIndex(currentPageIndex);
    // Without a calendar page the level is today's, and 1 when there is no LevelManager to ask.
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetLevelIndex(app().clock().Today()) : 1;
}

bool UIDailyChallenge::IsFinishedTodayLevels() const {
    PlayerManager* player = PlayerManager::Instance();
    const engine::DateTime today = app().clock().Today();
    return player && player->GetDailyCompletedCount(today.month, today.day) > 0;
}

void UIDailyChallenge::MoveToNextPageOnClick() {
    ui_daily_challenge::Click();
    MoveBy(1);
}

void UIDailyChallenge::MoveToPreviousPageOnClick() {
    ui_daily_challenge::Click();
    MoveBy(-1);
}

void UIDailyChallenge::MoveBy(int step) {
    // Both guards come before the index changes, so a refused step leaves the page as it was. With
    // 12 pages, a step of 1 from index 11 gives 12 and is ignored.
    if (!calendarManager || calendarManager->IsPlayingAnim(currentPageIndex)) return;
    const int next = currentPageIndex + step;
    if (next < 0 || next >= PageCount()) return;
    currentPageIndex = next;
    calendarManager->MoveToPage(next);
    AfterMoveRefresh();
    // A month's crown plays on the first showing of its completed page, paged to or not.
    GetMonthlyReward();
}

void UIDailyChallenge::OnBtnShowUITipDailyInformation() {
    ui_daily_challenge::Click();
    if (UIControl* hub = UIControl::Instance())
        hub->ShowUITipDailyInformation(GetSelectedDate(), GetPageSelectedLevelIndex());
}

void UIDailyChallenge::OnBtnShowUITrophyDisplay() {
    ui_daily_challenge::Click();
    UIControl* hub = UIControl::Instance();
    UITrophyDisplay* trophies = hub ? hub->uiTrophyDisplay.Get() : nullptr;
    if (!trophies) {
        engine::LogError("UIDailyChallenge: there is no trophy screen");
        return;
    }
    SetSonDialog(trophies);
    JumpTo(trophies);
}

void UIDailyChallenge::OnBtnClose() {
    ui_daily_challenge::Click();
    // The guard stands before the callback is set, so a second tap cannot replace the callback of
    // a close already under way.
    if (IsClosing() || (calendarManager && calendarManager->IsPlayingAnim(currentPageIndex))) return;
    engine::Ref<UIDailyChallenge> self(this);
    // Close(false) passes through the closing states before it returns, so this runs inside that
    // call, with the object already inactive. Home appears first, then the calendar goes back to
    // page 0 for the next visit.
    afterCloseCallback = [self] {
        if (UIControl* hub = UIControl::Instance())
            if (UIHome* home = hub->uiHome.Get()) home->Show(true);
        if (UIDailyChallenge* screen = self.Get()) screen->RefreshShown(true);
    };
    Close(false);
}

void UIDailyChallenge::BackKey() {
    // Takes the close button's path, so the animation guard and the return to Home apply to the
    // back key too.
    if (!HasFloatSons()) OnBtnClose();
}

}  // namespace ninefold
