// A whole turn of the classic game as a player makes it on the game screen: press on a
// piece, drag it over the board, let go, and the drop's consequences (clearing, scoring,
// refilling the tray, the fit test of the pieces left, the end test). Measured with the
// frames that a finger's drag spans and without them (the events' own cost).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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
#include "support/GameHarness.h"
#include "ui/UIGame.h"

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
        screen = BuildGameScene(*app)->uiGame.Get();
        app->Step(1.0f / 60);
        if (!screen->levelLogic) screen->StartNewGame();
        app->Step(1.0f / 60);
    }
    GameSudoku& game() { return *screen->Classic(); }
    MainMap& map() { return *screen->mainMap; }
    engine::Vec2 ToScreen(engine::Vec2 w) { return engine::Camera(app->screen()).WorldToScreen(w); }

    struct Move {
        BlockContainer* piece = nullptr;
        bool toBox = false;
        int row = 0, column = 0;
    };
    // The first tray piece that fits, else the box piece, else the box itself.
    Move Choose() {
        auto& list = game().Containers();
        for (bool fromBox : {false, true})
            for (auto& ref : list) {
                BlockContainer* piece = ref.Get();
                if (!piece || !piece->transferMatrix || (piece->blockArea == BlockArea::extraArea) != fromBox)
                    continue;
                int r = 0, c = 0;
                if (map().FindFits(*piece->transferMatrix, 1, &r, &c) == 0) continue;
                return {piece, false, r + piece->firstBlock->location.rowIndex,
                        c + piece->firstBlock->location.cloumnIndex};
            }
        if (list.size() == 1 && map().extraArea->GetEmpty()) return {list.front().Get(), true};
        return {};
    }
    // One turn; frames steps frames between the events when set.
    void Play(const Move& m, bool frames) {
        engine::EventSystem& events = app->events();
        auto step = [&] {
            if (frames) app->Step(1.0f / 60);
        };
        engine::Vec2 from = ToScreen(m.piece->triggerArea->transform().Position().xy());
        events.PointerDown(from);
        step();
        m.piece->UpdateYOffset();
        engine::Vec2 target;
        if (m.toBox) {
            engine::Vec2 box = map().extraArea->transform().Position().xy();
            target = {box.x, box.y - m.piece->yOffset};
        } else {
            // Lifted, the piece is scaled: its anchor is where the finger must bring it.
            engine::Vec2 cell = map().GetBlockMap(m.row, m.column)->transform().Position().xy();
            engine::Vec2 anchor = m.piece->firstBlock->transform().Position().xy();
            engine::Vec2 root = m.piece->transform().Position().xy();
            engine::Vec2 at = cell - (anchor - root);
            target = {at.x, at.y - m.piece->yOffset};
        }
        engine::Vec2 to = ToScreen(target);
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(engine::Vec2::Lerp(from, to, i / 10.0f));
            step();
        }
        events.PointerUp(to);
        step();
    }
    // Lets the drop's animations finish (outside the measured time).
    void Settle() {
        for (int i = 0; i < 45; ++i) app->Step(1.0f / 60);
        if (game().gameState == GameState::complete) {
            screen->QuitGame(false);
            screen->StartNewGame();
            app->Step(1.0f / 60);
        }
    }
};

void RunTurns(benchmark::State& state, bool frames) {
    Table table;
    for (auto _ : state) {
        state.PauseTiming();
        table.Settle();
        Table::Move move = table.Choose();
        state.ResumeTiming();
        if (!move.piece) {
            state.SkipWithError("no move although the game is not over");
            break;
        }
        table.Play(move, frames);
    }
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
        table.app->Step(1.0f / 60);
        Table::Move move{game.Containers().front().Get(), false, 4, 4};
        state.ResumeTiming();
        table.Play(move, false);
        if (game.Containers().size() != 3) state.SkipWithError("the tray did not refill");
    }
}
BENCHMARK(BM_TurnTwoClearsAndRefill)->Unit(benchmark::kMicrosecond);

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
