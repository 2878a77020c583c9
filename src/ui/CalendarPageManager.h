#pragma once
// One month page of the calendar: a placeholder for each weekday before the 1st, then a
// tile per day (UIDayItem) in a toggle group, so one day is chosen at a time. It counts
// the month's completions and picks the day to offer: the newest day still short of its
// three challenges.
//
// Made by CalendarManager and shared with the tiles' callbacks, which hold it weakly: a
// tile clicked after its page is gone does nothing.
#include <map>
#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/ToggleGroup.h"
#include "ui/UIDayItem.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ninefold {

class CalendarPageManager : public std::enable_shared_from_this<CalendarPageManager> {
  public:
    static constexpr const char* kPlaceholderName = "nullDay";

    engine::Ref<engine::ToggleGroup> mToggleGroup;
    // Today for the current month, the month's last day for older pages.
    engine::DateTime behalfMonth;
    float progress = 0;
    int completedTimes = 0;
    int selectedDayId = -1;
    // Empty until the page is built.
    std::optional<std::map<int, engine::Ref<UIDayItem>>> dayItems;

    explicit CalendarPageManager(engine::ToggleGroup* group) : mToggleGroup(group) {}

    // Lays the month out under parent and selects its day.
    void CreatePageCalendar(engine::GameObject* parent, const engine::DateTime& date);
    void AddItem(engine::GameObject* parent, int id);

    // Every tile's completions, then the month's.
    void RefreshPage();
    void RefreshSelectedDay() { SelectSpecificDayItem(); }
    void SelectSpecificDayItem();
    void RefreshMonthlyCompletedTimes();

    engine::DateTime GetDate() const { return behalfMonth; }
    // The chosen day's level index and date; the page's date and its level without one.
    int GetLevelIndex() const;
    engine::DateTime GetSelectedDate() const;
    float GetProgress() const { return progress; }
    int GetMonthlyCompletedCount() const { return completedTimes; }
    int DaysInMonth() const;
    // Every day up to today (the whole month for an older page) has its three.
    bool IsCompletedAll() const;
    bool IsCompletedMonthlyLevels() const;
    bool IsPlayingAnim() const;

    void SelectItem(int id, bool playAnim);
    // The tile of the day; nullptr (logged) when the page has none.
    UIDayItem* GetItem(int id) const;
    void OnItemAct(UIDayItem::Act act, int id);
};

}  // namespace ninefold
