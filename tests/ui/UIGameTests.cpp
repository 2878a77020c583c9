#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Button.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UIWin.h"

namespace ui_tests {
namespace {

using namespace ninefold;

using Snapshot = testing_support::ClassicSnapshot;

class UIGameTest : public ::testing::Test {
  protected:
    UIGameTest() { Boot(); }

    // Starts the game as a player does: the home screen's Play (or Continue).
    void Boot() {
        UIControl* hub = BuildGameScene(h.app());
        screen = hub->uiGame.Get();
        h.StepSeconds(0.5f);
        ASSERT_TRUE(hub->uiHome && hub->uiHome->IsShow());
        h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
        h.StepSeconds(0.5f);
        ASSERT_TRUE(screen->levelLogic);
        ASSERT_FALSE(hub->uiHome->IsShow());
    }
    void Relaunch() {
        h.Relaunch();
        Boot();
    }

    GameSudoku& game() { return *screen->Classic(); }
    MainMap& map() { return *screen->mainMap; }

    engine::Vec2 ToScreen(engine::Vec2 world) {
        return engine::Camera(h.app().screen()).WorldToScreen(world);
    }

    void Play(const testing_support::ClassicMove& move) {
        testing_support::PlayClassicMove(h.app(), map(), move, 4, [this] { h.Step(); });
        h.StepSeconds(0.5f);
    }
    void DragToSaveBox(BlockContainer& piece) { Play({&piece, true}); }
    // Plays what the simple player chooses; false when there is nothing to do.
    bool PlayOneTurn() {
        testing_support::ClassicMove move = testing_support::ChooseClassicMove(game(), map());
        if (!move) return false;
        Play(move);
        return true;
    }

    Snapshot Take() { return testing_support::TakeClassicSnapshot(game(), map()); }

    testing_support::GameHarness h;
    UIGame* screen = nullptr;
};

TEST_F(UIGameTest, WholeGamesArePlayedByTouchToTheEndAndANewGameFollows) {
    for (int round = 0; round < 2; ++round) {
        int turns = 0;
        while (game().gameState != GameState::complete && turns < 500) {
            ASSERT_TRUE(PlayOneTurn()) << "a game that is not over has a piece that fits";
            ++turns;
        }
        ASSERT_EQ(game().gameState, GameState::complete) << "no end after " << turns << " turns";
        EXPECT_GT(turns, 5);
        const int score = game().CurrentScore();
        EXPECT_GT(score, 0);

        h.StepSeconds(4.0f);
        EXPECT_TRUE(game().EndSequenceStarted());
        UIControl* hub = UIControl::Instance();
        ASSERT_TRUE(hub->uiWin) << "the result screen is open";
        PlayerManager& player = *PlayerManager::Instance();
        EXPECT_GE(player.GetPlayerBestScore(), score);
        auto stored = player.LoadHistroySudokuLevel();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->gameState, GameState::complete) << "a finished game is not resumable";
        EXPECT_EQ(stored->score, score);
        h.Screenshot(round == 0 ? "classic_result" : "classic_result_again");

        h.Tap(h.ScreenPointOf(*hub->uiWin->btnNewGame->gameObject()));
        h.StepSeconds(1.0f);
        EXPECT_FALSE(hub->uiWin) << "the result screen closed";
        // The game's end reached the analytics log.
        std::ifstream lines(h.dataDir() / "analytics.jsonl");
        std::string all((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
        EXPECT_NE(all.find("\"event\":\"Level_Complete\",\"value\":" + std::to_string(score)),
                  std::string::npos);
        EXPECT_NE(all.find("\"event\":\"BestScore\""), std::string::npos);
        EXPECT_EQ(game().gameState, GameState::start);
        EXPECT_EQ(game().CurrentScore(), 0);
        EXPECT_EQ(game().Containers().size(), 3u);
    }
}

TEST_F(UIGameTest, APieceHeldOverTheBoardFitsWhereItsShadowShows) {
    BlockContainer& piece = *game().Containers().front();
    int row = 0, column = 0;
    ASSERT_GT(map().FindFits(*piece.transferMatrix, 1, &row, &column), 0);
    engine::Vec2 from = ToScreen(piece.triggerArea->transform().Position().xy());
    h.Down(from);
    h.Step();
    engine::Vec2 cell = map().GetBlockMap(4, 4)->transform().Position().xy();
    engine::Vec2 anchor = piece.firstBlock->transform().Position().xy();
    engine::Vec2 at = cell - (anchor - piece.transform().Position().xy());
    engine::Vec2 to = ToScreen({at.x, at.y - piece.yOffset});
    for (int i = 1; i <= 6; ++i) {
        h.Move(engine::Vec2::Lerp(from, to, i / 6.0f));
        h.Step();
    }
    EXPECT_TRUE(piece.isMatch);
    h.Screenshot("classic_mid_drag");
    h.Up(to);
    h.Step();
}

TEST_F(UIGameTest, EveryTurnIsStoredAsItEnds) {
    // What a killed process leaves: the game as it stood after its last turn.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PlayOneTurn());
        auto stored = PlayerManager::Instance()->LoadHistroySudokuLevel();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->gameState, GameState::playing);
        EXPECT_EQ(stored->score, game().CurrentScore());
        int filled = 0;
        for (auto& row : stored->mapInfo.mapMatrix)
            for (int v : row) filled += v > 0;
        EXPECT_EQ(filled, static_cast<int>(map().GetFilledMapBlocks().size()));
        EXPECT_EQ(stored->mapInfo.containersId.size(), game().Containers().size());
    }
}

TEST_F(UIGameTest, AGameLeftInTheMiddleIsResumedAsItStoodAfterARelaunch) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayOneTurn());
    DragToSaveBox(*game().Containers().front());
    ASSERT_FALSE(map().extraArea->GetEmpty());
    ASSERT_TRUE(PlayOneTurn());
    const Snapshot before = Take();
    ASSERT_GT(before.score, 0);
    ASSERT_NE(before.boxPiece, -1);

    Relaunch();
    EXPECT_EQ(game().gameState, GameState::start);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(screen->textProgrss->text(), std::to_string(before.score));
    h.StepSeconds(0.5f);
    h.Screenshot("classic_resumed");
    // The resumed game plays on.
    ASSERT_TRUE(PlayOneTurn());
    EXPECT_EQ(game().gameState, GameState::playing);
}

// A phone kills a game in the background at any moment, also in the pause between the
// losing move and the result screen: the game is continued with its losing move, ends
// again at once and records its result.
TEST(ClassicEndTest, AGameKilledInTheBackgroundBeforeItsResultRecordsItWhenContinued) {
    testing_support::TempFolder killed;
    int score = 0;
    {
        testing_support::GameHarness h;
        UIControl* hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
        h.StepSeconds(0.5f);
        GameSudoku& game = *hub->uiGame->Classic();
        MainMap& map = *hub->uiGame->mainMap;
        for (int turns = 0; game.gameState != GameState::complete && turns < 500; ++turns) {
            testing_support::ClassicMove move = testing_support::ChooseClassicMove(game, map);
            ASSERT_TRUE(move);
            testing_support::PlayClassicMove(h.app(), map, move, 4, [&] { h.Step(); });
            h.StepSeconds(0.2f);
        }
        ASSERT_TRUE(game.ResultPending());
        ASSERT_FALSE(hub->uiWin);
        score = game.CurrentScore();
        ASSERT_EQ(PlayerManager::Instance()->LoadHistroySudokuLevel()->score, score)
            << "the losing move is stored";
        h.app().SetPaused(true);
        h.Step();
        // What a kill leaves: the store's files as they are now.
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir()))
            std::filesystem::copy(entry.path(), killed.path() / entry.path().filename());
    }
    testing_support::HarnessOptions options;
    options.dataDir = killed.path();
    testing_support::GameHarness h(options);
    UIControl* hub = BuildGameScene(h.app());
    h.StepSeconds(0.5f);
    ASSERT_TRUE(hub->uiHome->hasGameRecord) << "the ended game can be continued";
    h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
    h.StepSeconds(4.0f);
    EXPECT_TRUE(hub->uiWin) << "the continued game ends at once and shows its result";
    PlayerManager& player = *PlayerManager::Instance();
    EXPECT_GE(player.GetPlayerBestScore(), score);
    auto stored = player.LoadHistroySudokuLevel();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gameState, GameState::complete);
}

}  // namespace
}  // namespace ui_tests
