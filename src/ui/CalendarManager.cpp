/*
 * Builds one month page per container, shows one container at a time and answers questions about a
 * page by its index. The constructor does all the building; afterwards MoveToPage only switches
 * containers on and off. The queries go through Page and hand on to the page object, which keeps
 * its own counts. Those counts start at zero and are read from the player's progress by
 * RefreshPageShown, so that has to run before the progress and completion queries mean anything.
 */
#include "ui/CalendarManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ToggleGroup.h"
#include "ui/CalendarPageManager.h"

namespace ninefold {

CalendarManager::CalendarManager(std::vector<engine::Ref<engine::GameObject>> containers)
    : pageParents(std::move(containers)) {
    engine::Application* app = engine::Application::CurrentOrNull();
    // Without an application the calendar is built from an empty date.
    currentDate = app ? app->clock().Now() : engine::DateTime{};
    const int given = static_cast<int>(pageParents.size());
    if (given > kMaxPages)
        engine::LogWarning(
            fmt::format("CalendarManager: {} page containers; the calendar shows {} months and "
                        "leaves the others unused",
                        given, kMaxPages));
    calendarCount = std::min(given, kMaxPages);
    // All containers are switched off, the ones beyond the limit included, so an unused one does
    // not stay on screen.
    for (int i = 0; i < given; ++i)
        if (engine::GameObject* container = pageParents[static_cast<size_t>(i)].Get())
            container->SetActive(false);
    for (int i = 0; i < calendarCount; ++i) {
        engine::GameObject* container = pageParents[static_cast<size_t>(i)].Get();
        engine::ToggleGroup* group = container ? container->GetComponent<engine::ToggleGroup>() : nullptr;
        // An existing group is kept; a second one is not added.
        if (container && !group) group = container->AddComponent<engine::ToggleGroup>();
        // The page must be owned by a shared_ptr before its tiles are made, because their
        // callbacks take a weak pointer to it. A null container still gets a page, without tiles,
        // so pages and containers keep the same indices.
        auto page = std::make_shared<CalendarPageManager>(group);
        page->CreatePageCalendar(container, GetTheCurrentDate(i));
        pages.push_back(std::move(page));
    }
    MoveToPage(0);
}

// Month 1 of year 10 with offset 1 gives 10 * 12 + 0 - 1 = 119 months, so year 9 and remainder 11:
// December of year 9, day 31.
engine::DateTime CalendarManager::PageDate(const engine::DateTime& today, int monthOffSet) {
    if (monthOffSet <= 0) return today;
    // Months counted from year 0, so any offset crosses any number of year ends.
    const long long months = static_cast<long long>(today.year) * 12 + (today.month - 1) - monthOffSet;
    long long year = months / 12;
    long long month = months % 12;
    // Division rounds toward zero: -1 months gives year 0 and remainder -1, which becomes
    // remainder 11 of year -1.
    if (month < 0) {
        month += 12;
        --year;
    }
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(month) + 1;
    return {y, m, engine::DateTime::DaysInMonth(y, m)};
}

void CalendarManager::MoveToPage(int index) {
    if (index < 0 || index >= calendarCount) return;
    // Hiding comes before showing, so a move to the page already shown leaves it visible. A wrong
    // index has returned above and changes nothing.
    if (engine::GameObject* shown = shownPage.Get()) shown->SetActive(false);
    shownPage = pageParents[static_cast<size_t>(index)];
    if (engine::GameObject* next = shownPage.Get()) next->SetActive(true);
}

// The pointer is borrowed: pages keeps the ownership.
CalendarPageManager* CalendarManager::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<size_t>(index)].get();
}

engine::DateTime CalendarManager::GetPageBehalDate(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetDate() : engine::DateTime{};
}

engine::DateTime CalendarManager::GetPageSelectedDate(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetSelectedDate() : engine::DateTime{};
}

int CalendarManager::GetPageSelectedLevelIndex(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetLevelIndex() : 0;
}

// 0 is not a month, so it tells a missing page apart; IntToMonthString would log it.
int CalendarManager::GetPageBehalfMonth(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetDate().month : 0;
}

float CalendarManager::GetMonthlyCompletedProgress(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetProgress() : 0.0f;
}

int CalendarManager::GetMonthlyCompletedCount(int index) const {
    const CalendarPageManager* page = Page(index);
    return page ? page->GetMonthlyCompletedCount() : 0;
}

// Asks for the whole month, whereas IsCompletedAll can be content with the days up to today.
bool CalendarManager::IsCompletedMonthlyLevels(int index) const {
    const CalendarPageManager* page = Page(index);
    return page && page->IsCompletedMonthlyLevels();
}

bool CalendarManager::IsCompletedAll(int index) const {
    const CalendarPageManager* page = Page(index);
    return page && page->IsCompletedAll();
}

bool CalendarManager::IsPlayingAnim(int index) const {
    const CalendarPageManager* page = Page(index);
    return page && page->IsPlayingAnim();
}

void CalendarManager::RefreshPageShown(int index) {
    if (CalendarPageManager* page = Page(index)) page->RefreshPage();
}

// The choice rests on the tiles' completion counts, so refresh the page first when progress has
// changed.
void CalendarManager::RefreshSelectedDay(int index) {
    if (CalendarPageManager* page = Page(index)) page->RefreshSelectedDay();
}

std::string CalendarManager::IntToMonthString(int month) {
    static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
    if (month < 1 || month > 12) {
        engine::LogError("MonthCount Out Of Boundary");
        return "";
    }
    // Months count from 1 and the table from 0: month 1 reads entry 0.
    return kNames[static_cast<size_t>(month - 1)];
}

}  // namespace ninefold
