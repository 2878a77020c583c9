#pragma once
// The daily challenge screen: a month calendar per page, the current month first and
// the eleven before it, with the month's name, its three medals, a progress bar and the
// crown of a month whose every challenge is won (played once, the first time its page
// shows it complete). The player picks a day and Start opens its dialog
// (UITipDailyInformation), whose Play starts the challenge; the result's Home comes
// back here. Trophies opens the trophy screen over this one.
//
// The calendar is built on the first show, not at start-up, and kept for the run.
// While a tile plays its "Solve" animation, paging and Close only click.
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "ui/CalendarManager.h"
#include "ui/UIDialog.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class UIDailyChallenge : public UIDialog {
  public:
    static constexpr const char* kCrown = "Crown";
    static constexpr const char* kStartDoneMark = "ImgBtnDisplay";
    static constexpr int kMedalCount = 3;

    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> trophyButton;
    engine::Ref<engine::Text> textMonth;
    std::vector<engine::Ref<engine::Text>> textsMedalDay;
    // The disabled looks of the left (0) and right (1) buttons.
    std::vector<engine::Ref<engine::GameObject>> statesUnClickBtn;
    std::vector<engine::Ref<engine::GameObject>> statesUndoneMedal;
    engine::Ref<engine::GameObject> progressBar;
    // One per month page; page 0 is the current month.
    std::vector<engine::Ref<engine::GameObject>> pageParents;
    int month = 0;
    int currentPageIndex = 0;
    float maxBarWidth = 0;
    bool init = false;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<CalendarManager> calendarManager;

    void Show(bool playAnim = true) override;
    void BackKey() override;

    // Back to page 0 first when move; then the page is refreshed.
    void RefreshShown(bool move);
    // The chosen day of the shown page, and its level index; today's before the
    // calendar is built.
    engine::DateTime GetSelectedDate() const;
    int GetPageSelectedLevelIndex() const;
    // A challenge of today is won.
    bool IsFinishedTodayLevels() const;

    void MoveToNextPageOnClick();
    void MoveToPreviousPageOnClick();
    void OnBtnShowUITipDailyInformation();
    void OnBtnShowUITrophyDisplay();
    void OnBtnClose();

    // The medal thresholds of a month of that many days: 20, 50 and days × 3 up to 90.
    static std::vector<int> MedalThresholds(int daysInMonth);

  private:
    void Init();
    void AfterMoveRefresh();
    void GetMonthlyReward();
    void MoveBy(int step);
    int PageCount() const;
};

}  // namespace ninefold
