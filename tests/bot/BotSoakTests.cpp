// Many short games, each cut into pieces by trips to the background, quits and new
// starts of the game on the same data folder: after every start the game stands as it
// was left, every record reads, and nothing was logged as an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "ads/AdSdk.h"
#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "modes/GameSudoku.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "support/StoredRecords.h"
#include "ui/UIGame.h"

namespace bot_tests {
namespace {

using namespace ninefold;

// A few hundred relaunches run with `make soak`; `make test` runs a short soak.
int Rounds() {
    return testing_support::EnvCount("NINEFOLD_SOAK_ROUNDS", 60);
}

std::string Errors(const engine::LogCapture& log) {
    std::string all;
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) all += line + "\n";
    return all;
}

TEST(BotSoakTest, GamesStandAsTheyWereAfterEveryQuitAndRelaunch) {
    testing_support::TempFolder folder;
    std::mt19937 rng(20261230);
    std::optional<testing_support::ClassicSnapshot> left;
    int games = 0, turns = 0, revives = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("relaunch " + std::to_string(round));
        engine::AppConfig config = testing_support::HeadlessConfig();
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        config.dataDir = folder.path();
        config.seed = 1000 + static_cast<uint64_t>(round);
        auto app = std::make_unique<engine::Application>(config);
        auto log = std::make_unique<engine::LogCapture>(app->log());
        // What the last run left reads, before the game touches it.
        EXPECT_EQ(testing_support::UnreadableRecords(), std::vector<std::string>{});
        UIControl* hub = BuildGameScene(*app);
        ASSERT_TRUE(hub);
        // Every third run a video is ready, so a game's end is revived now and then.
        if (AdSdk* ads = AdSdk::Instance()) ads->videoReady = round % 3 == 2;

        BotPlayer::Options options;
        options.randomMoves = true;
        options.seed = static_cast<uint64_t>(round) + 1;
        BotPlayer bot(*app, options);
        ASSERT_TRUE(bot.EnterGame()) << bot.lastError();
        UIGame* screen = hub->uiGame.Get();
        if (left) {
            EXPECT_TRUE(bot.ResumedGame());
            const auto now = testing_support::TakeClassicSnapshot(*screen->Classic(), *screen->mainMap);
            ASSERT_EQ(now, *left);
            EXPECT_EQ(screen->textProgrss->text(), std::to_string(left->score));
        }

        // A few moves, through as many game ends as come, and never a relaunch between a
        // game's end and its first move (nothing would be stored to resume).
        const int moves = 1 + static_cast<int>(rng() % 7);
        for (int i = 0; i < moves || bot.TurnsThisGame() == 0 || bot.GameOver(); ++i) {
            switch (bot.PlayTurn()) {
                case BotPlayer::TurnResult::played:
                    ++turns;
                    break;
                case BotPlayer::TurnResult::gameOver: {
                    bool revived = false;
                    ASSERT_TRUE(bot.FinishGame(revived)) << bot.lastError();
                    if (revived)
                        ++revives;
                    else
                        ++games;
                    break;
                }
                case BotPlayer::TurnResult::stuck:
                    FAIL() << bot.lastError();
            }
        }
        EXPECT_EQ(bot.stats().disagreements, 0) << bot.firstDisagreement();
        left = testing_support::TakeClassicSnapshot(*screen->Classic(), *screen->mainMap);
        // To the background, then the player swipes the game away.
        app->SetPaused(true);
        app->Step(1.0f / 60);
        EXPECT_EQ(Errors(*log), "");
        log.reset();
        app.reset();
    }
    EXPECT_GT(games, rounds / 12) << "the careless player's games are short";
    EXPECT_GT(revives, 0);
    std::printf("soak: %d relaunches, %d games ended, %d revived, %d moves\n", rounds, games, revives, turns);
}

}  // namespace
}  // namespace bot_tests
