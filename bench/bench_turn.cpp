// A whole turn of the classic game as a player makes it on the game screen: press on a
// piece, drag it over the board, let go, and the drop's consequences (clearing, scoring,
// refilling the tray, the fit test of the pieces left, the end test). Measured with the
// frames that a finger's drag spans and without them (the events' own cost).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/SaveBox.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipRate.h"
#include "ui/UIWin.h"

namespace {

using namespace ninefold;

struct Table {
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Application> app;
    UIGame* screen = nullptr;

    Table() {
        engine::AppConfig config = testing_support::HeadlessConfig();
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        if (!std::getenv("BENCH_MEMORY")) config.dataDir = folder.path();
        app = std::make_unique<engine::Application>(config);
        testing_support::SeedReturningPlayer(*app);
        UIControl* hub = BuildGameScene(*app);
        screen = hub->uiGame.Get();
        app->Step(1.0f / 60);
        // Past the home screen, straight onto a new classic game.
        if (hub->uiHome) hub->uiHome->Close(false);
        screen->StartNewGame();
        for (int i = 0; i < 30; ++i) app->Step(1.0f / 60);
    }
    GameSudoku& game() { return *screen->Classic(); }
    MainMap& map() { return *screen->mainMap; }

    // One turn: down, ten moves and up, with a frame after each when frames is set.
    void Play(const testing_support::ClassicMove& m, bool frames) {
        testing_support::PlayClassicMove(*app, map(), m, 10, [&] {
            if (frames) app->Step(1.0f / 60);
        });
    }
    // Lets the drop's animations finish (outside the measured time).
    void Settle() {
        for (int i = 0; i < 150; ++i) app->Step(1.0f / 60);
        UIControl* hub = UIControl::Instance();
        // The rating request is turned down, as most players do.
        if (hub && hub->uiTipRate && hub->uiTipRate->IsShow()) hub->uiTipRate->Close(false);
        // Over: no piece fits (the result screen is up) or the game says so.
        const bool result = hub && hub->uiWin && hub->uiWin->IsShow();
        if (result || game().gameState == GameState::complete) {
            if (result) hub->uiWin->Close(false);
            screen->QuitGame(false);
            screen->StartNewGame();
            app->Step(1.0f / 60);
        }
    }

    // Nothing may lie over the piece to take the press: frames until the piece is what a
    // finger on it would press, at most 10 s.
    bool WaitUntilPressable(BlockContainer& piece, std::string& cover) {
        const engine::Vec2 at =
            engine::Camera(app->screen()).WorldToScreen(piece.triggerArea->transform().Position().xy());
        for (int i = 0; i < 600; ++i) {
            engine::GameObject* hit = app->events().Raycast(at);
            if (hit && hit->GetComponentInParent<BlockContainer>() == &piece) return true;
            app->Step(1.0f / 60);
        }
        cover.clear();
        for (engine::GameObject* g = app->events().Raycast(at); g; g = g->parent())
            cover = g->name() + (cover.empty() ? "" : "/") + cover;
        return false;
    }
    // Whether a move went through: a piece on the board scores at least a point for each of
    // its squares; the box holds the piece. (Pieces are pooled objects: the one dropped may
    // come back at once in the next tray, so its identity proves nothing.)
    bool Dropped(const testing_support::ClassicMove& m, int scoreBefore) {
        if (m.toBox) return map().extraArea && !map().extraArea->GetEmpty();
        return game().CurrentScore() > scoreBefore;
    }
};

// Every turn must drop its piece: a turn whose piece went back to the tray is no turn.
void RunTurns(benchmark::State& state, bool frames) {
    Table table;
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.Settle();
        testing_support::ClassicMove move = testing_support::ChooseClassicMove(table.game(), table.map());
        if (!move.piece) {
            state.SkipWithError("no move although the game is not over");
            break;
        }
        if (std::string cover; !table.WaitUntilPressable(*move.piece, cover)) {
            state.SkipWithError(
                ("the piece of turn " + std::to_string(turns + 1) + " stays covered by " + cover).c_str());
            break;
        }
        state.ResumeTiming();
        const int scoreBefore = table.game().CurrentScore();
        table.Play(move, frames);
        if (!table.Dropped(move, scoreBefore)) {
            state.SkipWithError(("turn " + std::to_string(turns + 1) + " did not drop its piece").c_str());
            break;
        }
        ++turns;
    }
    state.counters["turns"] = static_cast<double>(turns);
}

// The set piece: the last piece of the tray, a single square, completes row 4 and column
// 4 at once; the tray refills.
void BM_TurnTwoClearsAndRefill(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        state.PauseTiming();
        table.screen->QuitGame(false);
        table.screen->StartNewGame();
        for (int i = 0; i < 9; ++i) {
            if (i == 4) continue;
            for (auto [r, c] : {std::pair{4, i}, std::pair{i, 4}}) {
                BlockMap* cell = table.map().GetBlockMap(r, c);
                cell->SetImage(nullptr);
                cell->SetClearCount(1);
            }
        }
        GameSudoku& game = table.game();
        game.containerManager->ResetContainerList();
        game.containerManager->AddContainer(
            BlockContainerSpawnManager::Instance()->CreateOnce(table.map().spawnLocations[1].Get(), 1));
        table.map().CheckAllContainersCanMatch(game.Containers());
        // The last turn's pop-ups play out first, as they would between a player's turns.
        for (int i = 0; i < 150; ++i) table.app->Step(1.0f / 60);
        testing_support::ClassicMove move{game.Containers().front().Get(), false, 4, 4};
        state.ResumeTiming();
        table.Play(move, false);
        if (game.Containers().size() != 3) {
            state.SkipWithError("the tray did not refill");
            break;
        }
    }
}
BENCHMARK(BM_TurnTwoClearsAndRefill)->Unit(benchmark::kMicrosecond);

// What a press on a tray piece asks first: the top-most thing under the finger on the game
// screen (every object that can take a touch, walked in drawing order).
void BM_PressHitTest(benchmark::State& state) {
    Table table;
    table.Settle();
    BlockContainer* piece = table.game().Containers().front().Get();
    const engine::Vec2 at =
        engine::Camera(table.app->screen()).WorldToScreen(piece->triggerArea->transform().Position().xy());
    engine::GameObject* hit = nullptr;
    for (auto _ : state) {
        hit = table.app->events().Raycast(at);
        benchmark::DoNotOptimize(hit);
    }
    if (!hit || hit->GetComponentInParent<BlockContainer>() != piece)
        state.SkipWithError("the press misses the piece");
}
BENCHMARK(BM_PressHitTest)->Unit(benchmark::kMicrosecond);

// Turns of games played on: the first piece that fits, at its first place.
void BM_TurnEventsOnly(benchmark::State& state) {
    RunTurns(state, false);
}
BENCHMARK(BM_TurnEventsOnly)->Unit(benchmark::kMicrosecond);

// Down, ten moves and up, each followed by a frame: twelve frames of the game screen.
void BM_TurnWithFrames(benchmark::State& state) {
    RunTurns(state, true);
}
BENCHMARK(BM_TurnWithFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
