/*
 * Checks what a player is paid for playing: gifts for points, daily wins, trophies and medal
 * thresholds, and how the table of phases is read. Points go into the player record's target
 * score; the reward manager compares it with the target of the phase in force, and a gift takes
 * that target off and adds a prop. A separate running total decides when the next phase begins.
 * Both managers are reached through Instance(), and the player records are started first, since
 * the reward manager takes its phase from them. The last group builds its own application to
 * supply a table file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "progress/PlayerManager.h"
#include "progress/ProgressFixture.h"
#include "progress/RewardManager.h"
#include "runtime/DataConfig.h"

using ninefold::DataConfig;
using ninefold::DataReward;
using ninefold::PhaseRewardConfig;
using ninefold::PlayerManager;
using ninefold::PropType;
using ninefold::RewardManager;
using ninefold::RewardType;
using progress_test::ProgressTest;

namespace {

// Leaving out the rewards gives one prop; passing {} gives a phase with no rewards, which is a
// case of its own below.
PhaseRewardConfig Phase(int score, int target, std::map<std::string, int> rewards = {{"prop", 1}}) {
    PhaseRewardConfig config;
    config.score = score;
    config.target = target;
    config.rewards = std::move(rewards);
    return config;
}

class Rewards : public ProgressTest {
  protected:
    // The player records and the reward manager as the start-up makes them, with the
    // shipped phase table.
    RewardManager& Start() {
        InitPlayer();
        RewardManager* rewards = RewardManager::Instance();
        EXPECT_NE(rewards, nullptr);
        rewards->Init();
        return *rewards;
    }
    // As Start, then these phases in place of the shipped table.
    RewardManager& StartWith(const std::vector<PhaseRewardConfig>& phases) {
        // Start comes first because its Init loads the shipped table, which SetPhases then
        // replaces. Phases are numbered from 1 by their place in the list.
        RewardManager& rewards = Start();
        rewards.SetPhases(phases);
        return rewards;
    }
    PlayerManager& player() { return *PlayerManager::Instance(); }
    // Both kinds together, so a test can count gifts without knowing which kind was drawn.
    int Props() { return player().GetProp(PropType::rotate) + player().GetProp(PropType::refresh); }
};

TEST_F(Rewards, TheShippedTablePaysOftenEarlyAndRarerLater) {
    RewardManager& rewards = Start();
    ASSERT_GE(rewards.rewardConfig.size(), 2u);
    EXPECT_EQ(rewards.rewardConfig.at(1).score, 0);
    // A first game (some hundreds of points) pays a gift.
    EXPECT_LE(rewards.rewardConfig.at(1).target, 300);
    double previousPointsPerProp = 0;
    // Phase 1 begins at score 0, so the strict comparison below needs a start value under that.
    int previousScore = -1;
    for (const auto& [phase, config] : rewards.rewardConfig) {
        ASSERT_GT(config.target, 0) << phase;
        ASSERT_GT(config.rewards.count("prop"), 0u) << phase;
        // Props get dearer from phase to phase. A target of 300 for 1 prop is 300 points each; 600
        // for 3 would be 200 each and fail, though the target is higher. The cast keeps fractions
        // in the comparison.
        const double pointsPerProp = static_cast<double>(config.target) / config.rewards.at("prop");
        EXPECT_GT(pointsPerProp, previousPointsPerProp) << phase;
        EXPECT_GT(config.score, previousScore) << phase;
        previousPointsPerProp = pointsPerProp;
        previousScore = config.score;
    }
    // The running total stops growing in the last phase the classic game counts.
    EXPECT_LE(rewards.rewardConfig.size(), static_cast<size_t>(RewardManager::kMaxPhase));
    EXPECT_TRUE(h().log().Contains(engine::LogLevel::Info, "CurrentRewardPhase: 1"));
}

// 700 points against a target of 300 pay twice: 700 - 300 = 400, then 400 - 300 = 100. The 100
// left is below the target and stays for the next gift.
TEST_F(Rewards, GiftsArePaidEachTimeTheTargetIsReachedAndTheRestCarriesOver) {
    RewardManager& rewards = StartWith({Phase(0, 300), Phase(5000, 600)});
    player().AddUpTargetScore(700);
    const int before = Props();
    h().app().random().Script({2, 8});  // refresh, then rotate

    ASSERT_TRUE(rewards.CanGetReward(player().GetTargetScore()));
    std::optional<DataReward> first = rewards.GetPhaseReward();
    // The score is read afresh before each question, because GetPhaseReward has taken 300 off it
    // in between.
    ASSERT_TRUE(rewards.CanGetReward(player().GetTargetScore()));
    std::optional<DataReward> second = rewards.GetPhaseReward();
    EXPECT_FALSE(rewards.CanGetReward(player().GetTargetScore()));

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->type, RewardType::Prop_Refresh);
    EXPECT_EQ(second->type, RewardType::Prop_Rotate);
    EXPECT_EQ(second->icon(), "icon_rotation");
    EXPECT_EQ(Props(), before + 2);
    EXPECT_EQ(player().GetTargetScore(), 100);
    EXPECT_FLOAT_EQ(rewards.GetProgress(player().GetTargetScore()), 1.0f / 3.0f);
    // Progress stops at 1, even with three times the target.
    EXPECT_FLOAT_EQ(rewards.GetProgress(900), 1.0f);
    // AddUpTargetScore leaves the running total alone: scoreInTotal is still 0, so these points
    // don't bring the next phase nearer.
    EXPECT_EQ(Stored("PhaseRewardInfo"), R"({"currentPhase":1,"scoreInTotal":0,"targetScore":100})");
}

// The total is passed in, so the player's own running total plays no part here. 1499 is one short
// of phase 2; 6000 is past both 1500 and 5000, yet it takes two calls to get to phase 3.
TEST_F(Rewards, APhaseBeginsWhenTheRunningTotalReachesItsScore) {
    RewardManager& rewards = StartWith({Phase(0, 300), Phase(1500, 600), Phase(5000, 900)});
    EXPECT_FALSE(rewards.CheckReachNextPhase(1499));
    EXPECT_EQ(rewards.GetCurrentPhase(), 1);
    // One phase per call, even when the total would pay for two.
    EXPECT_TRUE(rewards.CheckReachNextPhase(6000));
    EXPECT_EQ(rewards.GetCurrentPhase(), 2);
    // The stored phase stays one behind the phase in force until the next start-up.
    EXPECT_EQ(player().GetRewardPhase(), 1);
    EXPECT_TRUE(rewards.CheckReachNextPhase(6000));
    // There is no fourth phase, so even a million stays in phase 3.
    EXPECT_FALSE(rewards.CheckReachNextPhase(1000000));
    EXPECT_EQ(rewards.GetCurrentPhase(), 3);
    // The last phase repeats its gifts.
    player().AddUpTargetScore(900);
    // Exactly 900 of 900 is enough: an equal score meets the target.
    EXPECT_TRUE(rewards.CanGetReward(player().GetTargetScore()));
}

TEST_F(Rewards, StartUpBringsThePhaseInForceUpFromTheRunningTotal) {
    Boot();
    // Written after Boot, which makes the store, and before Start, which reads the records. The
    // stored phase is 1 in both runs; the running total alone, 1500 against 1499, makes the
    // difference, so the shipped phase 2 begins at 1500.
    Store("PhaseRewardInfo", R"({"currentPhase":1,"scoreInTotal":1500,"targetScore":0})");
    RewardManager& rewards = Start();
    EXPECT_EQ(rewards.GetCurrentPhase(), 2);
    EXPECT_TRUE(h().log().Contains(engine::LogLevel::Info, "CurrentRewardPhase: 2"));
    Store("PhaseRewardInfo", R"({"currentPhase":1,"scoreInTotal":1499,"targetScore":0})");
    Boot();
    EXPECT_EQ(Start().GetCurrentPhase(), 1);
}

struct UnpaidCase {
    const char* name;
    std::vector<PhaseRewardConfig> phases;
    // Put straight into the reward manager as the phase in force, not into the stored record.
    int storedPhase;
    const char* error;
};

class UnpaidPhase : public Rewards, public ::testing::WithParamInterface<UnpaidCase> {};

TEST_P(UnpaidPhase, PaysNothingAndSaysSoOnce) {
    const UnpaidCase& c = GetParam();
    RewardManager& rewards = StartWith(c.phases);
    // Set after StartWith, since Init works out a phase of its own.
    rewards.currentRewardPhase = c.storedPhase;
    // Far above the targets used here, so a refusal can't come from too few points.
    player().AddUpTargetScore(10000);
    const int props = Props();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(rewards.CanGetReward(player().GetTargetScore()));
        EXPECT_EQ(rewards.GetProgress(player().GetTargetScore()), 0.0f);
    }
    EXPECT_FALSE(rewards.GetPhaseReward());
    EXPECT_EQ(Props(), props);
    EXPECT_EQ(player().GetTargetScore(), 10000);
    // Ten questions and one request for payment leave a single log entry, so asking in each frame
    // doesn't fill the log.
    EXPECT_EQ(h().log().Count(c.error), 1u);
}

// A target of 0 would be met by any score and leave progress with nothing to divide by, so it has
// a case of its own. A reward of coins alone counts as having no prop count.
INSTANTIATE_TEST_SUITE_P(
    Rewards, UnpaidPhase,
    ::testing::Values(
        UnpaidCase{"NoTable", {}, 1, "PhaseRewardConfig holds no phases; no phase rewards are paid"},
        UnpaidCase{"PastTheTable",
                   {Phase(0, 300)},
                   2,
                   "PhaseRewardConfig phase 2 does not exist; no phase rewards are paid"},
        UnpaidCase{"NoPhaseZero",
                   {Phase(0, 300)},
                   0,
                   "PhaseRewardConfig phase 0 does not exist; no phase rewards are paid"},
        UnpaidCase{
            "TargetZero", {Phase(0, 0)}, 1, "PhaseRewardConfig phase 1 has no target; no gifts are paid"},
        UnpaidCase{"EmptyRewards", {Phase(0, 300, {})}, 1, "config.rewards.Count=0,error"},
        UnpaidCase{"NoPropCount",
                   {Phase(0, 300, {{"coin", 5}})},
                   1,
                   "PhaseRewardConfig phase 1 has no prop count; no gifts are paid"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DailyCase {
    int modeId, finishTimes, type, count;
};

class DailyPayment : public Rewards, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyPayment, DependsOnTheModeForTheFirstWinOfADay) {
    const DailyCase& c = GetParam();
    RewardManager& rewards = Start();
    std::optional<DataReward> reward = rewards.GetDailyLevelReward(c.modeId, c.finishTimes);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->type, c.type);
    EXPECT_EQ(reward->count, c.count);
    // A new player has 150 coins and 10 props, and the payment goes to one side: a first win in
    // score mode leaves 160 coins and 10 props, one in collect mode 150 and 11.
    const int coins = c.type == RewardType::Coin ? 150 + c.count : 150;
    EXPECT_EQ(player().GetPlayerCoins(), coins);
    EXPECT_EQ(Props(), c.type == RewardType::Coin ? 10 : 10 + c.count);
}

// For a first win the mode picks the kind of reward; the second and third wins tried here give 5
// coins.
INSTANTIATE_TEST_SUITE_P(
    Rewards, DailyPayment,
    ::testing::Values(DailyCase{DataConfig::Id_ScoreMode, 1, RewardType::Coin, 10},
                      DailyCase{DataConfig::Id_CollectMode, 1, RewardType::Prop_Rotate, 1},
                      DailyCase{DataConfig::Id_ClearMode, 1, RewardType::Prop_Refresh, 1},
                      DailyCase{DataConfig::Id_CollectMode, 2, RewardType::Coin, 5},
                      DailyCase{DataConfig::Id_ObstacleMode, 3, RewardType::Coin, 5}),
    [](const auto& info) {
        // The mode alone wouldn't do as a name: collect mode is tried with win 1 and win 2, and
        // test names must be unique.
        return "Mode" + std::to_string(info.param.modeId) + "Win" + std::to_string(info.param.finishTimes);
    });

TEST_F(Rewards, NoDailyPaymentForOtherModes) {
    RewardManager& rewards = Start();
    // Obstacle mode pays nothing for a first win, though a third win in it pays 5 coins above.
    EXPECT_FALSE(rewards.GetDailyLevelReward(DataConfig::Id_ObstacleMode, 1));
    EXPECT_FALSE(rewards.GetDailyLevelReward(DataConfig::Id_SudokuMode, 0));
    EXPECT_EQ(player().GetPlayerCoins(), 150);
}

TEST_F(Rewards, OnlyTheHighestNewlyReachedTrophyIsWon) {
    RewardManager& rewards = Start();
    player().SetPlayerScoreRank(1);
    player().SaveScore(2600);
    // From rank 1 the result goes straight to 3, and 2 isn't reported. The call also stores the
    // new rank, so asking again with the same best score gives -1, nothing new.
    EXPECT_EQ(rewards.BreakRecordWinNewTrophy(), 3);
    EXPECT_NE(Stored("PlayerInfo").find(R"("mTrophyToScoreRank":3)"), std::string::npos);
    EXPECT_EQ(rewards.BreakRecordWinNewTrophy(), -1);
    player().SaveScore(12000);
    EXPECT_EQ(rewards.BreakRecordWinNewTrophy(), 8);
    EXPECT_EQ(rewards.BreakRecordWinNewTrophy(), -1);
}

TEST_F(Rewards, IconsOfTheRewardKinds) {
    Start();
    EXPECT_EQ(RewardType::GetIcon(RewardType::fewCoins), "coin_x128");
    EXPECT_EQ(RewardType::GetIcon(RewardType::Coin), "coin_x128");
    EXPECT_EQ(RewardType::GetIcon(RewardType::Prop_Refresh), "icon_shuffle");
    EXPECT_FALSE(RewardType::GetIcon(RewardType::Key));
    EXPECT_TRUE(h().log().Contains(engine::LogLevel::Error, "Reward_GetIcon wrong."));
}

TEST_F(Rewards, MedalThresholdsFollowTheMonth) {
    // The fixture's default date is in December. Only the last threshold moves: 90 there, 84 in
    // February 2027 with its 28 days. The date is given to the harness when it is made, hence the
    // second Boot.
    EXPECT_EQ(Start().medalsPhase, (std::vector<int>{15, 45, 90}));
    Boot("2027-02-10");
    EXPECT_EQ(Start().medalsPhase, (std::vector<int>{15, 45, 84}));
}

// A game whose resources hold this phase table, or none.
class TableFromResources : public ::testing::Test {
  protected:
    // With nullptr no file is written at all, which is not the same as an empty table.
    void Run(const char* table) {
        if (table) {
            const auto dir = resources_.path() / "Config/RewardConfig";
            std::filesystem::create_directories(dir);
            // The stream is a temporary, so the file is closed at the end of this line, before the
            // application is made.
            std::ofstream(dir / "PhaseRewardConfig.json") << table;
        }
        engine::AppConfig config;
        config.headless = true;
        config.logToConsole = false;
        config.resourceDir = resources_.path();
        config.date = engine::DateTime{2026, 12, 29, 12, 0, 0};
        app_ = std::make_unique<engine::Application>(config);
        // Attached before Init, so that messages about the table are caught.
        log_ = std::make_unique<engine::LogCapture>(app_->log());
        PlayerManager::Instance()->Init();
        rewards_ = RewardManager::Instance();
        rewards_->Init();
    }
    void TearDown() override {
        // The capture was made on the application's log, so it goes first.
        log_.reset();
        app_.reset();
    }

    // Declared before the application, so the folder is destroyed after it.
    testing_support::TempFolder resources_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::LogCapture> log_;
    RewardManager* rewards_ = nullptr;
};

TEST_F(TableFromResources, AMissingTableLeavesNoPhases) {
    Run(nullptr);
    EXPECT_TRUE(rewards_->rewardConfig.empty());
    EXPECT_FALSE(rewards_->CanGetReward(1000));
}

TEST_F(TableFromResources, ATableThatFailsItsCheckLeavesNoPhases) {
    // The first entry has its members in order, yet the whole table is dropped: one bad member
    // leaves no phases. The message counts from 1, so the second entry is phase 2.
    Run(R"([{"score":0,"target":200,"rewards":{"prop":1}},{"score":100,"target":"many"}])");
    EXPECT_TRUE(rewards_->rewardConfig.empty());
    EXPECT_TRUE(
        log_->Contains(engine::LogLevel::Error,
                       "PhaseRewardConfig is not a table of phases (phase 2: target: not an integer); no "
                       "phase rewards are paid"));
}

TEST_F(TableFromResources, PhasesAreNumberedFromOneInFileOrder) {
    Run(R"([{"score":0,"target":50,"rewards":{"prop":1}},{"score":70,"target":90,"rewards":{"prop":3}}])");
    ASSERT_EQ(rewards_->rewardConfig.size(), 2u);
    // The entries carry no number of their own; the second one is found under 2 by its place.
    EXPECT_EQ(rewards_->rewardConfig.at(2).target, 90);
    EXPECT_EQ(rewards_->rewardConfig.at(2).rewards.at("prop"), 3);
}

}  // namespace
