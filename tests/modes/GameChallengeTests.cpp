// The challenge games played through pointer events on the full scene, on levels laid
// for each test.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/BlockAnalytics.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "modes/GameChallenge.h"
#include "modes/LevelConfigOperator.h"
#include "pieces/BlockContainer.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "support/LevelFolder.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipPause.h"
#include "ui/UITipTarget.h"
#include "ui/UITipWin.h"

namespace modes_tests {
namespace {

using namespace ninefold;
using testing_support::LevelText;

constexpr const char* kCollect = "CollectChallengeLevels/CollectLevel1.txt";
constexpr const char* kClear = "ClearChallengeLevels/ClearLevel1.txt";
// The score game and the obstacle game both play this file, so tests of either mode lay their
// board here. It is JSON, made by JsonLevel, while the other two files hold LevelText output as it
// is.
constexpr const char* kObstacle = "ObstacleChallengeLevels/ObstacleLevel1.json";

// Parses the level text and dumps the result as JSON, so that boards for the JSON file can be
// written as the same rows of digits. When parsing fails, the fault message is returned and lands
// in the level file in place of JSON.
std::string JsonLevel(const std::vector<std::string>& rows, const std::vector<int>& pieces) {
    std::string fault;
    auto level = LevelConfigOperator::ReadLevelText(LevelText(rows, pieces), fault);
    return level ? record_json::Dump(level->ToJson()) : fault;
}

// Each test calls Boot with its level files, then Start with a mode. Before Boot, hub and screen
// are null and the accessors must not be used. game() also needs a running challenge, since it
// dereferences what the screen holds; after a restart the tests therefore assert
// screen->Challenge() first.
class ChallengeTest : public ::testing::Test {
  protected:
    // Boots the game on these levels (or the shipped ones with none given) and leaves
    // it on the home screen.
    void Boot(const testing_support::LevelFiles& files, bool shipped = false) {
        testing_support::HarnessOptions options;
        if (!shipped) {
            testing_support::WriteLevelFolder(folder.path(), files);
            options.levelFolder = folder.path();
        }
        // The harness takes its options on construction, so the level files are written and their
        // folder is named before this.
        h = std::make_unique<testing_support::GameHarness>(options);
        hub = BuildGameScene(h->app());
        screen = hub->uiGame.Get();
        h->StepSeconds(0.5f);
    }
    // As the calendar's day does: the screen beneath goes and the game screen starts the
    // mode (of the day chosen on the calendar: today, unless a test chose another).
    void Start(GameMode mode) {
        hub->uiHome->Close(false);
        // The calendar is open after a test has gone Home from a result, but not right after Boot,
        // so it is closed only if it shows.
        if (hub->uiDailyChallenge->IsShow()) hub->uiDailyChallenge->Close(false);
        screen->StartNewGame(mode);
        h->Step(2);
    }

    GameChallenge& game() { return *screen->Challenge(); }
    MainMap& map() { return *screen->mainMap; }
    PlayerManager& player() { return *PlayerManager::Instance(); }
    std::string Header() { return screen->textProgrss ? screen->textProgrss->text() : std::string("(none)"); }

    // Finds a piece by the name of its parent object, not by its index in Containers(). That list
    // gets shorter with a drop, while the slot numbers stay the same. Gives null for an empty
    // slot.
    BlockContainer* InSlot(int slot) {
        for (auto& piece : game().Containers())
            if (piece && piece->gameObject()->parent() &&
                piece->gameObject()->parent()->name() == "SpawnLocation" + std::to_string(slot))
                return piece.Get();
        return nullptr;
    }
    // Drags the piece of a tray slot so that its shape's top-left lies on (row, column).
    void Place(int slot, int row, int column, float settle = 0.5f) {
        BlockContainer* piece = InSlot(slot);
        // A failed assertion here ends only this helper; the calling test goes on with the piece
        // not placed.
        ASSERT_TRUE(piece) << "no piece in slot " << slot;
        // The move is given for the cell of the first block, which need not be the shape's
        // top-left, so its offset within the shape is added. With the first block at (0,1),
        // Place(slot, 2, 3) aims it at (2,4).
        const Location anchor = piece->firstBlock->location;
        testing_support::PlayClassicMove(h->app(), map(),
                                         {piece, false, row + anchor.rowIndex, column + anchor.cloumnIndex},
                                         4, [this] { h->Step(); });
        // A settle of 0 lets a test see what the drop itself left, or drop again while animations
        // are still under way.
        h->StepSeconds(settle);
    }
    int Flights() {
        int n = 0;
        for (auto& shown : AnimationController::Instance()->shown) n += shown.kind == "collect";
        return n;
    }
    bool Logged(const std::string& event) { return BlockAnalytics::Instance()->Logged(event); }

    // Declared before h and so destroyed after it: the level files stay on disk as long as the
    // game exists.
    testing_support::TempFolder folder;
    std::unique_ptr<testing_support::GameHarness> h;
    UIControl* hub = nullptr;
    UIGame* screen = nullptr;
};

// ---------------------------------------------------------------------------------------
// Collect

TEST_F(ChallengeTest, CollectingEveryCherryWinsAtOnceWithPiecesLeftAndPaysOnce) {
    // Cherries are given as (row,column) counted from 1, while GetBlockMap counts from 0: (9,1) is
    // cell (8,0) and (9,5) is cell (8,4). Piece 1 is a single block and fits the one gap in the
    // bottom row.
    Boot({{kCollect,
           LevelText({"", "", "", "", "", "", "", "", "111111110"}, {1, 3, 7}, {"(9,1)", "(9,5)"})}});
    const int startsBefore = player().playerInfo->dailyStartTimes;
    Start(GameMode::CollectChallenge);
    ASSERT_TRUE(screen->Challenge());
    EXPECT_EQ(Header(), "0/2");
    EXPECT_TRUE(hub->uiTipTarget) << "the target banner shows";
    EXPECT_TRUE(map().GetBlockMap(8, 0)->gameObject()->CompareTag("CollectItem"));
    EXPECT_EQ(map().GetBlockMap(8, 4)->mFaceImg->sprite->name, "block_cherry_x144");
    EXPECT_EQ(map().extraArea.Get(), nullptr) << "the challenge board has no save box";
    EXPECT_FALSE(map().squaresBackground && !map().squaresBackground->activeSelf());
    EXPECT_EQ(player().playerInfo->dailyStartTimes, startsBefore + 1);

    // The back key does nothing while the banner shows, and the banner takes no
    // touches: the first drop lands while it shows.
    h->Back();
    EXPECT_FALSE(hub->Requested("UIPause"));
    // The settle of 0.15 s stays inside the 0.5 s wait before the result, so the win, its record
    // and its reward are all checked before the dialog opens.
    Place(0, 8, 8, 0.15f);
    EXPECT_EQ(Flights(), 2) << "one flight per cherry";
    EXPECT_EQ(game().progressCount(), 2);
    EXPECT_EQ(game().Containers().size(), 2u) << "two pieces left";
    EXPECT_EQ(game().gameState, GameState::complete) << "won at once";
    EXPECT_TRUE(game().IsWin());

    const engine::DateTime today = h->app().clock().Today();
    EXPECT_EQ(player().GetDailyModeFinishTimes(today.month, today.day, DataConfig::Id_CollectMode), 1);
    EXPECT_TRUE(player().IsDailyTaskFinished());
    EXPECT_TRUE(Logged("Daily_Complete"));
    ASSERT_TRUE(game().Reward());
    EXPECT_EQ(game().Reward()->type, RewardType::Prop_Rotate) << "the first win's reward";
    EXPECT_FALSE(hub->uiTipWin) << "the result waits 0.5 s";
    h->StepSeconds(0.6f);
    ASSERT_TRUE(hub->uiTipWin);
    EXPECT_TRUE(hub->Requested("UIDailyClear"));
    EXPECT_EQ(hub->uiTipWin->textProgress->text(), "2/2");
    EXPECT_TRUE(hub->uiTipWin->goReward->activeSelf());
    EXPECT_EQ(hub->uiTipWin->textRewardCount->text(), "x" + std::to_string(game().Reward()->count));
    h->StepSeconds(0.6f);
    h->Screenshot("challenge_collect_won");

    // The pause button does nothing after the end.
    h->Tap(h->ScreenPointOf(*screen->btnPause->gameObject()));
    EXPECT_FALSE(hub->Requested("UIPause"));
    h->Back();
    EXPECT_TRUE(hub->uiTipWin) << "the back key is ignored on the result";

    // Restart plays the same level again; a second win pays the repeat reward.
    h->Tap(h->ScreenPointOf(*hub->uiTipWin->btnRestart->gameObject()));
    h->StepSeconds(0.5f);
    EXPECT_FALSE(hub->uiTipWin);
    ASSERT_TRUE(screen->Challenge());
    EXPECT_EQ(game().gameState, GameState::start);
    EXPECT_EQ(Header(), "0/2");
    EXPECT_TRUE(Logged("Daily_Restart"));
    EXPECT_EQ(player().playerInfo->dailyStartTimes, startsBefore + 2) << "restarts are starts";
    // The settle of 0.5 s and the 0.6 s after it outlast the wait, so the result is open for the
    // Home tap below.
    Place(0, 8, 8);
    h->StepSeconds(0.6f);
    ASSERT_TRUE(game().Reward());
    EXPECT_EQ(game().Reward()->type, RewardType::Coin);
    EXPECT_EQ(game().Reward()->count, RewardManager::Instance()->fewCoinsReward);
    EXPECT_EQ(player().GetDailyModeFinishTimes(today.month, today.day, DataConfig::Id_CollectMode), 2);

    // Home leaves the game for the calendar.
    h->Tap(h->ScreenPointOf(*hub->uiTipWin->btnHome->gameObject()));
    h->StepSeconds(0.6f);
    EXPECT_FALSE(hub->uiTipWin);
    EXPECT_FALSE(screen->levelLogic);
    EXPECT_TRUE(hub->uiDailyChallenge->IsShow());
}

TEST_F(ChallengeTest, ACherryOnAnObstacleCountsOnceEvenWhenAQuickDropClearsItAgain) {
    // (1,1) is an obstacle with a cherry; (9,9) holds a second cherry that never clears.
    Boot({{kCollect, LevelText({"211111110", "", "", "", "", "", "", "", "000000001"}, {1, 5, 3},
                               {"(1,1)", "(9,9)"})}});
    Start(GameMode::CollectChallenge);
    EXPECT_EQ(Header(), "0/2");
    // Fills the row's only gap. The clear empties the plain cells, but the obstacle in column 0
    // goes from two layers to one and stays.
    Place(0, 0, 8, 0);
    EXPECT_EQ(game().progressCount(), 1);
    EXPECT_EQ(map().GetBlockMap(0, 0)->clearCount, 1) << "the obstacle lost one layer";
    // The row refilled and cleared again before the first clear's animation has ended.
    Place(1, 0, 1, 0);
    // Pieces 5 and 3 cover columns 1 to 5 and 6 to 8. With the obstacle's last layer in column 0
    // the row is full again, and this clear takes that layer too.
    Place(2, 0, 6, 0);
    EXPECT_EQ(map().GetBlockMap(0, 0)->clearCount, 0);
    EXPECT_EQ(game().progressCount(), 1) << "the cherry was counted once";
    EXPECT_EQ(Flights(), 1);

    // Out of pieces short of the target: lost, recorded as nothing but the failure.
    h->StepSeconds(0.7f);
    // The three pieces are used up and the cherry in cell (8,8) is still there, so the game ends
    // at 1 of 2.
    ASSERT_TRUE(hub->uiTipWin);
    EXPECT_TRUE(hub->Requested("UIDailyFailed"));
    EXPECT_FALSE(game().IsWin());
    EXPECT_EQ(game().gameState, GameState::complete);
    EXPECT_EQ(hub->uiTipWin->textProgress->text(), "1/2");
    EXPECT_FALSE(hub->uiTipWin->goReward->activeSelf());
    EXPECT_FALSE(game().Reward());
    EXPECT_TRUE(Logged("Daily_Fail"));
    EXPECT_FALSE(player().IsDailyTaskFinished());
    const engine::DateTime today = h->app().clock().Today();
    EXPECT_EQ(player().GetDailyModeFinishTimes(today.month, today.day, DataConfig::Id_CollectMode), 0);
    h->StepSeconds(0.6f);
    h->Screenshot("challenge_collect_lost");
}

TEST_F(ChallengeTest, CollectedCherriesFlyToTheHeaderWithTheirSound) {
    Boot({{kCollect, LevelText({"111111110", "", "", "", "", "", "", "", "111111110"}, {1, 1, 7},
                               {"(1,2)", "(1,6)", "(9,1)"})}});
    Start(GameMode::CollectChallenge);
    h->StepSeconds(2.0f);
    // Drops the calls recorded so far, so that the count below covers only what this drop plays.
    h->app().audio().ClearCalls();
    engine::GameObject* cherry = screen->gameObject()->Find(UIGame::kCherryPath);
    ASSERT_TRUE(cherry);
    // Row 0 holds two of the three cherries. The third, in row 8, keeps the game from being won,
    // so no result opens while the flights are watched.
    Place(0, 0, 8, 0.8f);
    EXPECT_EQ(Header(), "2/3");
    EXPECT_EQ(game().gameState, GameState::playing) << "one cherry is still to come";
    h->Screenshot("challenge_collect_flight");
    h->StepSeconds(1.2f);
    int sounds = 0;
    for (const auto& call : h->app().audio().Calls())
        sounds += call.kind == "effect" && call.clip == "collect_item";
    EXPECT_EQ(sounds, 2) << "one collect sound per cherry as it arrives";
    EXPECT_FALSE(AnimationController::Instance()->IsAnimsInPlaying());
    EXPECT_EQ(cherry->transform().LocalScale(), engine::Vec3(1, 1, 1)) << "the punch ends at its scale";
}

TEST_F(ChallengeTest, SquaresClearInTheCollectGameButNotInTheClearGame) {
    // Rows shorter than nine digits leave the rest of the row empty. Both levels use this board of
    // 3 + 3 + 2 + 6 = 14 blocks, whose top-left square lacks only cell (2,2).
    const std::vector<std::string> square = {"111", "111", "110", "", "", "", "", "", "111111000"};
    Boot({{kCollect, LevelText(square, {1, 3, 7}, {"(1,1)"})}, {kClear, LevelText(square, {1, 3, 7})}});
    Start(GameMode::CollectChallenge);
    Place(0, 2, 2);
    EXPECT_EQ(map().GetBlockMap(0, 0)->clearCount, 0) << "the square cleared";
    // The square held the level's only cherry, so clearing it reaches the target.
    EXPECT_TRUE(game().IsWin());
    h->StepSeconds(0.6f);
    h->Tap(h->ScreenPointOf(*hub->uiTipWin->btnHome->gameObject()));
    h->StepSeconds(0.6f);

    Start(GameMode::ClearChallenge);
    EXPECT_EQ(Header(), "0/14");
    EXPECT_FALSE(map().hasSudoku);
    Place(0, 2, 2);
    EXPECT_EQ(map().GetBlockMap(0, 0)->clearCount, 1) << "a full square stays";
    EXPECT_EQ(Header(), "0/15") << "the placed block joins the target";
    // Three more blocks raise the target from 15 to 18, and the full bottom row adds 9 to the
    // progress.
    Place(1, 8, 6);
    EXPECT_EQ(Header(), "9/18") << "a row is 9";
    h->Screenshot("challenge_clear");
    // Column 2 is full down to row 2; the last piece fills rows 3 to 5 but not the rest.
    Place(2, 3, 2);
    // The target grows by three again, 18 + 3 = 21, but no line clears. The pieces are used up at
    // 9 of 21, so the game is lost.
    EXPECT_EQ(Header(), "9/21");
    EXPECT_EQ(game().gameState, GameState::complete);
    h->StepSeconds(0.7f);
    EXPECT_TRUE(hub->Requested("UIDailyFailed"));
}

TEST_F(ChallengeTest, ARowAndAColumnAtOnceCountEighteen) {
    // Row 4 and column 8 have eight blocks each and share the gap at (4,8), which makes 16 blocks
    // at the start and 17 with the placed one. The drop fills both lines and the shared block
    // counts in each, so the progress is 9 + 9 = 18 and passes the target.
    Boot({{kClear, LevelText({"000000001", "000000001", "000000001", "000000001", "111111110", "000000001",
                              "000000001", "000000001", "000000001"},
                             {1, 3, 7})}});
    Start(GameMode::ClearChallenge);
    EXPECT_EQ(Header(), "0/16");
    Place(0, 4, 8);
    EXPECT_EQ(Header(), "18/17");
    EXPECT_TRUE(game().IsWin());
}

// ---------------------------------------------------------------------------------------
// Score and obstacle

TEST_F(ChallengeTest, AScoreDropThatReachesTheTargetWinsEvenWhenNothingFitsAfterIt) {
    // Rows 1 to 8 are obstacles that no clear removes; only row 0 is open.
    std::vector<std::string> rows = {"111111110"};
    for (int r = 1; r < 9; ++r) rows.emplace_back("999999999");
    Boot({{kObstacle, JsonLevel(rows, {1, 7, 8})}});
    Start(GameMode::ScoreChallenge);
    EXPECT_EQ(Header(), "0/500");
    EXPECT_TRUE(screen->propMangager) << "props in the score challenge";
    // Unlike the collect board, the score board has the save box.
    EXPECT_EQ(map().extraArea.Get() != nullptr, true);
    // Puts the score 20 short of the target, so that a single drop both reaches it and leaves the
    // board stuck. Reaching the target has to outweigh being stuck, or this game would end as a
    // loss.
    game().gameScore->currentScore = 480;
    Place(0, 0, 8, 0);
    // The two upright pieces fit nowhere now, and the score is past 500.
    EXPECT_GE(game().CurrentScore(), 500);
    EXPECT_TRUE(game().IsWin());
    // Long enough for the wait before the result and for the header, whose number climbs to the
    // score over time.
    h->StepSeconds(2.5f);
    EXPECT_TRUE(hub->Requested("UIDailyClear"));
    EXPECT_EQ(Header(), std::to_string(game().CurrentScore()) + "/500") << "the count-up reached the score";
    EXPECT_EQ(hub->uiTipWin->textProgress->text(), std::to_string(game().CurrentScore()) + "/500");
    h->Screenshot("challenge_score_won");
}

TEST_F(ChallengeTest, ScoreAndObstacleGamesAreLostWhenStuckAndRestartFromResultAndPause) {
    std::vector<std::string> rows = {"111111110"};
    for (int r = 1; r < 9; ++r) rows.emplace_back("999999999");
    Boot({{kObstacle, JsonLevel(rows, {1, 7, 8})}});
    Start(GameMode::ScoreChallenge);
    // From a score of 0 the same drop stays below 500, and the two upright pieces do not fit into
    // the single open row, so the game is lost.
    Place(0, 0, 8);
    EXPECT_LT(game().CurrentScore(), 500);
    h->StepSeconds(2.0f);
    ASSERT_TRUE(hub->uiTipWin);
    EXPECT_TRUE(hub->Requested("UIDailyFailed"));
    EXPECT_FALSE(game().Reward());
    h->Tap(h->ScreenPointOf(*hub->uiTipWin->btnRestart->gameObject()));
    h->StepSeconds(0.5f);
    ASSERT_TRUE(screen->Challenge());
    // Restart has to keep the mode, since the obstacle game plays the same level file and would
    // show the same board.
    EXPECT_EQ(game().gameMode, GameMode::ScoreChallenge);
    EXPECT_EQ(game().CurrentScore(), 0);
    EXPECT_EQ(Header(), "0/500");
    EXPECT_EQ(game().Containers().size(), 3u);
    h->StepSeconds(2.0f);

    // The obstacle game on the same board: pause, restart, and the same end.
    screen->QuitGame(true);
    Start(GameMode::ObstacleChallenge);
    h->StepSeconds(2.0f);
    h->Tap(h->ScreenPointOf(*screen->btnPause->gameObject()));
    ASSERT_TRUE(hub->uiTipPause);
    h->StepSeconds(0.5f);
    h->Tap(h->ScreenPointOf(*hub->uiTipPause->btnRestart->gameObject()));
    h->StepSeconds(0.6f);
    ASSERT_TRUE(screen->Challenge());
    EXPECT_EQ(game().gameMode, GameMode::ObstacleChallenge);
    Place(0, 0, 8);
    EXPECT_FALSE(game().IsWin()) << "no target: never won";
    h->StepSeconds(0.7f);
    EXPECT_TRUE(hub->uiTipWin);
}

TEST_F(ChallengeTest, ALevelWhereNothingFitsEndsAtOnceAndTheObstacleGameIsNeverWon) {
    // Only row 0 is open and none of the three pieces fits into a single row, so the game ends
    // without any drop.
    std::vector<std::string> rows = {"000000000"};
    for (int r = 1; r < 9; ++r) rows.emplace_back("222222222");
    Boot({{kObstacle, JsonLevel(rows, {7, 8, 9})}});
    Start(GameMode::ObstacleChallenge);
    // With a target of 0 a plain comparison of progress and target would hold from the start; the
    // game must still not count as won.
    EXPECT_EQ(game().targetCount(), 0);
    h->StepSeconds(0.7f);
    EXPECT_TRUE(hub->Requested("UIDailyFailed"));
    EXPECT_FALSE(game().IsWin());
    EXPECT_TRUE(Logged("Daily_Fail"));
}

// ---------------------------------------------------------------------------------------
// Leaving, restarting, failing to load

TEST_F(ChallengeTest, PauseRestartsTheChallengeAndHomeDuringTheWaitStopsTheResult) {
    Boot({{kCollect, LevelText({"", "", "", "", "", "", "", "", "111111110"}, {1, 3, 7}, {"(9,1)"})}});
    Start(GameMode::CollectChallenge);
    // The back key is ignored while the target banner shows, so the test waits for the banner to
    // go before it opens the pause.
    h->StepSeconds(2.5f);
    EXPECT_FALSE(hub->uiTipTarget) << "the banner closed by itself";
    h->Back();
    ASSERT_TRUE(hub->Requested("UIPause"));
    h->StepSeconds(0.5f);
    ASSERT_TRUE(hub->uiTipPause);
    h->Tap(h->ScreenPointOf(*hub->uiTipPause->btnRestart->gameObject()));
    h->StepSeconds(0.6f);
    ASSERT_TRUE(screen->Challenge());
    EXPECT_EQ(game().gameState, GameState::start);
    EXPECT_TRUE(Logged("Daily_Restart"));

    // The settle of 0.1 s leaves the result still pending when the game is quit below.
    Place(0, 8, 8, 0.1f);
    ASSERT_TRUE(game().IsWin());
    // Left in the wait before the result: no result opens over the home screen.
    screen->QuitGame(true);
    screen->Close(false);
    // Runs past the moment the result was due, so a wait that outlived the game would show here.
    h->StepSeconds(1.0f);
    EXPECT_FALSE(hub->uiTipWin);
}

TEST_F(ChallengeTest, ALevelThatCannotBeLoadedSaysSoAndGoesBackCountingNothing) {
    Boot({{kCollect, "[MapData]\nabc\n"}});
    const int startsBefore = player().playerInfo->dailyStartTimes;
    Start(GameMode::CollectChallenge);
    h->StepSeconds(0.5f);
    EXPECT_FALSE(screen->levelLogic);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_TRUE(hub->uiDailyChallenge->IsShow());
    EXPECT_TRUE(hub->Requested("UITipMessage"));
    EXPECT_EQ(hub->requests.back().argument, h->app().localization().Get("PUBLIC_TEXT_LEVELLOADFAIL"));
    EXPECT_FALSE(hub->Requested("ItemDailyQuestTip"));
    // A level that fails to load must count neither as a start nor as a loss.
    EXPECT_EQ(player().playerInfo->dailyStartTimes, startsBefore);
    EXPECT_FALSE(Logged("Daily_Fail"));
    EXPECT_TRUE(h->log().Contains(
        engine::LogLevel::Error,
        "Level Config/CollectChallengeLevels/CollectLevel1 cannot be read: line 2: column 1 "
        "of 'abc' is not a digit"));
}

TEST_F(ChallengeTest, APastDayIsRecordedWithoutTheDailyTask) {
    Boot({{kCollect, LevelText({"", "", "", "", "", "", "", "", "111111110"}, {1, 3, 7}, {"(9,1)"})}});
    Start(GameMode::CollectChallenge);
    const engine::DateTime past = h->app().clock().Today().AddDays(-3);
    // Keeps the loaded level and changes only the date the win is recorded under. Three days back
    // may fall in the month before, so the checks below take month and day from past, not from
    // today.
    game().SetLevelIdDate(game().levelId(), past);
    Place(0, 8, 8);
    EXPECT_TRUE(game().IsWin());
    EXPECT_EQ(player().GetDailyModeFinishTimes(past.month, past.day, DataConfig::Id_CollectMode), 1);
    EXPECT_FALSE(player().IsDailyTaskFinished());
    // The completion as stored: the day, the mode, the level and one finish.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_DailyLevelInfo),
              fmt::format("{{\"levelIndexOffset\":{},\"dailyCompletedDic\":{{\"{}\":{{\"{}\":[{{\"modeId\":2,"
                          "\"levelIndex\":{},\"finishTimes\":1,\"isGetReward\":false}}]}}}}}}",
                          player().GetLevelIndexOffset(), past.month, past.day, game().levelId()));
}

TEST_F(ChallengeTest, TheResultFormsWithoutAReward) {
    Boot({});
    Start(GameMode::ClearChallenge);
    // A win that paid nothing shows no reward row.
    hub->ShowUITipWin(DataConfig::Id_ClearMode, 30, 27, true, std::nullopt, {});
    ASSERT_TRUE(hub->uiTipWin);
    UITipWin* won = hub->uiTipWin.Get();
    EXPECT_FALSE(won->goReward->activeSelf());
    EXPECT_EQ(won->textProgress->text(), "30/27");
    EXPECT_EQ(won->imgModeIcon->sprite->name, "block_base_x144");
    // The plain form is the open dialog again while one is open, else a new one.
    hub->ShowUITipWin();
    EXPECT_EQ(hub->uiTipWin.Get(), won);
    h->StepSeconds(0.6f);
    // won is not used after this tap: the dialog closes, the hub's reference tests as empty, and
    // the next call has to make a new one.
    h->Tap(h->ScreenPointOf(*won->btnHome->gameObject()));
    h->StepSeconds(0.6f);
    EXPECT_FALSE(hub->uiTipWin);
    hub->ShowUITipWin();
    ASSERT_TRUE(hub->uiTipWin);
    EXPECT_EQ(hub->uiTipWin->gameObject()->name(), "UITipWin");
}

}  // namespace
}  // namespace modes_tests
