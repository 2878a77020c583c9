/*
 * Checks the player's stored progress: loading at start-up, default values, damaged records, and
 * the changes made by play. A test usually boots the harness, puts record texts in the preferences
 * and then calls InitPlayer, which reads, repairs or refreshes them; texts stored after that call
 * would miss the start-up checks. Results are checked both through the player's methods and as
 * exact stored text, so member order and spacing matter. Two full sets of records, a new player's
 * and a played one, serve as the shared reference for many of the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "progress/PlayerManager.h"
#include "progress/ProgressFixture.h"
#include "runtime/DataConfig.h"

using ninefold::DataConfig;
using ninefold::DataMapInfo;
using ninefold::GameState;
using ninefold::PlayerManager;
using ninefold::PropType;
using progress_test::ProgressTest;

namespace {

// Builds nine rows of nine zeros without spaces, because the result is compared character by
// character with stored text.
std::string EmptyMatrix() {
    std::string rows;
    for (int r = 0; r < 9; ++r) rows += std::string(r ? "," : "") + "[0,0,0,0,0,0,0,0,0]";
    return "[" + rows + "]";
}

// What a first start on 2026-12-29 (UTC) writes, with a daily offset drawn as 7.
const std::map<std::string, std::string>& FirstStartRecords() {
    // Built once and shared. The damaged-record tests use the same texts as the expected
    // replacements, so a changed default is edited here.
    static const std::map<std::string, std::string> records = {
        {"PlayerInfo",
         R"({"startTimes":0,"dailyStartTimes":0,"bestScoreEver":0,"coins":150,"mTrophyToScoreRank":0,)"
         R"("trophyList":{},"scoreRecords":[]})"},
        {"SudokuLevel",
         R"({"gameState":0,"score":0,"containerWeightList":null,"mapInfo":{"containerLocationsName":null,)"
         R"("mapData":null,"containerLocIds":[],"containersId":[],"extraContainerId":-1,"mapMatrix":)" +
             EmptyMatrix() + R"(},"hasRevived":false,"hasBreakingRecord":false,"gameMode":0})"},
        {"DailyLevelsRecord", R"({"levelIndexOffset":7,"dailyCompletedDic":{}})"},
        {"DailyTaskInfo", R"({"today":29,"sudokuFinishTimes":0,"finishDailyTask":false,"hasShown":false})"},
        {"GuidenceInfo", R"({"greenHands":true})"},
        {"PropInfo", R"({"rotate":5,"refresh":5})"},
        {"PlayerRank", R"({"rank":1,"rankIcon":"1x-img_trophy01"})"},
        {"PhaseRewardInfo", R"({"currentPhase":1,"scoreInTotal":0,"targetScore":0})"},
        {"PlayerScoreRecord",
         R"({"bestScoreToday":0,"bestScoreThisWeek":0,"bestScoreThisMonth":0,"bestScoreThisYear":0,)"
         R"("logicDate":"2026-12-29T00:00:00+00:00"})"},
        {"Prefs_MonthlyChallengeRecord", R"({"monthlyDic":{},"monthlyRewrd":0})"},
        {"Prefs_JigsawLevel",
         R"({"currentLevel":0,"recordScores":0,"LevelFileIdIndexList":[],"levelFinishedDate":{}})"},
    };
    return records;
}

// A player's records as the game writes them, valid on 2026-12-29 (nothing to refresh).
const std::map<std::string, std::string>& PlayedRecords() {
    // The values have to fit together, or start-up would rewrite them: a best score of 2600
    // belongs to trophy 3 (2500 to 3999), today is 29, and the logic date is the start day. In the
    // saved game, 17 lies in the save box, leaving 5 and 9 for slots 0 and 2.
    static const std::map<std::string, std::string> records = {
        {"PlayerInfo",
         R"({"startTimes":12,"dailyStartTimes":3,"bestScoreEver":2600,"coins":321,"mTrophyToScoreRank":3,)"
         R"("trophyList":{"4":[1,2]},"scoreRecords":[400,2600,90]})"},
        {"SudokuLevel",
         R"({"gameState":2,"score":130,"containerWeightList":null,"mapInfo":{"containerLocationsName":null,)"
         R"("mapData":null,"containerLocIds":[0,2],"containersId":[5,17,9],"extraContainerId":17,"mapMatrix":)" +
             EmptyMatrix() + R"(},"hasRevived":true,"hasBreakingRecord":false,"gameMode":0})"},
        {"DailyLevelsRecord",
         R"({"levelIndexOffset":13,"dailyCompletedDic":{"12":{"28":[{"modeId":1,"levelIndex":375,)"
         R"("finishTimes":2,"isGetReward":true}]}}})"},
        {"DailyTaskInfo", R"({"today":29,"sudokuFinishTimes":1,"finishDailyTask":false,"hasShown":false})"},
        {"GuidenceInfo", R"({"greenHands":false})"},
        {"PropInfo", R"({"rotate":2,"refresh":9})"},
        {"PlayerRank", R"({"rank":4,"rankIcon":"1x-img_trophy04"})"},
        {"PhaseRewardInfo", R"({"currentPhase":2,"scoreInTotal":2100,"targetScore":150})"},
        {"PlayerScoreRecord",
         R"({"bestScoreToday":90,"bestScoreThisWeek":400,"bestScoreThisMonth":2600,"bestScoreThisYear":2600,)"
         R"("logicDate":"2026-12-29T00:00:00+00:00"})"},
        {"Prefs_MonthlyChallengeRecord", R"({"monthlyDic":{"2026":[11]},"monthlyRewrd":0})"},
        {"Prefs_JigsawLevel",
         R"({"currentLevel":0,"recordScores":2100,"LevelFileIdIndexList":[],"levelFinishedDate":{}})"},
    };
    return records;
}

class PlayerRecords : public ProgressTest {
  protected:
    // Boots and stores but does not create the player, so a test can still replace single records
    // before InitPlayer reads them.
    void StorePlayed() {
        Boot();
        for (const auto& [key, text] : PlayedRecords()) Store(key, text);
    }
};

TEST_F(PlayerRecords, FirstStartWritesEveryRecordWithItsDefaults) {
    Boot();
    // Scripted before InitPlayer, because the daily offset is drawn while the missing record is
    // created.
    h().app().random().Script(7);
    PlayerManager& player = InitPlayer();

    for (const auto& [key, text] : FirstStartRecords()) EXPECT_EQ(Stored(key), text) << key;
    // The defaults must be saved during start-up and not wait for a later change.
    EXPECT_FALSE(prefs().HasUnsavedChanges());
    EXPECT_EQ(player.GetPlayerCoins(), 150);
    EXPECT_EQ(player.GetProp(PropType::rotate), 5);
    EXPECT_EQ(player.GetRewardPhase(), 1);
    EXPECT_TRUE(player.IsFirstPlay());
    EXPECT_EQ(player.GetLevelIndexOffset(), 7);
}

TEST_F(PlayerRecords, DailyOffsetIsDrawnFromZeroToTwenty) {
    Boot();
    h().app().random().Script(25);  // clamped into the range of the draw
    EXPECT_EQ(InitPlayer().GetLevelIndexOffset(), 20);
}

TEST_F(PlayerRecords, StoredRecordsAreLoadedAndLeftAsTheyWere) {
    StorePlayed();
    PlayerManager& player = InitPlayer();

    for (const auto& [key, text] : PlayedRecords()) EXPECT_EQ(Stored(key), text) << key;
    EXPECT_EQ(player.GetPlayerCoins(), 321);
    // Adds both start counters of the stored record: 12 classic games and 3 daily ones.
    EXPECT_EQ(player.GetTotalLevelPlayTimes(), 15);
    EXPECT_FALSE(player.IsFirstPlay());
    // The stored entry for month 12, day 28, mode 1 says two wins.
    EXPECT_EQ(player.GetDailyModeFinishTimes(12, 28, 1), 2);
    EXPECT_TRUE(player.IsRevivedInCurrentLevel());
    EXPECT_EQ(player.GetPlayerRankIcon(), "1x-img_trophy04");
}

TEST_F(PlayerRecords, ChangesSurviveARelaunch) {
    Boot();
    {
        PlayerManager& player = InitPlayer();
        // Starting from the defaults of 150 coins and 5 of each prop, these calls lead to 175
        // coins, 5 - 2 = 3 rotates and 5 + 4 = 9 refreshes after the relaunch.
        player.AddPlayerCoins(25);
        player.UseProp(PropType::rotate, 2);
        player.AddProp(PropType::refresh, 4);
        EXPECT_TRUE(player.SaveScore(420));
        player.AddSudokuLevelPlayTimes();
        player.CompleteDailyLevel(12, 29, DataConfig::Id_ScoreMode, 370);
        player.FinishGuidence();
        player.SetPlayerRank(3);
        player.AddUpTargetScore(50);
        EXPECT_TRUE(player.HasFinishedMonthlyChallenge(2026, 11));
        player.AddTrophy(2, 6);
        // Each change is expected to save itself, so nothing is left waiting before the relaunch.
        EXPECT_FALSE(prefs().HasUnsavedChanges());
    }
    Boot();
    // A new reference is taken after the second boot; the block above keeps the first one from
    // being used any longer.
    PlayerManager& player = InitPlayer();
    EXPECT_EQ(player.GetPlayerCoins(), 175);
    EXPECT_EQ(player.GetProp(PropType::rotate), 3);
    EXPECT_EQ(player.GetProp(PropType::refresh), 9);
    EXPECT_EQ(player.GetPlayerBestScore(), 420);
    EXPECT_EQ(player.GetPalyerRecord()->bestScoreToday, 420);
    EXPECT_EQ(player.GetSudokuLevelPlayTimes(), 1);
    EXPECT_EQ(player.GetDailyCompletedCount(12, 29), 1);
    EXPECT_FALSE(player.IsFirstPlay());
    EXPECT_EQ(player.GetPlayerRank(), 3);
    EXPECT_EQ(player.GetTargetScore(), 50);
    // The same question was answered with true in the first run. False now shows that the month
    // was recorded and reloaded.
    EXPECT_FALSE(player.HasFinishedMonthlyChallenge(2026, 11));
    EXPECT_EQ(player.GetTrophyList(2), std::vector<int>{6});
}

// ---- unreadable records ----

struct CorruptCase {
    const char* key;
    const char* text;
    // The reason as it stands in the log, with the path to the offending member, such as
    // dailyCompletedDic.3.5[0].modeId.
    const char* fault;
};

class CorruptRecord : public PlayerRecords, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptRecord, IsKeptAsideAndReplacedByItsDefaultTouchingNothingElse) {
    const CorruptCase& c = GetParam();
    StorePlayed();
    // Overwrites one record of the sound set, so that a change in any of the others can be blamed
    // on this one.
    Store(c.key, c.text);
    // Needed when the daily record is the damaged one: its default draws a new offset, and 7
    // matches the reference text.
    h().app().random().Script(7);
    InitPlayer();

    const std::string kept = std::string(c.key) + "_corrupt";
    EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error,
                                   "Record '" + std::string(c.key) + "' cannot be read (" + c.fault +
                                       "); its text is kept under '" + kept + "' and the default is used"));
    // The damaged text is kept unchanged under the second key, even when it is not JSON at all.
    EXPECT_EQ(Stored(kept), c.text);
    EXPECT_EQ(Stored(c.key), FirstStartRecords().at(c.key));
    for (const auto& [key, text] : PlayedRecords()) {
        // The damaged record was compared above with its default, so it is left out of the
        // comparison with the played set.
        if (key == c.key) continue;
        EXPECT_EQ(Stored(key), text) << key;
    }
}

// The cases run from broken JSON through wrong types to values out of range. 4294967296 is 2 to
// the power 32 and does not fit a 32-bit integer. A phase record without currentPhase reads as 0,
// which is below the lowest phase, so here a missing member makes the record damaged.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecords, CorruptRecord,
    ::testing::Values(
        CorruptCase{"PlayerInfo", R"({"coins":"lots"})", "coins: not an integer"},
        CorruptCase{"PlayerInfo", "[150]", "not an object"},
        CorruptCase{"PropInfo", R"({"rotate":5,)", "not JSON"},
        CorruptCase{"PhaseRewardInfo", R"({"currentPhase":4294967296})",
                    "currentPhase: integer out of range"},
        CorruptCase{"PlayerScoreRecord", R"({"logicDate":"yesterday"})", "logicDate: not a date"},
        CorruptCase{"GuidenceInfo", R"({"greenHands":1})", "greenHands: not true or false"},
        CorruptCase{"DailyLevelsRecord", R"({"dailyCompletedDic":{"3":{"5":[{"modeId":true}]}}})",
                    "dailyCompletedDic.3.5[0].modeId: not an integer"},
        CorruptCase{"Prefs_MonthlyChallengeRecord", R"({"monthlyDic":{"last year":[1]}})",
                    "monthlyDic: member name 'last year' is not an integer"},
        CorruptCase{"SudokuLevel", R"({"gameState":2,"mapInfo":{"containersId":[1,99]}})",
                    "mapInfo: containersId holds the unknown shape 99"},
        CorruptCase{"SudokuLevel", R"({"gameState":2,"mapInfo":{"mapMatrix":[[0,0],[1]]}})",
                    "mapInfo: mapMatrix does not hold 9 rows"},
        CorruptCase{"SudokuLevel", R"({"gameState":2,"mapInfo":null})", "mapInfo: not an object"},
        // Counts that no play can reach.
        CorruptCase{"PropInfo", R"({"rotate":-5,"refresh":5})", "rotate: -5 is below 0"},
        CorruptCase{"PropInfo", R"({"rotate":2,"refresh":-1})", "refresh: -1 is below 0"},
        CorruptCase{"PlayerInfo", R"({"bestScoreEver":2600,"coins":-1,"mTrophyToScoreRank":3})",
                    "coins: -1 is below 0"},
        CorruptCase{"PlayerInfo", R"({"coins":321,"mTrophyToScoreRank":-1})",
                    "mTrophyToScoreRank: -1 is no trophy (0 to 8)"},
        CorruptCase{"PlayerInfo", R"({"bestScoreEver":99999,"coins":321,"mTrophyToScoreRank":9})",
                    "mTrophyToScoreRank: 9 is no trophy (0 to 8)"},
        CorruptCase{"PhaseRewardInfo", R"({"currentPhase":0,"scoreInTotal":2100})",
                    "currentPhase: 0 is below 1"},
        CorruptCase{"PhaseRewardInfo", R"({"scoreInTotal":2100,"targetScore":150})",
                    "currentPhase: 0 is below 1"}),
    [](const auto& info) { return std::string(info.param.key) + "_" + std::to_string(info.index); });

TEST_F(PlayerRecords, CountsAtTheirBoundsAreKept) {
    // These are the outermost values still accepted: no props, no coins, trophy 8 and phase 1. The
    // best score of 12000 is the threshold of trophy 8, so the trophy check at start-up has
    // nothing to change.
    const std::map<std::string, std::string> atBounds = {
        {"PropInfo", R"({"rotate":0,"refresh":0})"},
        {"PlayerInfo",
         R"({"startTimes":12,"dailyStartTimes":3,"bestScoreEver":12000,"coins":0,"mTrophyToScoreRank":8,)"
         R"("trophyList":{},"scoreRecords":[]})"},
        {"PhaseRewardInfo", R"({"currentPhase":1,"scoreInTotal":0,"targetScore":0})"},
    };
    StorePlayed();
    for (const auto& [key, text] : atBounds) Store(key, text);
    PlayerManager& player = InitPlayer();

    for (const auto& [key, text] : atBounds) EXPECT_EQ(Stored(key), text) << key;
    EXPECT_FALSE(h().log().Contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_EQ(player.GetProp(PropType::rotate), 0);
    EXPECT_EQ(player.GetPlayerCoins(), 0);
    EXPECT_EQ(player.GetPlayerScoreRank(), 8);
    EXPECT_EQ(player.GetRewardPhase(), 1);
}

// ---- period bests ----

struct PeriodCase {
    const char* stored;  // logicDate of the stored record
    const char* start;   // the day the game starts
    // Expected bests after start-up. The stored ones are 10, 20, 30 and 40, so a 0 here means that
    // the period was reset.
    int today, week, month, year;
};

class PeriodBests : public PlayerRecords, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodBests, RefreshAtStartUp) {
    const PeriodCase& c = GetParam();
    // The harness starts on the day of the case, which is the day the stored logic date is
    // compared with.
    Boot(c.start);
    Store("PlayerScoreRecord",
          std::string(R"({"bestScoreToday":10,"bestScoreThisWeek":20,"bestScoreThisMonth":30,)") +
              R"("bestScoreThisYear":40,"logicDate":")" + c.stored + R"(T00:00:00+00:00"})");
    const ninefold::DataPlayerScoreRecord& record = *InitPlayer().GetPalyerRecord();

    EXPECT_EQ(record.bestScoreToday, c.today);
    EXPECT_EQ(record.bestScoreThisWeek, c.week);
    EXPECT_EQ(record.bestScoreThisMonth, c.month);
    EXPECT_EQ(record.bestScoreThisYear, c.year);
    // The logic date moves to the start day in each case, also when that lies before the stored
    // date.
    EXPECT_NE(Stored("PlayerScoreRecord").find(std::string(R"("logicDate":")") + c.start + "T00:00:00+00:00"),
              std::string::npos);
}

// Weeks begin on Sunday. From Saturday the 26th to Sunday the 27th the weekly best is reset, but
// from that Sunday to Monday it stays. Month and year are compared together, so December 2025 to
// December 2026 resets the month too. With the clock set back a day, just the daily best is lost.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecords, PeriodBests,
    ::testing::Values(PeriodCase{"2026-12-29", "2026-12-29", 10, 20, 30, 40},  // same day
                      PeriodCase{"2026-12-29", "2026-12-30", 0, 20, 30, 40},   // Tuesday to Wednesday
                      PeriodCase{"2026-12-26", "2026-12-27", 0, 0, 30, 40},    // Saturday to Sunday
                      PeriodCase{"2026-12-27", "2026-12-28", 0, 20, 30, 40},   // Sunday to Monday: same week
                      PeriodCase{"2026-12-21", "2026-12-29", 0, 0, 30, 40},    // a Sunday in between
                      PeriodCase{"2026-11-30", "2026-12-01", 0, 20, 0, 40},    // new month, same week
                      PeriodCase{"2026-12-31", "2027-01-01", 0, 20, 0, 0},     // new year, same week
                      PeriodCase{"2025-12-29", "2026-12-29", 0, 0, 0, 0},      // same month a year on
                      PeriodCase{"2026-12-30", "2026-12-29", 0, 20, 30, 40}),  // clock set back
    [](const auto& info) {
        std::string name = std::string("From") + info.param.stored + "To" + info.param.start;
        // GoogleTest allows letters, digits and underscores in parameter names, so the hyphens of
        // the dates must go. The first case becomes From20261229To20261229.
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

TEST_F(PlayerRecords, SaveScoreRaisesEveryPeriodBestAndReportsANewAllTimeBest) {
    PlayerManager& player = InitPlayer();
    EXPECT_TRUE(player.SaveScore(300));
    EXPECT_FALSE(player.SaveScore(200));
    // Equalling the best is not a new record; the score has to be higher.
    EXPECT_FALSE(player.SaveScore(300));
    EXPECT_EQ(player.GetPlayerBestScore(), 300);
    // The lower score of 200 must not have pulled any period best down from 300.
    EXPECT_EQ(
        Stored("PlayerScoreRecord"),
        R"({"bestScoreToday":300,"bestScoreThisWeek":300,"bestScoreThisMonth":300,"bestScoreThisYear":300,)"
        R"("logicDate":"2026-12-29T00:00:00+00:00"})");
}

// ---- player info ----

TEST_F(PlayerRecords, CoinsAndPropsNeverGoBelowZero) {
    PlayerManager& player = InitPlayer();
    // Spending 200 of the 150 starting coins ends at 0, not at -50.
    player.UsePlayerCoins(200);
    EXPECT_EQ(player.GetPlayerCoins(), 0);
    player.SetProp(PropType::rotate, -3);
    EXPECT_EQ(Stored("PropInfo"), R"({"rotate":0,"refresh":5})");
    // Using 9 of the 5 refreshes is clamped in the same way, so callers who care have to ask
    // CanUseProp first.
    player.UseProp(PropType::refresh, 9);
    EXPECT_EQ(player.GetProp(PropType::refresh), 0);
    EXPECT_FALSE(player.CanUseProp(PropType::refresh, 1));
    // Asking for none is allowed even with an empty stock.
    EXPECT_TRUE(player.CanUseProp(PropType::refresh, 0));
    // The save box has no count in the prop record, so setting it has no effect and it reads as 0.
    player.SetProp(PropType::saveBox, 4);
    EXPECT_EQ(player.GetProp(PropType::saveBox), 0);
}

// (A negative stored balance makes the record damaged: see the table of unreadable records.)
TEST_F(PlayerRecords, MembersMissingFromTheTextKeepTheirPlainValues) {
    Boot();
    // Members absent from a stored record are no damage in this case. They do not get the values
    // of a new player either: the lists become null, not empty.
    Store("PlayerInfo", R"({"coins":40})");
    PlayerManager& player = InitPlayer();
    EXPECT_EQ(player.GetPlayerCoins(), 40);
    EXPECT_EQ(player.GetPlayerBestScore(), 0);
    // Null lists, which the player records create on use.
    EXPECT_NE(Stored("PlayerInfo").find(R"("trophyList":null,"scoreRecords":null)"), std::string::npos);
    // With the score list null, the average must come out as 0 without a division by zero.
    EXPECT_EQ(player.GetAvgScore(), 0);
    EXPECT_FALSE(player.HasTenRecords());
}

TEST_F(PlayerRecords, CountsNearTheLimitsDoNotOverflow) {
    Boot();
    Store("PlayerInfo", R"({"coins":2147483600})");
    PlayerManager& player = InitPlayer();
    // 2147483600 + 1000 would pass the largest 32-bit integer, 2147483647, so the sum stops there.
    player.AddPlayerCoins(1000);
    EXPECT_EQ(player.GetPlayerCoins(), 2147483647);
    // The smallest int, written this way because 2147483648 does not fit an int before the minus
    // is applied. Its negation does not fit either, so subtracting it has to be clamped as well.
    player.UsePlayerCoins(-2147483647 - 1);
    EXPECT_EQ(player.GetPlayerCoins(), 2147483647);
}

TEST_F(PlayerRecords, TenResultsKeepTheNewOneAndTheBestNineBefore) {
    PlayerManager& player = InitPlayer();
    // Fills the list with ten scores from 100 down to 10; they add up to 550, which gives the
    // average of 55.
    for (int score = 100; score >= 10; score -= 10) player.AddScoreRecord(score);
    EXPECT_TRUE(player.HasTenRecords());
    EXPECT_EQ(player.GetAvgScore(), 55);
    // The eleventh score pushes out the lowest of the ten, 10. The other nine are sorted upwards
    // and 5 is appended, although it is lower than the score dropped, so the latest result is
    // always last.
    player.AddScoreRecord(5);
    EXPECT_EQ(*player.playerInfo->scoreRecords, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 100, 5}));
    // The sum is 545, and integer division gives 54.
    EXPECT_EQ(player.GetAvgScore(), (20 + 30 + 40 + 50 + 60 + 70 + 80 + 90 + 100 + 5) / 10);
    EXPECT_NE(Stored("PlayerInfo").find(R"("scoreRecords":[20,30,40,50,60,70,80,90,100,5])"),
              std::string::npos);
}

TEST_F(PlayerRecords, TrophyReachedIsCheckedAtStartUp) {
    Boot();
    // The stored trophy lags behind the best score. 2600 lies between the thresholds 2500 and
    // 4000, at positions 3 and 4 of the score list, so start-up raises the trophy to 3 and saves
    // it.
    Store("PlayerInfo", R"({"bestScoreEver":2600,"mTrophyToScoreRank":0})");
    PlayerManager& player = InitPlayer();
    EXPECT_EQ(player.GetPlayerScoreRank(), 3);
    EXPECT_NE(Stored("PlayerInfo").find(R"("mTrophyToScoreRank":3)"), std::string::npos);
    // Sprite numbers are one higher than the trophy index: 3 gives 004 and 0 gives 001. Without an
    // argument the player's own trophy is used.
    EXPECT_EQ(player.GetRankTrophyName(), "1x-trophy_004");
    EXPECT_EQ(player.GetRankTrophyName(0), "1x-trophy_001");
    EXPECT_EQ(player.GetRankScoreList(),
              (std::vector<int>{0, 500, 1000, 2500, 4000, 6000, 8000, 10000, 12000}));
}

TEST_F(PlayerRecords, TrophyIdsAreKeptForOneKeyAtATime) {
    PlayerManager& player = InitPlayer();
    player.AddTrophy(3, 1);
    player.AddTrophy(3, 2);
    EXPECT_EQ(player.GetTrophyList(3), (std::vector<int>{1, 2}));
    // This lookup changes the record. Asking for key 4 discards the ids kept for key 3 and stores
    // an empty list for 4, as the stored text below shows, so the list for 3 has to be read first.
    EXPECT_TRUE(player.GetTrophyList(4).empty());
    EXPECT_NE(Stored("PlayerInfo").find(R"("trophyList":{"4":[]})"), std::string::npos);
}

// ---- the saved classic game ----

TEST_F(PlayerRecords, SavedGameIsStoredAndReadBackAsAFreshCopy) {
    PlayerManager& player = InitPlayer();
    // A default map already has its nine by nine grid of zeros, so cells can be set directly.
    DataMapInfo map;
    map.mapMatrix[8][0] = 1;
    map.mapMatrix[4][4] = 3;
    map.containersId = {12, 40};
    map.containerLocIds = {1};
    // With 40 in the save box, 12 is the one tray piece, matching the single slot 1.
    map.extraContainerId = 40;
    player.SaveSudokuLevelProgress(GameState::playing, 230, map);
    // Marks the game saved just before; the flag comes back with the loaded copy.
    player.BrokeNewRecord();

    std::optional<ninefold::DataLevelSudokuInfo> saved = player.LoadHistroySudokuLevel();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gameState, GameState::playing);
    EXPECT_EQ(saved->score, 230);
    EXPECT_EQ(saved->mapInfo.mapMatrix[4][4], 3);
    EXPECT_EQ(saved->mapInfo.TrayShapeIds(), std::vector<int>{12});
    EXPECT_TRUE(saved->hasBreakingRecord);
    EXPECT_TRUE(player.IsBreakedRecord());
    EXPECT_NE(
        Stored("SudokuLevel").find(R"("containerLocIds":[1],"containersId":[12,40],"extraContainerId":40,)"),
        std::string::npos);

    // Starting a new game resets the whole record, the record-breaking flag included, to what a
    // first start writes.
    player.NewSudokuLevel();
    EXPECT_EQ(Stored("SudokuLevel"), FirstStartRecords().at("SudokuLevel"));
    EXPECT_FALSE(player.IsBreakedRecord());
}

TEST_F(PlayerRecords, AResumedGameIsNeverLoweredToStart) {
    PlayerManager& player = InitPlayer();
    player.SaveSudokuLevelProgress(GameState::playing, 40, {});
    // A request to go back from playing to start is ignored, while moving on to complete is
    // accepted.
    player.SaveSudokuLevelProgress(GameState::start, 40, {});
    EXPECT_EQ(player.LoadHistroySudokuLevel()->gameState, GameState::playing);
    player.SaveSudokuLevelProgress(GameState::complete, 40, {});
    EXPECT_EQ(player.LoadHistroySudokuLevel()->gameState, GameState::complete);

    // After the reset the state is none, and from there start is allowed again.
    player.NewSudokuLevel();
    player.SaveSudokuLevelProgress(GameState::start, 0, {});
    EXPECT_EQ(player.LoadHistroySudokuLevel()->gameState, GameState::start);
}

TEST_F(PlayerRecords, ASavedGameThatDoesNotFitTheBoardIsRefused) {
    PlayerManager& player = InitPlayer();
    // A slot the classic board does not have: refused as soon as it is read, so that
    // nothing offers to resume it.
    DataMapInfo map;
    map.containersId = {3, 4, 5};
    map.containerLocIds = {0, 1, 5};
    // Saving does not check the map against the board. The refusal comes when the record is
    // loaded.
    player.SaveSudokuLevelProgress(GameState::playing, 90, map);
    // Taken before loading, because the load replaces the record with its default.
    std::string text = Stored("SudokuLevel");
    EXPECT_FALSE(player.LoadHistroySudokuLevel());
    EXPECT_EQ(Stored("SudokuLevel_corrupt"), text);
    EXPECT_TRUE(h().log().Contains(
        engine::LogLevel::Error,
        "Record 'SudokuLevel' cannot be read (mapInfo: containerLocIds holds the slot 5, which the board "
        "does "
        "not have); its text is kept under 'SudokuLevel_corrupt' and the default is used"));

    // Sound for the classic board but not for the board it is resumed on.
    map.containerLocIds = {0, 1, 2};
    player.SaveSudokuLevelProgress(GameState::playing, 90, map);
    text = Stored("SudokuLevel");
    // Slots 0 to 2 fit the classic board, so this load succeeds. Slot 2 is off a board with two
    // slots, and that shows when the caller passes its own slot names.
    const std::string fault = player.LoadHistroySudokuLevel()->FindFault({"Loc0", "Loc1"});
    EXPECT_EQ(fault, "mapInfo: containerLocIds holds the slot 2, which the board does not have");
    // Lets the caller reject a game that loaded well but does not fit its board, with the same
    // outcome as a damaged record.
    player.RefuseSudokuLevel(fault);

    // The text kept aside is now the second one; a later refusal replaces what an earlier one
    // stored under that key.
    EXPECT_EQ(Stored("SudokuLevel_corrupt"), text);
    EXPECT_EQ(player.LoadHistroySudokuLevel()->gameState, GameState::none);
    EXPECT_TRUE(
        h().log().Contains(engine::LogLevel::Error,
                           "Record 'SudokuLevel' cannot be read (" + fault +
                               "); its text is kept under 'SudokuLevel_corrupt' and the default is used"));
}

TEST_F(PlayerRecords, RevivedIsStoredWithTheGame) {
    PlayerManager& player = InitPlayer();
    EXPECT_FALSE(player.IsRevivedInCurrentLevel());
    // Despite its name, this call sets the flag; IsRevivedInCurrentLevel is the one that asks.
    player.HasRevived();
    EXPECT_TRUE(player.IsRevivedInCurrentLevel());
    EXPECT_TRUE(player.LoadHistroySudokuLevel()->hasRevived);
}

// ---- rewards credited ----

TEST_F(PlayerRecords, RewardsCreditCoinsUpToTheCoinCodeAndTheTwoProps) {
    PlayerManager& player = InitPlayer();
    // The codes 9998 and 10000 both pay coins, so 150 + 5 + 10 = 165. 10101 adds 2 to rotate and
    // 10102 adds 3 to refresh. 10010 and 10100 lie above the coin code and match neither prop, so
    // their amounts are not credited.
    player.AddRewards({{9998, 5}, {10000, 10}, {10101, 2}, {10102, 3}, {10010, 7}, {10100, 7}});
    EXPECT_EQ(player.GetPlayerCoins(), 165);
    EXPECT_EQ(player.GetProp(PropType::rotate), 7);
    EXPECT_EQ(player.GetProp(PropType::refresh), 8);
    EXPECT_EQ(Stored("PropInfo"), R"({"rotate":7,"refresh":8})");
}

TEST_F(PlayerRecords, RunningTotalGrowsOnlyBelowTheLastPhase) {
    PlayerManager& player = InitPlayer();
    // The second argument is the last phase. In phase 1 of 5 the 120 points count; once phase 5 is
    // reached, the 80 points are ignored.
    player.AddUpTotoalScore(120, 5);
    player.SetRewardPhase(5);
    player.AddUpTotoalScore(80, 5);
    EXPECT_EQ(player.GetRewardScoreInToal(), 120);
    player.AddUpTargetScore(30);
    // Taking 100 from a target score of 30 stops at 0.
    player.MinusTargetScore(100);
    EXPECT_EQ(player.GetTargetScore(), 0);
    EXPECT_EQ(Stored("PhaseRewardInfo"), R"({"currentPhase":5,"scoreInTotal":120,"targetScore":0})");
}

// ---- daily challenges ----

TEST_F(PlayerRecords, DailyWinsAreCountedPerDayAndMode) {
    PlayerManager& player = InitPlayer();
    player.CompleteDailyLevel(3, 5, DataConfig::Id_ScoreMode, 70);
    // A second win in the same mode on the same day raises the win count to 2 but keeps the level
    // index of the first win, 70, although the log names 71.
    player.CompleteDailyLevel(3, 5, DataConfig::Id_ScoreMode, 71);
    EXPECT_TRUE(h().log().Contains("Completed 3-5DailyChallenge, mode:1 levelIndex:71 finfishTimes:2"));
    EXPECT_EQ(player.GetDailyModeFinishTimes(3, 5, DataConfig::Id_ScoreMode), 2);
    EXPECT_EQ(player.GetDailyModeInfo(3, 5, DataConfig::Id_ScoreMode)->levelIndex, 70);
    // Counts modes won on that day, not wins, so two wins in one mode make 1.
    EXPECT_EQ(player.GetDailyCompletedCount(3, 5), 1);
    player.CompleteDailyLevel(3, 5, DataConfig::Id_CollectMode, 70);
    player.CompleteDailyLevel(3, 9, DataConfig::Id_ClearMode, 74);
    EXPECT_EQ(player.GetDailyCompletedCount(3, 5), 2);
    // The day is an upper limit. Up to the 31st there are two modes on the 5th and one on the 9th;
    // up to the 8th just the two on the 5th.
    EXPECT_EQ(player.GetMonthlyCompletedCount(3, 31), 3);
    EXPECT_EQ(player.GetMonthlyCompletedCount(3, 8), 2);
    EXPECT_EQ(player.GetDailyCompletedCount(4, 5), 0);
    EXPECT_FALSE(
        PlayerManager::IsDailyModeIdGetReward(player.GetDailyModeInfo(3, 9, DataConfig::Id_ClearMode)));
    // The reward flag is set on an entry that a win has already created, one day and one mode at a
    // time.
    player.GotRewardedInDailyLevel(3, 9, DataConfig::Id_ClearMode);
    EXPECT_TRUE(
        PlayerManager::IsDailyModeIdGetReward(player.GetDailyModeInfo(3, 9, DataConfig::Id_ClearMode)));
    // The text is compared from the completed days onwards, because the offset before them is a
    // random draw that this test does not script.
    EXPECT_EQ(
        Stored("DailyLevelsRecord").substr(Stored("DailyLevelsRecord").find("\"dailyCompletedDic\"")),
        R"("dailyCompletedDic":{"3":{"5":[{"modeId":1,"levelIndex":70,"finishTimes":2,"isGetReward":false},)"
        R"({"modeId":2,"levelIndex":70,"finishTimes":1,"isGetReward":false}],"9":[{"modeId":3,"levelIndex":74,)"
        R"("finishTimes":1,"isGetReward":true}]}}})");
}

TEST_F(PlayerRecords, AMonthsCrownIsAwardedOnce) {
    PlayerManager& player = InitPlayer();
    // The question also records the month, so the first call answers true and a repeat answers
    // false. Call it just once, where the crown is awarded.
    EXPECT_TRUE(player.HasFinishedMonthlyChallenge(2026, 12));
    EXPECT_FALSE(player.HasFinishedMonthlyChallenge(2026, 12));
    // Months are kept per year, so December 2027 is separate from December 2026.
    EXPECT_TRUE(player.HasFinishedMonthlyChallenge(2027, 12));
    EXPECT_EQ(Stored("Prefs_MonthlyChallengeRecord"),
              R"({"monthlyDic":{"2026":[12],"2027":[12]},"monthlyRewrd":0})");
}

// ---- the daily task ----

struct DailyTaskCase {
    const char* name;
    const char* stored;
    const char* expected;
};

class DailyTaskAtStartUp : public PlayerRecords, public ::testing::WithParamInterface<DailyTaskCase> {};

TEST_P(DailyTaskAtStartUp, IsKeptOnlyForTheSameDayOfTheMonth) {
    Boot();
    // Has to be stored before the player is created, as the day is checked during start-up.
    Store("DailyTaskInfo", GetParam().stored);
    InitPlayer();
    EXPECT_EQ(Stored("DailyTaskInfo"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerRecords, DailyTaskAtStartUp,
    ::testing::Values(
        // From the day before: replaced.
        DailyTaskCase{"DayBefore",
                      R"({"today":28,"sudokuFinishTimes":3,"finishDailyTask":true,"hasShown":true})",
                      R"({"today":29,"sudokuFinishTimes":0,"finishDailyTask":false,"hasShown":false})"},
        // The 29th of another month reads as today; the reminder may come again.
        DailyTaskCase{"SameDayOfAnotherMonth",
                      R"({"today":29,"sudokuFinishTimes":3,"finishDailyTask":false,"hasShown":true})",
                      R"({"today":29,"sudokuFinishTimes":3,"finishDailyTask":false,"hasShown":false})"},
        // Today's challenge won: no more reminders today.
        DailyTaskCase{"TodaysChallengeWon",
                      R"({"today":29,"sudokuFinishTimes":3,"finishDailyTask":true,"hasShown":true})",
                      R"({"today":29,"sudokuFinishTimes":3,"finishDailyTask":true,"hasShown":true})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerRecords, TheReminderComesOnceARunAfterTwoGames) {
    // Takes the player as an argument because each of the three runs below has its own.
    auto playGames = [](PlayerManager& player, int games) {
        for (int i = 0; i < games; ++i) player.AddUpDailyFinishTimes();
    };
    {
        PlayerManager& player = InitPlayer();
        playGames(player, 1);
        EXPECT_FALSE(player.CanTipDailyTask());
        playGames(player, 1);
        EXPECT_TRUE(player.CanTipDailyTask());
        // Marks the reminder as shown, which silences it for the rest of this run, whatever the
        // number of further games.
        player.SetTipDailyTaskHasShow(true);
        playGames(player, 2);
        EXPECT_FALSE(player.CanTipDailyTask());
    }
    Boot();
    {
        PlayerManager& player = InitPlayer();
        // No game has been played in this run. The two games finished after the last reminder were
        // saved, and start-up cleared the shown flag, so the reminder is due at once.
        EXPECT_TRUE(player.CanTipDailyTask());
        player.SetTipDailyTaskHasShow(true);
        // Showing the reminder also sets the count of games back to 0, so two more are needed
        // before the next one.
        EXPECT_EQ(Stored("DailyTaskInfo"),
                  R"({"today":29,"sudokuFinishTimes":0,"finishDailyTask":false,"hasShown":true})");
    }
    Boot();
    {
        PlayerManager& player = InitPlayer();
        // Finishing the task outranks the count: two further games bring no reminder.
        player.FinishDailyTask();
        playGames(player, 2);
        EXPECT_TRUE(player.IsDailyTaskFinished());
        EXPECT_FALSE(player.CanTipDailyTask());
    }
}

TEST_F(PlayerRecords, FirstPlayUntilTheGuideIsClosedOrAGameStarted) {
    {
        PlayerManager& player = InitPlayer();
        EXPECT_TRUE(player.IsFirstPlay());
        // Starting a daily game is enough to end the first play, even with the guide still open.
        player.AddDailyLevelPlayTimes();
        EXPECT_FALSE(player.IsFirstPlay());
    }
    Boot();
    // Puts the start counters back to zero, so that closing the guide is the one thing that can
    // end the first play in this half.
    Store("PlayerInfo", FirstStartRecords().at("PlayerInfo"));
    PlayerManager& player = InitPlayer();
    EXPECT_TRUE(player.IsFirstPlay());
    player.FinishGuidence();
    EXPECT_FALSE(player.IsFirstPlay());
    EXPECT_EQ(Stored("GuidenceInfo"), R"({"greenHands":false})");
}

}  // namespace
