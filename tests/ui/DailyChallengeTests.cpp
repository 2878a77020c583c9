// The daily challenge calendar played through pointer events on the whole scene: the
// month pages and their locks, selection, paging and its limits, the medals and the
// bar, the month's crown, the day's dialog, the challenge played from it and back, the
// reminder, the badge and the trophy screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdHelper.h"
#include "analytics/BlockAnalytics.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "modes/GameChallenge.h"
#include "modes/LevelManager.h"
#include "pieces/BlockContainer.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "runtime/RecordJson.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "support/LevelFolder.h"
#include "ui/CalendarPageManager.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIDayItem.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipDailyInformation.h"
#include "ui/UITipDailyTask.h"
#include "ui/UITipWin.h"
#include "ui/UITrophyDisplay.h"

namespace daily_tests {
namespace {

using engine::DateTime;
using namespace ninefold;

// These ids go into the stored record as modeId. The dialog's buttons are counted from 0 instead,
// so collect has id 2 but button index 1.
constexpr int kScore = DataConfig::Id_ScoreMode;
constexpr int kCollect = DataConfig::Id_CollectMode;
constexpr int kClear = DataConfig::Id_ClearMode;

// A collect level won by one drop (the single block into the gap of the bottom row, on
// the cherry), and a clear level lost at the first drop: its row clears, then nothing
// fits among the ice and most of the target stays.
std::string WonInOneCollect() {
    // The only 0 of the ninth row is at (8, 8) counted from zero, which is why the tests win with
    // Place(0, 8, 8).
    return testing_support::LevelText({"", "", "", "", "", "", "", "", "111111110"}, {1, 3, 7}, {"(9,1)"});
}
std::string LostInOneClear() {
    // The one gap is at (0, 8), the cell Place(0, 0, 8) fills. The eight rows below are full, so
    // clearing the top row frees that row alone.
    std::vector<std::string> rows = {"111111110"};
    for (int r = 1; r < 9; ++r) rows.emplace_back("999999999");
    return testing_support::LevelText(rows, {1, 7, 8});
}

class DailyTest : public ::testing::Test {
  protected:
    // With withLevels set, the harness reads its levels from a folder holding one collect and one
    // clear level, so any date plays a board whose outcome the tests know. The files are written
    // before the harness is made.
    void Boot(const std::string& date = "2026-12-29", bool withLevels = false) {
        testing_support::HarnessOptions options;
        options.date = date;
        if (withLevels) {
            testing_support::WriteLevelFolder(
                folder.path(), {{"CollectChallengeLevels/CollectLevel1.txt", WonInOneCollect()},
                                {"ClearChallengeLevels/ClearLevel1.txt", LostInOneClear()}});
            options.levelFolder = folder.path();
        }
        // The old harness must go first: make_unique alone would build the new one while the old
        // still lived, and the game's managers are reached through shared Instance() calls.
        h.reset();
        h = std::make_unique<testing_support::GameHarness>(options);
        Start();
    }
    // Sets hub anew for the scene just built. Pointers into the earlier scene, such as a tile or a
    // dialog, must not be used after this.
    void Start() {
        hub = BuildGameScene(h->app());
        h->StepSeconds(0.5f);
    }
    // A new run of the game over the same stored preferences: what was saved survives, and what
    // lived only in memory is gone.
    void Relaunch() {
        h->Relaunch();
        Start();
    }

    PlayerManager& player() { return *PlayerManager::Instance(); }
    UIDailyChallenge& daily() { return *hub->uiDailyChallenge; }
    // Follows the page index at the moment of the call, so after paging Tile(5) means the fifth of
    // the month now shown.
    CalendarPageManager& page() { return *daily().calendarManager->Page(daily().currentPageIndex); }
    UIDayItem& Tile(int day) { return *page().dayItems->at(day).Get(); }
    // A null object counts as not shown, and so does an active one under a hidden parent.
    bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    bool Logged(const std::string& event) { return BlockAnalytics::Instance()->Logged(event); }

    // The tap goes to the object's place on the screen as a pointer event, so the game may ignore
    // it just as it would a player's touch.
    void Tap(const engine::GameObject& go) { h->Tap(h->ScreenPointOf(go)); }
    template <class T>
    void Tap(const engine::Ref<T>& component) {
        // Turns a missing component into a test failure before anything is dereferenced.
        ASSERT_TRUE(component);
        Tap(*component->gameObject());
    }
    // Steps until the test holds, at most the seconds given.
    template <class Test>
    bool StepUntil(Test test, float seconds = 3.0f) {
        // Counts 60 steps to the second, so the default 3 seconds allow 180. The condition is
        // tried before each step and once more at the end, so one that already holds costs no
        // step, and it must have no side effects.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !test(); ++i) h->Step();
        return test();
    }
    // Home's Daily button, until the calendar has opened; its tiles' "Solve" too when
    // settle.
    void OpenCalendar(bool settle = true) {
        Tap(hub->uiHome->btnDailyChallenge);
        ASSERT_TRUE(StepUntil([&] { return daily().IsShow(); }));
        // Tiles of won days land their crowns when the page first shows, and the calendar ignores
        // paging and Close until they have. Callers that go on tapping need this wait.
        if (settle) h->StepSeconds(0.7f);
    }
    // Writes straight to the player's record without a game being played, so a calendar already
    // open does not show the win until it refreshes.
    void Win(int month, int day, const std::vector<int>& modes) {
        for (int mode : modes) player().CompleteDailyLevel(month, day, mode, 1);
    }
    // The first count of the day's modes: score, then collect, then clear.
    void WinFirst(int month, int day, int count) {
        const std::vector<int> all = {kScore, kCollect, kClear};
        Win(month, day, std::vector<int>(all.begin(), all.begin() + count));
    }
    // Both end days are included.
    void WinWholeDays(int month, int first, int last) {
        for (int day = first; day <= last; ++day) Win(month, day, {kScore, kCollect, kClear});
    }
    // One entry per medal, lowest threshold first; true means the medal is still to be earned.
    std::vector<bool> UndoneMedals() {
        std::vector<bool> out;
        for (auto& medal : daily().statesUndoneMedal) out.push_back(medal->activeSelf());
        return out;
    }
    std::vector<std::string> MedalTexts() {
        std::vector<std::string> out;
        for (auto& text : daily().textsMedalDay) out.push_back(text->text());
        return out;
    }
    engine::GameObject* CrownBurst() { return daily().gameObject()->Find("Column/Content/CrownBurst"); }
    // The part of the Start button that shows when the month on the page has every day done.
    engine::GameObject* StartDone() { return daily().startButton->gameObject()->Find("ImgBtnDisplay"); }

    // Drags the piece of a tray slot so that its shape's top-left lies on (row, column).
    void Place(int slot, int row, int column) {
        GameLevelLogic& game = *hub->uiGame->levelLogic;
        // The slot is recognised by the name of the piece's parent object, so a piece that has
        // left the tray is not found.
        BlockContainer* piece = nullptr;
        for (auto& ref : game.Containers())
            if (ref && ref->gameObject()->parent() &&
                ref->gameObject()->parent()->name() == "SpawnLocation" + std::to_string(slot))
                piece = ref.Get();
        ASSERT_TRUE(piece) << "no piece in slot " << slot;
        // The caller names the cell of the shape's top-left, but the move is aimed at the first
        // block, so that block's offset within the shape is added to both coordinates.
        const Location anchor = piece->firstBlock->location;
        testing_support::PlayClassicMove(h->app(), *hub->uiGame->mainMap,
                                         {piece, false, row + anchor.rowIndex, column + anchor.cloumnIndex},
                                         4, [this] { h->Step(); });
        h->StepSeconds(0.5f);
    }
    // From the calendar: the day's tile, Start, and the mode's Play in the day's dialog.
    void PlayDay(int day, int modeIndex) {
        // modeIndex is the button's position in the dialog: 0 for score, 1 for collect, 2 for
        // clear, one less than the mode's id.
        Tap(*Tile(day).gameObject());
        Tap(daily().startButton);
        // The dialog exists before it is ready, so its state is checked too; the Play tap comes
        // once it is idle.
        ASSERT_TRUE(StepUntil([&] {
            return hub->uiTipDailyInformation && hub->uiTipDailyInformation->state == ReadyState::IDLE;
        }));
        Tap(hub->uiTipDailyInformation->btnsPlay[static_cast<size_t>(modeIndex)]);
        // Both halves matter: the game must be up, and the dialog must be gone from above the
        // board before a piece is dragged.
        ASSERT_TRUE(StepUntil([&] { return hub->uiGame->IsShow() && !hub->uiTipDailyInformation; }));
        // The target banner comes and goes.
        h->StepSeconds(2.4f);
    }

    testing_support::TempFolder folder;
    std::unique_ptr<testing_support::GameHarness> h;
    UIControl* hub = nullptr;
};

// ---------------------------------------------------------------------------------------
// Pages, locks, selection

TEST_F(DailyTest, EveryMonthIsLaidOutFromItsWeekdayWithFutureDaysLocked) {
    Boot();
    OpenCalendar();
    EXPECT_FALSE(hub->uiHome->IsShow());
    EXPECT_EQ(daily().calendarManager->calendarCount, 12);
    // The first weekday (Sunday 0) of every month of 2026, newest page first.
    const int firstWeekday[12] = {2, 0, 4, 2, 6, 3, 1, 5, 3, 0, 0, 4};
    for (int p = 0; p < 12; ++p) {
        const int month = 12 - p;
        engine::GameObject& container = *daily().pageParents[static_cast<size_t>(p)];
        const size_t blanks = static_cast<size_t>(firstWeekday[p]);
        const int days = DateTime::DaysInMonth(2026, month);
        ASSERT_EQ(container.ChildCount(), blanks + static_cast<size_t>(days)) << "month " << month;
        for (size_t i = 0; i < blanks; ++i) EXPECT_EQ(container.Child(i)->name(), "nullDay");
        for (int day = 1; day <= days; ++day) {
            // Day d follows the blanks at child blanks + d - 1: 29 December is child 2 + 28 = 30.
            engine::GameObject* tile = container.Child(blanks + static_cast<size_t>(day - 1));
            EXPECT_EQ(tile->name(), fmt::format("2026_{}_{}", month, day));
            EXPECT_EQ(tile->GetComponent<UIDayItem>()->textsDay[0]->text(), std::to_string(day));
        }
        // All twelve pages are built on opening, but only the newest is switched on.
        EXPECT_EQ(container.activeSelf(), p == 0);
    }
    // Today and the days before it play; the rest of the month waits.
    for (int day : {1, 28, 29}) {
        // The 1st begins the open stretch and the 29th, today, ends it; the 30th is the first day
        // that must be locked.
        EXPECT_FALSE(Tile(day).IsLocked()) << day;
        EXPECT_TRUE(Shown(Tile(day).stateUnlock.Get())) << day;
    }
    for (int day : {30, 31}) {
        EXPECT_TRUE(Tile(day).IsLocked()) << day;
        EXPECT_TRUE(Shown(Tile(day).stateLock.Get())) << day;
        EXPECT_FALSE(Shown(Tile(day).stateUnlock.Get())) << day;
    }
    EXPECT_EQ(page().selectedDayId, 29) << "today, with nothing won yet";
    // The tap lands on a tile that exists but is locked, so the selection and its highlight must
    // both stay as they were.
    Tap(*Tile(31).gameObject());
    EXPECT_EQ(page().selectedDayId, 29) << "a locked day cannot be chosen";
    EXPECT_FALSE(Shown(Tile(31).stateSelect.Get()));

    Tap(*Tile(5).gameObject());
    EXPECT_EQ(page().selectedDayId, 5);
    EXPECT_TRUE(Shown(Tile(5).stateSelect.Get()));
    EXPECT_FALSE(Shown(Tile(29).stateSelect.Get()));
    // The selection is animated on layer 1 and the landing crown on layer 0, so a tile can show
    // both.
    EXPECT_EQ(Tile(5).animator->GetCurrentStateName(1), UIDayItem::kSelected);
    EXPECT_EQ(daily().GetSelectedDate(), (DateTime{2026, 12, 5}));
    EXPECT_EQ(daily().GetPageSelectedLevelIndex(), LevelManager::Instance()->GetLevelIndex({2026, 12, 5}));
}

// The search runs back from the newest playable day and stops at the first with fewer than three
// wins. When every day is full, the newest day is offered after all.
TEST_F(DailyTest, TheOfferedDayIsTheNewestStillShortOfItsThree) {
    struct Case {
        const char* date;
        int page;
        std::vector<std::pair<int, int>> wins;  // day, modes won
        int selected;
    };
    // In the first case the 10th, 9th and 8th have all three wins and the 7th has two, so the 7th
    // is offered. In the fourth, February's 28th and 27th are full and the 26th has one.
    const Case cases[] = {
        {"2026-03-10", 0, {{7, 2}, {8, 3}, {9, 3}, {10, 3}}, 7},
        {"2026-03-10",
         0,
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}},
         10},
        {"2026-03-10", 0, {}, 10},
        {"2026-03-10", 1, {{28, 3}, {27, 3}, {26, 1}}, 26},
        {"2026-03-10", 1, {}, 28},
    };
    for (const Case& c : cases) {
        // Each case needs an empty record: the last one expects 28 February to be open, though the
        // case before it completed that day.
        Boot(c.date);
        for (auto [day, modes] : c.wins) {
            // Page 0 is March, the month of today, and page 1 is February.
            const int month = c.page == 0 ? 3 : 2;
            WinFirst(month, day, modes);
        }
        OpenCalendar();
        for (int i = 0; i < c.page; ++i) Tap(daily().leftButton);
        EXPECT_EQ(daily().currentPageIndex, c.page);
        EXPECT_EQ(page().selectedDayId, c.selected) << c.date << " page " << c.page;
    }
}

// ---------------------------------------------------------------------------------------
// Medals, bar, paging, the crown

TEST_F(DailyTest, TheMedalsAndTheBarFollowTheMonthsCount) {
    Boot();
    OpenCalendar();
    EXPECT_EQ(MedalTexts(), (std::vector<std::string>{"20", "50", "90"})) << "31 days";
    struct Step {
        int count;
        std::vector<bool> undone;
    };
    int won = 0;
    // 19 and 20 lie on either side of the first threshold. 90 earns the last medal, but the month
    // is complete only at 93, three wins on each of 31 days.
    for (const Step& step :
         {Step{0, {true, true, true}}, Step{19, {true, true, true}}, Step{20, {false, true, true}},
          Step{55, {false, false, true}}, Step{90, {false, false, false}}, Step{93, {false, false, false}}}) {
        // The count carries on from step to step, so each step adds only the missing wins. Win
        // number 19, counted from 0, goes to day 19 / 3 + 1 = 7 and mode 19 % 3 + 1 = 2.
        for (; won < step.count; ++won) Win(12, won / 3 + 1, {won % 3 + 1});
        // The wins were written behind the open calendar's back, so it has to be told to read
        // them.
        daily().RefreshShown(false);
        EXPECT_EQ(page().GetMonthlyCompletedCount(), step.count);
        EXPECT_EQ(UndoneMedals(), step.undone) << step.count;
        engine::GameObject& bar = *daily().progressBar;
        EXPECT_EQ(bar.activeSelf(), step.count > 0);
        // The bar measures against all 93 challenges, not against the last medal: 90 wins fill
        // 90/93 of it, a little short of the end.
        EXPECT_NEAR(bar.transform().SizeDelta().x,
                    daily().maxBarWidth * static_cast<float>(step.count) / 93.0f, 0.5f);
        EXPECT_EQ(daily().calendarManager->IsCompletedMonthlyLevels(0), step.count >= 93) << step.count;
    }
    // Guards the width checks above, which a maximum width of zero would satisfy at every step.
    EXPECT_GT(daily().maxBarWidth, 1000);

    // February: 28 days give 84; a leap year's 29 give 87.
    h->StepSeconds(0.6f);
    // Ten pages back from December is February.
    for (int i = 0; i < 10; ++i) Tap(daily().leftButton);
    ASSERT_EQ(daily().month, 2);
    EXPECT_EQ(MedalTexts()[2], "84");
    EXPECT_FALSE(Shown(daily().progressBar.Get()));
    Boot("2024-03-05");
    OpenCalendar();
    Tap(daily().leftButton);
    EXPECT_EQ(daily().textMonth->text(), "February");
    EXPECT_EQ(MedalTexts()[2], "87");
}

TEST_F(DailyTest, PagingStopsAtBothEndsAndWaitsForTheSolveAnimation) {
    Boot();
    // Recorded before the calendar opens, so that the crown lands on the first showing.
    Win(12, 28, {kScore});
    // Opened without the settling wait, because the checks below need the animation still running.
    OpenCalendar(false);
    // Every won day lands its crown as the calendar first shows: the rest wait for it.
    ASSERT_TRUE(page().IsPlayingAnim());
    EXPECT_EQ(Tile(28).animator->GetCurrentStateName(0), UIDayItem::kSolve);
    EXPECT_NE(Tile(27).animator->GetCurrentStateName(0), UIDayItem::kSolve);
    Tap(daily().leftButton);
    EXPECT_EQ(daily().currentPageIndex, 0) << "no paging while a crown lands";
    Tap(daily().closeButton);
    h->Step(2);
    EXPECT_TRUE(daily().IsShow()) << "no closing either";
    // Long enough for the crown to land, after which the buttons answer again.
    h->StepSeconds(0.6f);
    EXPECT_FALSE(page().IsPlayingAnim());
    EXPECT_TRUE(Shown(Tile(28).flagsCrown[0].Get()));

    // Index 0 belongs to the left button, towards older months, and index 1 to the right. The
    // object is active when its button has nowhere to go.
    EXPECT_TRUE(daily().statesUnClickBtn[1]->activeSelf()) << "nothing newer than this month";
    EXPECT_FALSE(daily().statesUnClickBtn[0]->activeSelf());
    Tap(daily().rightButton);
    EXPECT_EQ(daily().currentPageIndex, 0);
    const char* const names[] = {"December", "November", "October", "September", "August",   "July",
                                 "June",     "May",      "April",   "March",     "February", "January"};
    EXPECT_EQ(daily().textMonth->text(), names[0]);
    for (int p = 1; p < 12; ++p) {
        // No wait is needed between taps: the older months have no won days, so no crown holds up
        // the paging.
        Tap(daily().leftButton);
        ASSERT_EQ(daily().currentPageIndex, p);
        EXPECT_EQ(daily().textMonth->text(), names[p]);
        EXPECT_TRUE(daily().pageParents[static_cast<size_t>(p)]->activeSelf());
        EXPECT_FALSE(daily().pageParents[static_cast<size_t>(p - 1)]->activeSelf());
    }
    EXPECT_TRUE(daily().statesUnClickBtn[0]->activeSelf()) << "the oldest month";
    EXPECT_FALSE(daily().statesUnClickBtn[1]->activeSelf());
    // Page 11 is the last of twelve, so another tap must leave the index alone.
    Tap(daily().leftButton);
    EXPECT_EQ(daily().currentPageIndex, 11);
    EXPECT_EQ(page().selectedDayId, 31) << "an older month offers its last day";

    // Close goes home; the calendar comes back on the current month.
    Tap(daily().closeButton);
    ASSERT_TRUE(StepUntil([&] { return hub->uiHome->IsShow(); }));
    EXPECT_FALSE(daily().IsShow());
    OpenCalendar();
    EXPECT_EQ(daily().currentPageIndex, 0);
    EXPECT_EQ(daily().textMonth->text(), "December");
    // The back key is Close.
    h->Back();
    ASSERT_TRUE(StepUntil([&] { return hub->uiHome->IsShow(); }));
    EXPECT_FALSE(daily().IsShow());
}

TEST_F(DailyTest, AMonthsCrownPlaysOnceOnTheFirstShowingOfItsCompletedPage) {
    Boot();
    // November has 30 days, so this completes the month that lies one page behind today's.
    WinWholeDays(11, 1, 30);
    OpenCalendar();
    EXPECT_FALSE(Shown(StartDone()));
    EXPECT_FALSE(CrownBurst()->activeSelf());
    // Completing the month is not enough to record its crown: while December is on show, the
    // record has no entry for the year.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_MonthlyChallengeRecord).find("2026"),
              std::string::npos);

    Tap(daily().leftButton);
    ASSERT_EQ(daily().currentPageIndex, 1);
    // The crown starts in the same tap that turns the page, on layer 1 of the screen's own
    // animator.
    EXPECT_EQ(daily().animator->GetCurrentStateName(1), UIDailyChallenge::kCrown);
    h->StepSeconds(0.6f);
    EXPECT_TRUE(Shown(CrownBurst()));
    // The record lists crowned months under their year. It is written as the crown plays, and
    // later showings and runs go by it.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_MonthlyChallengeRecord),
              R"({"monthlyDic":{"2026":[11]},"monthlyRewrd":0})");
    EXPECT_TRUE(Shown(StartDone())) << "every day done";
    EXPECT_EQ(UndoneMedals(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(page().selectedDayId, 30);
    h->Screenshot("daily_crown");
    h->StepSeconds(2.0f);
    EXPECT_FALSE(CrownBurst()->activeSelf());
    h->Screenshot("daily_older_month_complete");

    // Once: paging away and back, or a new run, plays nothing.
    Tap(daily().rightButton);
    Tap(daily().leftButton);
    ASSERT_EQ(daily().currentPageIndex, 1);
    h->StepSeconds(0.3f);
    EXPECT_FALSE(Shown(CrownBurst()));
    // A new run forgets what was in memory, so only the stored record can hold the crown back now.
    Relaunch();
    OpenCalendar();
    Tap(daily().leftButton);
    h->StepSeconds(0.3f);
    EXPECT_FALSE(Shown(CrownBurst()));
    // The text is the same as after the first showing: the month was not added a second time.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_MonthlyChallengeRecord),
              R"({"monthlyDic":{"2026":[11]},"monthlyRewrd":0})");
}

// ---------------------------------------------------------------------------------------
// The day's dialog and the challenge played from it

TEST_F(DailyTest, TheDaysDialogOffersPlayOnlyForChallengesNotYetWon) {
    Boot();
    struct Case {
        int day;
        std::vector<int> won;
    };
    const Case cases[] = {
        {20, {}}, {21, {kScore}}, {22, {kCollect, kClear}}, {23, {kScore, kCollect, kClear}}};
    // All four days are set up before the calendar opens, so its tiles are built with the wins
    // already in place.
    for (const Case& c : cases) Win(12, c.day, c.won);
    OpenCalendar();
    for (const Case& c : cases) {
        Tap(*Tile(c.day).gameObject());
        ASSERT_EQ(page().selectedDayId, c.day);
        Tap(daily().startButton);
        ASSERT_TRUE(StepUntil([&] {
            return hub->uiTipDailyInformation && hub->uiTipDailyInformation->state == ReadyState::IDLE;
        }));
        UITipDailyInformation& dialog = *hub->uiTipDailyInformation;
        EXPECT_EQ(dialog.date, (DateTime{2026, 12, c.day}));
        EXPECT_EQ(dialog.levelIndex, LevelManager::Instance()->GetLevelIndex({2026, 12, c.day}));
        EXPECT_EQ(dialog.textDay->text(), std::to_string(c.day));
        EXPECT_EQ(dialog.textMonthName->text(), "December");
        EXPECT_EQ(dialog.textCoin->text(), std::to_string(player().GetPlayerCoins()));
        for (int i = 0; i < UITipDailyInformation::kModeCount; ++i) {
            // Position i in the dialog stands for mode id i + 1.
            const bool won = std::find(c.won.begin(), c.won.end(), i + 1) != c.won.end();
            const size_t at = static_cast<size_t>(i);
            EXPECT_EQ(dialog.btnsDone[at]->activeSelf(), won) << "day " << c.day << " mode " << i + 1;
            EXPECT_EQ(dialog.btnsUndone[at]->activeSelf(), !won) << "day " << c.day << " mode " << i + 1;
        }
        // A won challenge must offer no button at all, not just look done. Day 22 with two wins
        // leaves 1 + 3 - 2 = 2 buttons: one Play and Close.
        const auto buttons = dialog.gameObject()->GetComponentsInChildren<engine::Button>();
        EXPECT_EQ(buttons.size(), 1 + 3 - c.won.size()) << "Play for each challenge still open, and Close";
        if (c.day == 21) h->Screenshot("daily_day_dialog");
        Tap(dialog.closeBtn);
        // The dialog has to be gone before the next day's tile is tapped, or it would still lie
        // over the calendar.
        ASSERT_TRUE(StepUntil([&] { return !hub->uiTipDailyInformation; }));
        EXPECT_TRUE(daily().IsShow());
    }
    EXPECT_FALSE(hub->uiGame->IsShow()) << "closing the dialog starts nothing";
}

TEST_F(DailyTest, APastDaysChallengeIsPlayedFromTheCalendarAndComesBackToItsTile) {
    Boot("2026-12-29", true);
    // Taken before the game starts, so the check below counts only the request made by starting
    // this challenge.
    const int interstitials = AdHelper::Instance()->interstitialRequests;
    OpenCalendar();
    PlayDay(27, 1);
    EXPECT_FALSE(daily().IsShow());
    GameChallenge* game = hub->uiGame->Challenge();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->gameMode, GameMode::CollectChallenge);
    // The game must carry the date of the tile, two days before today, because its win is recorded
    // under that date.
    EXPECT_EQ(game->date, (DateTime{2026, 12, 27}));
    EXPECT_EQ(game->levelId(), LevelManager::Instance()->GetLevelIndex({2026, 12, 27}));
    EXPECT_TRUE(Logged("Daily_Start"));
    EXPECT_EQ(AdHelper::Instance()->interstitialRequests, interstitials + 1);
    EXPECT_TRUE(hub->canShowBanner);

    Place(0, 8, 8);
    ASSERT_TRUE(game->IsWin());
    // The window can exist before it takes taps, so its idle state is awaited as well.
    ASSERT_TRUE(StepUntil([&] { return hub->uiTipWin && hub->uiTipWin->state == ReadyState::IDLE; }));
    Tap(hub->uiTipWin->btnHome);
    ASSERT_TRUE(StepUntil([&] { return daily().IsShow(); }));
    EXPECT_FALSE(hub->uiGame->IsShow());
    EXPECT_FALSE(hub->uiGame->levelLogic);
    EXPECT_EQ(daily().currentPageIndex, 0);
    EXPECT_TRUE(Shown(Tile(27).flagsCrown[0].Get()));
    EXPECT_TRUE(Shown(Tile(27).stateCrown.Get()));
    // Only the tile just won plays its crown on the way back; the other open days stay still.
    for (int day = 1; day <= 29; ++day) EXPECT_EQ(Tile(day).IsPlayingAnim(), day == 27) << day;
    EXPECT_EQ(player().GetDailyModeFinishTimes(12, 27, kCollect), 1);
    // Looks for the completion as stored text: month 12, day 27, mode 2, one finish. The doubled
    // braces are format's way of writing single ones.
    EXPECT_NE(h->app()
                  .prefs()
                  .GetString(DataConfig::Prefs_DailyLevelInfo)
                  .find(fmt::format(
                      R"("dailyCompletedDic":{{"12":{{"27":[{{"modeId":2,"levelIndex":{},"finishTimes":1,)"
                      R"("isGetReward":false}}]}}}})",
                      LevelManager::Instance()->GetLevelIndex({2026, 12, 27}))),
              std::string::npos)
        << h->app().prefs().GetString(DataConfig::Prefs_DailyLevelInfo);
    // The day's task counts only challenges dated today, and this one was for the 27th.
    EXPECT_FALSE(player().IsDailyTaskFinished()) << "a past day's challenge";
    h->StepSeconds(0.7f);
    h->Screenshot("daily_after_win");

    // A lost one records nothing; its Restart plays the same day again.
    auto loseDay26 = [&] {
        PlayDay(26, 2);
        ASSERT_EQ(hub->uiGame->GetGameMode(), GameMode::ClearChallenge);
        // The drop completes the top row and clears it, and the remaining pieces then have no
        // place on the board.
        Place(0, 0, 8);
        ASSERT_TRUE(
            StepUntil([&] { return hub->uiTipWin && hub->uiTipWin->state == ReadyState::IDLE; }, 5.0f));
        EXPECT_FALSE(hub->uiTipWin->isWin);
    };
    loseDay26();
    Tap(hub->uiTipWin->btnHome);
    ASSERT_TRUE(StepUntil([&] { return daily().IsShow(); }));
    // Nothing is written for the day, so its tile has no crown and, unlike after a win, no tile
    // animates on the return.
    EXPECT_EQ(player().GetDailyCompletedCount(12, 26), 0);
    EXPECT_FALSE(Shown(Tile(26).stateCrown.Get()));
    for (auto& flag : Tile(26).flagsCrown) EXPECT_FALSE(Shown(flag.Get()));
    EXPECT_FALSE(page().IsPlayingAnim());
    EXPECT_TRUE(Shown(Tile(27).flagsCrown[0].Get()));
    h->StepSeconds(0.5f);

    loseDay26();
    Tap(hub->uiTipWin->btnRestart);
    // Restart replaces the game, so the test waits until the result window has gone and a
    // challenge exists before reading from it.
    ASSERT_TRUE(StepUntil([&] { return !hub->uiTipWin && hub->uiGame->Challenge(); }));
    // The restarted game must keep the chosen day, not fall back to today.
    EXPECT_EQ(hub->uiGame->Challenge()->date, (DateTime{2026, 12, 26}));
    EXPECT_EQ(hub->uiGame->Challenge()->levelId(), LevelManager::Instance()->GetLevelIndex({2026, 12, 26}));
    EXPECT_TRUE(Logged("Daily_Restart"));
}

TEST_F(DailyTest, ALevelThatCannotLoadComesBackToTheCalendar) {
    // The map section holds letters, so the collect level exists as a file but does not load.
    testing_support::WriteLevelFolder(folder.path(),
                                      {{"CollectChallengeLevels/CollectLevel1.txt", "[MapData]\nabc\n"}});
    testing_support::HarnessOptions options;
    options.levelFolder = folder.path();
    // Set up by hand, because Boot would fill the folder with levels that load.
    h = std::make_unique<testing_support::GameHarness>(options);
    Start();
    OpenCalendar();
    // No tile is tapped first: with nothing won, the calendar already offers today.
    Tap(daily().startButton);
    ASSERT_TRUE(StepUntil(
        [&] { return hub->uiTipDailyInformation && hub->uiTipDailyInformation->state == ReadyState::IDLE; }));
    Tap(hub->uiTipDailyInformation->btnsPlay[1]);
    // The failure is told to the player in a message, and the calendar must still be the screen
    // beneath.
    ASSERT_TRUE(StepUntil([&] { return !hub->uiTipDailyInformation && hub->Requested("UITipMessage"); }));
    h->StepSeconds(0.6f);
    EXPECT_FALSE(hub->uiGame->IsShow());
    EXPECT_TRUE(daily().IsShow());
    EXPECT_FALSE(hub->uiHome->IsShow());
}

// ---------------------------------------------------------------------------------------
// Home: the reminder, the badge; the trophy screen

TEST_F(DailyTest, AfterTwoClassicGamesHomeOffersTheReminderOncePerRun) {
    Boot();
    EXPECT_FALSE(hub->Requested("UIDailyTip"));
    // Stands for two finished classic games. The reminder is offered when home comes up at the
    // start of a run, so the relaunch is what brings it.
    player().AddUpDailyFinishTimes();
    player().AddUpDailyFinishTimes();
    Relaunch();
    ASSERT_TRUE(
        StepUntil([&] { return hub->uiTipDailyTask && hub->uiTipDailyTask->state == ReadyState::IDLE; }));
    EXPECT_TRUE(player().dailyTaskInfo->hasShown);
    // Showing the reminder sets the count back to 0, so the next one takes two more games.
    EXPECT_EQ(player().dailyTaskInfo->sudokuFinishTimes, 0);
    h->Screenshot("daily_reminder");
    Tap(hub->uiTipDailyTask->btnConfirm);
    ASSERT_TRUE(StepUntil([&] { return daily().IsShow() && !hub->uiTipDailyTask; }));
    EXPECT_FALSE(hub->uiHome->IsShow());
    EXPECT_TRUE(Logged("DailyTipClickTimes"));
    EXPECT_TRUE(hub->canShowBanner) << "banners may show on the calendar";
    h->StepSeconds(0.7f);
    Tap(daily().closeButton);
    ASSERT_TRUE(StepUntil([&] { return hub->uiHome->IsShow(); }));
    h->StepSeconds(0.5f);
    // Home is on show again here in the same run, and that must not bring the reminder back.
    EXPECT_FALSE(hub->uiTipDailyTask) << "once a run";

    // Two more games and a new run: Close leaves home as it was.
    player().AddUpDailyFinishTimes();
    player().AddUpDailyFinishTimes();
    Relaunch();
    ASSERT_TRUE(
        StepUntil([&] { return hub->uiTipDailyTask && hub->uiTipDailyTask->state == ReadyState::IDLE; }));
    Tap(hub->uiTipDailyTask->btnClose);
    ASSERT_TRUE(StepUntil([&] { return !hub->uiTipDailyTask; }));
    EXPECT_TRUE(hub->uiHome->IsShow());
    EXPECT_FALSE(daily().IsShow());
    // Only the confirm button logs the click, and the event of the earlier run does not carry
    // over.
    EXPECT_FALSE(Logged("DailyTipClickTimes"));

    // A won challenge of today ends the reminders for the day.
    player().FinishDailyTask();
    player().AddUpDailyFinishTimes();
    player().AddUpDailyFinishTimes();
    Relaunch();
    h->StepSeconds(0.5f);
    EXPECT_FALSE(hub->uiTipDailyTask);
}

TEST_F(DailyTest, TheDailyBadgeWaitsForTodaysFirstWin) {
    Boot("2026-12-29", true);
    // Kept for the whole test, which is possible because there is no relaunch and home is hidden
    // rather than rebuilt.
    engine::GameObject* badge = hub->uiHome->gosTipPlayLevel[0].Get();
    EXPECT_TRUE(Shown(badge));
    EXPECT_FALSE(daily().IsFinishedTodayLevels());
    OpenCalendar();
    // Recorded after the calendar has opened, so no crown starts landing and the Close tap that
    // follows is heeded.
    Win(12, 28, {kScore});
    Tap(daily().closeButton);
    ASSERT_TRUE(StepUntil([&] { return hub->uiHome->IsShow(); }));
    EXPECT_TRUE(Shown(badge)) << "yesterday's win";

    // Today's collect challenge, won from the calendar.
    OpenCalendar();
    ASSERT_EQ(page().selectedDayId, 29);
    PlayDay(29, 1);
    Place(0, 8, 8);
    ASSERT_TRUE(StepUntil([&] { return hub->uiTipWin && hub->uiTipWin->state == ReadyState::IDLE; }));
    // Both flags turn at the win itself, before the player leaves the result window.
    EXPECT_TRUE(daily().IsFinishedTodayLevels());
    EXPECT_TRUE(player().IsDailyTaskFinished()) << "today's challenge";
    Tap(hub->uiTipWin->btnHome);
    ASSERT_TRUE(StepUntil([&] { return daily().IsShow(); }));
    EXPECT_TRUE(Tile(29).IsPlayingAnim());
    // Today's crown is landing, and Close is ignored until it has.
    h->StepSeconds(0.6f);
    Tap(daily().closeButton);
    ASSERT_TRUE(StepUntil([&] { return hub->uiHome->IsShow(); }));
    EXPECT_FALSE(Shown(badge));
}

TEST_F(DailyTest, TheTrophyButtonOpensTheTrophyScreenAndItsCloseComesBack) {
    Boot();
    OpenCalendar();
    // Two pages back, so that returning to the same page can be told from reopening on the current
    // month, which would give index 0.
    Tap(daily().leftButton);
    Tap(daily().leftButton);
    ASSERT_EQ(daily().currentPageIndex, 2);
    Tap(daily().trophyButton);
    UITrophyDisplay& trophies = *hub->uiTrophyDisplay;
    ASSERT_TRUE(StepUntil([&] { return trophies.IsShow(); }));
    EXPECT_FALSE(daily().IsShow());
    EXPECT_EQ(trophies.allTrophyDic.size(), 9u);
    h->StepSeconds(0.6f);
    Tap(trophies.closeButton);
    // Closing the trophies leads to the calendar and not to home, with the page index untouched.
    ASSERT_TRUE(StepUntil([&] { return daily().IsShow() && !trophies.IsShow(); }));
    EXPECT_EQ(daily().currentPageIndex, 2) << "the page it was on";
    EXPECT_FALSE(hub->uiHome->IsShow());
}

// ---------------------------------------------------------------------------------------
// Stored records

TEST_F(DailyTest, StoredCompletionsTheCalendarCannotShowCountNowhereAndStayStored) {
    Boot();
    // Builds one stored completion; only the mode differs between entries.
    auto entry = [](int mode) {
        return fmt::format(R"({{"modeId":{},"levelIndex":5,"finishTimes":1,"isGetReward":false}})", mode);
    };
    // A month that does not exist, a day February does not have, and a day that names a
    // mode twice and one the calendar does not offer.
    const std::string stored = fmt::format(
        R"({{"levelIndexOffset":3,"dailyCompletedDic":{{"11":{{"4":[{},{},{},{}]}},"13":{{"1":[{}]}},"2":{{"30":[{}]}}}}}})",
        entry(1), entry(1), entry(2), entry(9), entry(1), entry(1));
    std::string fault;
    player().dailyInfo = DataPlayerDailyInfo::FromJson(Json::parse(stored), fault);
    ASSERT_TRUE(player().dailyInfo) << fault;
    // Saved once through the game's own writer, so the text kept below is in the form a later save
    // would produce and the two can be compared exactly.
    player().SaveDailyInfo();
    const std::string kept = h->app().prefs().GetString(DataConfig::Prefs_DailyLevelInfo);
    // The new run has to load the odd entries from the store, as it would a player's saved record.
    Relaunch();
    OpenCalendar();
    Tap(daily().leftButton);
    ASSERT_EQ(daily().month, 11);
    // 4 November holds modes 1, 1, 2 and 9. The repeated 1 counts once and 9 is not offered, which
    // leaves 2.
    EXPECT_EQ(page().GetMonthlyCompletedCount(), 2);
    // The flags are indexed by the number of wins less one, so two wins light index 1.
    EXPECT_TRUE(Shown(Tile(4).flagsCrown[1].Get())) << "two of the day's challenges";
    h->StepSeconds(0.6f);
    // Nine more pages back from November is February.
    for (int i = 1; i < 10; ++i) Tap(daily().leftButton);
    ASSERT_EQ(daily().month, 2);
    // The stored day 30 has no tile in February, so it adds nothing to the month's count.
    EXPECT_EQ(page().GetMonthlyCompletedCount(), 0);
    // Showing these pages must not rewrite the record: entries the calendar cannot place are
    // passed over, not removed.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_DailyLevelInfo), kept);
    EXPECT_NE(kept.find(R"("13":{"1")"), std::string::npos);
}

}  // namespace
}  // namespace daily_tests
