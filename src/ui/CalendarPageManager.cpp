/*
 * Lays a month out as day tiles, keeps one of them selected and sums up the month's completions.
 * dayItems maps the day number to its tile, and a day may be absent or its tile gone, so each
 * lookup checks for both. Clicks arrive through OnItemAct and automatic choices through
 * SelectSpecificDayItem; both end in SelectItem, which alone changes selectedDayId. The month's
 * count and progress are cached and change only in RefreshMonthlyCompletedTimes.
 */
#include "ui/CalendarPageManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/UiBuild.h"
#include "modes/LevelManager.h"
#include "progress/PlayerManager.h"

namespace ninefold {

// Its own namespace: the game is compiled in batches, where file-local names meet.
namespace calendar_page {
namespace {

constexpr int kModesPerDay = 3;

// Read from the clock at each call, while behalfMonth keeps the date the page was built with.
engine::DateTime Today() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? app->clock().Today() : engine::DateTime{};
}

}  // namespace
}  // namespace calendar_page

int CalendarPageManager::DaysInMonth() const {
    return engine::DateTime::DaysInMonth(behalfMonth.year, behalfMonth.month);
}

void CalendarPageManager::CreatePageCalendar(engine::GameObject* parent, const engine::DateTime& date) {
    behalfMonth = date;
    // Set even without a parent: an empty map means a page without tiles, while an unset one makes
    // GetItem log an error.
    if (!dayItems) dayItems.emplace();
    if (!parent) return;
    const engine::DateTime first{date.year, date.month, 1};
    // The weekday number of the 1st is the number of blanks: 3 gives three placeholders, and day 1
    // takes the fourth cell.
    const int blanks = first.DayOfWeek();
    const int days = DaysInMonth();
    for (int i = 0; i < blanks; ++i) engine::ui::Node(kPlaceholderName, parent, {0, 0}, {0, 0});
    for (int day = 1; day <= days; ++day) AddItem(parent, day);
    // Needs the tiles in dayItems, so it comes last.
    SelectSpecificDayItem();
}

void CalendarPageManager::AddItem(engine::GameObject* parent, int id) {
    // This is empty unless a shared_ptr already owns the page, and clicks would then be dropped.
    std::weak_ptr<CalendarPageManager> page = weak_from_this();
    UIDayItem* item = UIDayItem::Create(parent, id, [page](UIDayItem::Act act, int day) {
        if (auto owner = page.lock()) owner->OnItemAct(act, day);
    });
    // A day whose tile could not be made is left out of the map; the other days are not affected.
    if (!item) return;
    item->InitData({behalfMonth.year, behalfMonth.month, id});
    if (engine::Toggle* toggle = item->mToggle.Get()) toggle->SetGroup(mToggleGroup.Get());
    if (!dayItems) dayItems.emplace();
    (*dayItems)[id] = item;
}

void CalendarPageManager::RefreshPage() {
    if (dayItems)
        for (auto& [day, tile] : *dayItems)
            if (UIDayItem* item = tile.Get()) item->RefreshShown();
    RefreshMonthlyCompletedTimes();
}

void CalendarPageManager::RefreshMonthlyCompletedTimes() {
    PlayerManager* player = PlayerManager::Instance();
    const int days = DaysInMonth();
    completedTimes = player ? player->GetMonthlyCompletedCount(behalfMonth.month, days) : 0;
    // The 3.0 keeps the division from being done in whole numbers: 45 completions in a 30-day
    // month give 45 / 90 = 0.5, not 0.
    progress = static_cast<float>(completedTimes / (days * 3.0));
}

// Walks back from the newest day. If day 10 has all three done and day 9 has two, day 9 is chosen;
// if every unlocked day is done, the newest of them is. With no unlocked tile the selection stays
// as it was.
void CalendarPageManager::SelectSpecificDayItem() {
    if (!dayItems || dayItems->empty()) return;
    const engine::DateTime today = calendar_page::Today();
    const bool current = behalfMonth.month == today.month && behalfMonth.year == today.year;
    // In the current month the search starts at today, so later days are not considered.
    const int last = current ? std::min(today.day, DaysInMonth()) : DaysInMonth();
    // A day that cannot be played is never offered, even when the run has passed
    // midnight since the page was laid out.
    int fallback = -1;
    for (int day = last; day >= 1; --day) {
        auto it = dayItems->find(day);
        UIDayItem* item = it == dayItems->end() ? nullptr : it->second.Get();
        if (!item || item->IsLocked()) continue;
        if (fallback < 0) fallback = day;
        if (item->dailyCompletedCount != calendar_page::kModesPerDay) {
            SelectItem(day, false);
            return;
        }
    }
    if (fallback > 0) SelectItem(fallback, false);
}

void CalendarPageManager::SelectItem(int id, bool playAnim) {
    // Choosing the selected day again does nothing, so a refresh does not restart its animation.
    if (id == selectedDayId) return;
    UIDayItem* next = GetItem(id);
    // Checked before the old tile is touched, so a refused choice keeps the old selection whole.
    if (!next || next->IsLocked()) return;
    // GetItem has found a tile by now, so dayItems is set. The old tile may be gone, and is then
    // skipped.
    if (selectedDayId >= 0)
        if (auto it = dayItems->find(selectedDayId); it != dayItems->end())
            if (UIDayItem* old = it->second.Get()) {
                old->SetSelectState(false, false);
                if (old->mToggle) old->mToggle->SetIsOnWithoutNotify(false);
            }
    selectedDayId = id;
    // The toggles are set without notifying, so a change made here does not come back as another
    // choice.
    if (engine::Toggle* toggle = next->mToggle.Get()) toggle->SetIsOnWithoutNotify(true);
    next->SetSelectState(true, playAnim);
}

UIDayItem* CalendarPageManager::GetItem(int id) const {
    if (!dayItems) {
        engine::LogError("dayItems is null");
        return nullptr;
    }
    auto it = dayItems->find(id);
    // A tile that has been destroyed counts as missing, though its entry is still in the map.
    if (it == dayItems->end() || !it->second) {
        engine::LogError(std::to_string(id) + " is null");
        return nullptr;
    }
    return it->second.Get();
}

void CalendarPageManager::OnItemAct(UIDayItem::Act act, int id) {
    // Only a choice made on a tile plays the animation; the automatic one passes false.
    if (act == UIDayItem::Act::Selected) SelectItem(id, true);
}

// Looks in the map directly instead of through GetItem, since having no selection is normal here
// and should not be logged.
int CalendarPageManager::GetLevelIndex() const {
    if (dayItems && selectedDayId >= 0)
        if (auto it = dayItems->find(selectedDayId); it != dayItems->end() && it->second)
            return it->second->levelIndex;
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetLevelIndex(behalfMonth) : 1;
}

engine::DateTime CalendarPageManager::GetSelectedDate() const {
    if (dayItems && selectedDayId >= 0)
        if (auto it = dayItems->find(selectedDayId); it != dayItems->end() && it->second)
            return it->second->behalfDate;
    // Drops the time of day, which the current month's page carries because its date comes from
    // the clock's Now().
    return behalfMonth.Date();
}

bool CalendarPageManager::IsCompletedAll() const {
    const engine::DateTime today = calendar_page::Today();
    // On the 10th, a current page dated that day needs 10 * 3 = 30 completions; an older page
    // needs its whole month.
    const int n = behalfMonth.Date() >= today ? std::min(today.day, DaysInMonth()) : DaysInMonth();
    return completedTimes >= n * calendar_page::kModesPerDay;
}

bool CalendarPageManager::IsCompletedMonthlyLevels() const {
    // Counts the days still to come as well: a 30-day month needs 90.
    return completedTimes >= DaysInMonth() * calendar_page::kModesPerDay;
}

bool CalendarPageManager::IsPlayingAnim() const {
    if (!dayItems) return false;
    return std::any_of(dayItems->begin(), dayItems->end(), [](const auto& entry) {
        const UIDayItem* item = entry.second.Get();
        return item && item->IsPlayingAnim();
    });
}

}  // namespace ninefold
