// The calendar's arithmetic and its guards: which date each month page stands for, the
// month names, the medal thresholds, and what a page does with a day it lacks or with
// more containers than months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ToggleGroup.h"
#include "shell/GameScene.h"
#include "support/GameHarness.h"
#include "ui/CalendarManager.h"
#include "ui/CalendarPageManager.h"
#include "ui/UIDailyChallenge.h"

namespace calendar_tests {
namespace {

using engine::DateTime;
using namespace ninefold;

DateTime D(int y, int m, int d) {
    return {y, m, d};
}

// Going back a page counts whole months, and the day of today's date plays no part: 31 March 2023
// gives 28 February. For page 13 from March 2025, twelve months lead to March 2024 and one more to
// February 2024, a leap month of 29 days.
TEST(CalendarPages, EachPageStandsForTodayOrTheLastDayOfAnEarlierMonth) {
    struct Case {
        DateTime today;
        int page;
        DateTime expected;
    };
    const Case cases[] = {
        {D(2026, 12, 29), 0, D(2026, 12, 29)},
        {D(2026, 12, 29), 1, D(2026, 11, 30)},
        {D(2026, 12, 29), 11, D(2026, 1, 31)},
        // Across a year end.
        {D(2026, 1, 15), 1, D(2025, 12, 31)},
        {D(2026, 1, 15), 2, D(2025, 11, 30)},
        {D(2026, 1, 15), 11, D(2025, 2, 28)},
        // A leap February and a common one.
        {D(2024, 3, 10), 1, D(2024, 2, 29)},
        {D(2023, 3, 31), 1, D(2023, 2, 28)},
        {D(2025, 3, 1), 13, D(2024, 2, 29)},
        // Any offset, past several year ends.
        {D(2026, 1, 15), 25, D(2023, 12, 31)},
    };
    for (const Case& c : cases) {
        const DateTime got = CalendarManager::PageDate(c.today, c.page);
        EXPECT_EQ(got, c.expected) << c.today.DateString() << " page " << c.page << " gave "
                                   << got.DateString();
    }
    // Today keeps its time of day; earlier pages are dates.
    const DateTime now{2026, 12, 29, 17, 45, 3};
    EXPECT_EQ(CalendarManager::PageDate(now, 0), now);
    EXPECT_EQ(CalendarManager::PageDate(now, 1).hour, 0);
}

TEST(CalendarPages, MonthNamesAndTheMedalThresholds) {
    // The harness is here for its log, where the out-of-range months are reported.
    testing_support::GameHarness h(testing_support::MemoryOnly());
    const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(CalendarManager::IntToMonthString(m), names[m - 1]);
    // 0 and 13 lie just outside the valid months. Clearing the log each time makes every bad value
    // report itself.
    for (int bad : {0, 13, -1}) {
        h.log().Clear();
        EXPECT_EQ(CalendarManager::IntToMonthString(bad), "") << bad;
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "MonthCount Out Of Boundary")) << bad;
    }
    struct Medals {
        int days;
        std::vector<int> thresholds;
    };
    // The first two thresholds are fixed. The third is three challenges a day but at most 90: 28
    // days give 84, 29 give 87, 30 give 90, and 31 would give 93 but stay at 90.
    for (const Medals& m : {Medals{28, {20, 50, 84}}, Medals{29, {20, 50, 87}}, Medals{30, {20, 50, 90}},
                            Medals{31, {20, 50, 90}}})
        EXPECT_EQ(UIDailyChallenge::MedalThresholds(m.days), m.thresholds) << m.days << " days";
}

TEST(CalendarPages, AMissingDayOrPageIsLoggedAndGivesNothing) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    BuildGameScene(h.app());
    // CreatePageCalendar has not run on this page, so it has no list of days to search.
    auto unbuilt = std::make_shared<CalendarPageManager>(nullptr);
    EXPECT_EQ(unbuilt->GetItem(3), nullptr);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "dayItems is null"));

    engine::GameObject* container = h.app().scene().CreateObject("Page");
    container->AddComponent<engine::ToggleGroup>();
    auto page = std::make_shared<CalendarPageManager>(container->GetComponent<engine::ToggleGroup>());
    // February 2026 ends on the 28th, so 28 is the last tile and 29 the first day without one.
    page->CreatePageCalendar(container, D(2026, 2, 28));
    ASSERT_NE(page->GetItem(28), nullptr);
    EXPECT_EQ(page->GetItem(29), nullptr);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "29 is null"));
    EXPECT_EQ(page->GetSelectedDate(), D(2026, 2, 28)) << "an older month offers its last day";
}

TEST(CalendarPages, ContainersBeyondTwelveAreLoggedOnceAndLeftUnused) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    BuildGameScene(h.app());
    std::vector<engine::Ref<engine::GameObject>> containers;
    for (int i = 0; i < 14; ++i) {
        engine::GameObject* go = h.app().scene().CreateObject("Page" + std::to_string(i));
        // Only the last container starts active, the reverse of the expected result. The checks
        // below therefore show that the manager itself switches the first one on and the extra one
        // off.
        go->SetActive(i == 13);
        containers.emplace_back(go);
    }
    CalendarManager calendar(containers);
    EXPECT_EQ(calendar.calendarCount, 12);
    EXPECT_EQ(calendar.pages.size(), 12u);
    // Two containers are left over, yet one line covers them both.
    EXPECT_EQ(
        h.log().Count("CalendarManager: 14 page containers; the calendar shows 12 months and leaves the "
                      "others unused"),
        1u);
    EXPECT_TRUE(containers[0]->activeSelf());
    for (int i = 1; i < 14; ++i) EXPECT_FALSE(containers[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_EQ(containers[12]->ChildCount(), 0u) << "no month on the extras";
    // Page 11 is the twelfth and last: eleven months before the harness's December is January.
    // Index 12 is the first past the end and gives month 0.
    EXPECT_EQ(calendar.GetPageBehalDate(11), D(2026, 1, 31));
    EXPECT_EQ(calendar.GetPageBehalfMonth(12), 0) << "no page there";
}

}  // namespace
}  // namespace calendar_tests
