#pragma once
// The month pages of the daily challenge screen. Page 0 is the current month (it stands
// for today), page k the month k months before it (standing for that month's last day).
// Completions are kept by month and day without a year, so the calendar shows at most
// twelve months: a thirteenth page would show the first one's completions again. Extra
// page containers are logged once and left unused.
//
// Built once, the first time the screen shows; the pages keep that day's date for the
// rest of the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ninefold {

class CalendarPageManager;

class CalendarManager {
  public:
    static constexpr int kMaxPages = 12;

    engine::DateTime currentDate;
    int calendarCount = 0;
    std::vector<engine::Ref<engine::GameObject>> pageParents;
    std::vector<std::shared_ptr<CalendarPageManager>> pages;
    engine::Ref<engine::GameObject> shownPage;

    // Builds a page in each container (each with its ToggleGroup) for the months before
    // today, and shows only the first.
    explicit CalendarManager(std::vector<engine::Ref<engine::GameObject>> containers);

    // The date page monthOffSet stands for.
    engine::DateTime GetTheCurrentDate(int monthOffSet) const { return PageDate(currentDate, monthOffSet); }
    // The same from any today: today itself for 0, else the last day of the month that
    // many months earlier.
    static engine::DateTime PageDate(const engine::DateTime& today, int monthOffSet);
    void MoveToPage(int index);

    // By page index; an index without a page gives nothing (an empty date, 0, false).
    engine::DateTime GetPageBehalDate(int index) const;
    engine::DateTime GetPageSelectedDate(int index) const;
    int GetPageSelectedLevelIndex(int index) const;
    int GetPageBehalfMonth(int index) const;
    float GetMonthlyCompletedProgress(int index) const;
    int GetMonthlyCompletedCount(int index) const;
    bool IsCompletedMonthlyLevels(int index) const;
    bool IsCompletedAll(int index) const;
    bool IsPlayingAnim(int index) const;
    void RefreshPageShown(int index);
    void RefreshSelectedDay(int index);
    CalendarPageManager* Page(int index) const;

    // "January" … "December"; any other number logs and gives "".
    static std::string IntToMonthString(int month);
};

}  // namespace ninefold
