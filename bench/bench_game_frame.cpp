// A frame of the real game screen while a finger holds a piece over the board: the piece
// follows the finger, its shadow is looked up and shown on the board, and (offscreen) the
// software renderer recomposites the rectangles that changed. Beside it, at 1080x1920:
// the same screen drawn whole by our software renderer and by SDL's, and a plain copy of
// a screen's pixels as the yardstick. Then whole games, one turn after another, to see
// how much memory a game takes by its end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#define NINEFOLD_BENCH_HAS_RUSAGE 1
#endif

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"
#include "progress/DataReward.h"
#include "progress/RewardType.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UIWin.h"

namespace {

using namespace ninefold;

constexpr float kFrame = 1.0f / 60;

// The whole scene with a new classic game on the game screen, the home screen closed.
struct GameTable {
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Application> app;
    UIControl* hub = nullptr;
    UIGame* screen = nullptr;

    explicit GameTable(bool draw, engine::RendererKind kind = engine::RendererKind::Software) {
        engine::AppConfig config = testing_support::HeadlessConfig(1080, 1920);
        config.offscreen = draw;
        config.renderer = kind;
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        config.dataDir = folder.path();
        app = std::make_unique<engine::Application>(config);
        testing_support::SeedReturningPlayer(*app);
        hub = BuildGameScene(*app);
        screen = hub->uiGame.Get();
        Frames(30);
        if (hub->uiHome) hub->uiHome->Close(false);
        screen->StartNewGame();
        Frames(30);  // the screen's opening and the tray's arrival
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(kFrame);
    }
    GameSudoku& game() { return *screen->Classic(); }
    MainMap& map() { return *screen->mainMap; }
    engine::Vec2 ToScreen(engine::Vec2 w) { return engine::Camera(app->screen()).WorldToScreen(w); }

    // Where the finger goes so that the lifted piece's first block lies on the cell.
    engine::Vec2 FingerFor(BlockContainer& piece, int row, int column) {
        return testing_support::FingerForMove(*app, map(), {&piece, false, row, column});
    }
    // Down, ten moves and up, a frame after each, as a finger's drag spans them.
    void Play(const testing_support::ClassicMove& m) {
        testing_support::PlayClassicMove(*app, map(), m, 10, [this] { app->Step(kFrame); });
    }
    testing_support::ClassicMove Choose() { return testing_support::ChooseClassicMove(game(), map()); }
};

// Holds the first tray piece over the board and swings it between two places where it
// fits on the empty board (a piece spans at most five cells, so both corners are free),
// a frame after each move: the shadow moves every frame.
void RunDragFrames(benchmark::State& state, bool draw) {
    GameTable table(draw);
    if (table.game().Containers().empty() || !table.game().Containers().front()) {
        state.SkipWithError("no piece on the tray");
        return;
    }
    BlockContainer& piece = *table.game().Containers().front();
    engine::EventSystem& events = table.app->events();
    engine::Vec2 from = table.ToScreen(piece.triggerArea->transform().Position().xy());
    events.PointerDown(from);
    table.app->Step(kFrame);
    piece.UpdateYOffset();
    const Location anchor = piece.firstBlock->location;
    engine::Vec2 points[2];
    for (int k = 0; k < 2; ++k) {
        const int origin = k == 0 ? 1 : 4;
        points[k] = table.FingerFor(piece, origin + anchor.rowIndex, origin + anchor.cloumnIndex);
    }
    for (int i = 1; i <= 10; ++i) {
        events.PointerMove(engine::Vec2::Lerp(from, points[0], i / 10.0f));
        table.app->Step(kFrame);
    }
    table.Frames(30);  // the lift's scaling settles before measuring
    if (!piece.isMatch) {
        state.SkipWithError("the held piece shows no shadow over the board");
        return;
    }
    // The shadow must follow the finger from one place to the other, or the frames
    // measured would not be those of a drag.
    auto shadowAt = [&] {
        return piece.matchingMapBlocks.empty() || !piece.matchingMapBlocks.front()
                   ? Location{-1, -1}
                   : piece.matchingMapBlocks.front()->location;
    };
    const Location first = shadowAt();
    events.PointerMove(points[1]);
    table.app->Step(kFrame);
    const Location second = shadowAt();
    events.PointerMove(points[0]);
    table.app->Step(kFrame);
    if (!piece.isMatch || first.rowIndex < 0 || second.rowIndex != first.rowIndex + 3 ||
        shadowAt().rowIndex != first.rowIndex) {
        state.SkipWithError("the shadow does not follow the finger");
        return;
    }
    int next = 1;
    int64_t dirty = 0, frames = 0, full = 0;
    size_t layer = 0;
    engine::Renderer* renderer = table.app->renderer();
    auto* software = dynamic_cast<engine::SoftwareRenderer*>(renderer);
    for (auto _ : state) {
        events.PointerMove(points[next]);
        table.app->Step(kFrame);
        next ^= 1;
        if (renderer) {
            dirty += renderer->LastFrame().dirtyPixels;
            full += renderer->LastFrame().full;
            ++frames;
        }
        if (software) layer = software->GetStats().layerCommands;
    }
    if (!piece.isMatch) state.SkipWithError("the held piece lost its shadow");
    if (renderer && frames > 0) {
        state.counters["dirty_share"] = static_cast<double>(dirty) / (double(frames) * 1080 * 1920);
        state.counters["full_frames"] = static_cast<double>(full);
        if (software) {
            state.counters["layer_draws"] = static_cast<double>(layer);
            state.counters["scaled_MB"] = static_cast<double>(software->GetStats().scaledBytes) / (1 << 20);
        }
    }
    events.PointerUp(points[next ^ 1]);
    table.app->Step(kFrame);
}

void BM_GameScreenFrameDuringDrag(benchmark::State& state) {
    RunDragFrames(state, false);
}
BENCHMARK(BM_GameScreenFrameDuringDrag)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameDrawnOffscreen1080x1920(benchmark::State& state) {
    RunDragFrames(state, true);
}
BENCHMARK(BM_GameScreenFrameDrawnOffscreen1080x1920)->Unit(benchmark::kMillisecond);

// The game screen with a new game, drawn whole every frame (as if everything moved).
void RunFullRedraw(benchmark::State& state, engine::RendererKind kind) {
    GameTable table(true, kind);
    table.Frames(60);
    auto* software = dynamic_cast<engine::SoftwareRenderer*>(table.app->renderer());
    const uint64_t scaledBefore = software ? software->GetStats().scaledMade : 0;
    for (auto _ : state) {
        table.app->renderer()->Invalidate();
        table.app->Step(kFrame);
    }
    state.counters["draws"] = static_cast<double>(table.app->renderer()->LastFrame().commands);
    if (software)  // sprites scaled anew per frame: 0 once the cache holds the screen
        state.counters["scaled_per_frame"] =
            static_cast<double>(software->GetStats().scaledMade - scaledBefore) /
            std::max<int64_t>(1, state.iterations());
}

void BM_GameScreenFrameFullRedraw1080x1920(benchmark::State& state) {
    RunFullRedraw(state, engine::RendererKind::Software);
}
BENCHMARK(BM_GameScreenFrameFullRedraw1080x1920)->Unit(benchmark::kMillisecond);

void BM_GameScreenFrameFullRedrawSdl1080x1920(benchmark::State& state) {
    RunFullRedraw(state, engine::RendererKind::Sdl);
}
BENCHMARK(BM_GameScreenFrameFullRedrawSdl1080x1920)->Unit(benchmark::kMillisecond);

// The yardstick: one screen's pixels copied, as a frame that only presents would cost.
void BM_GameScreenFramePlainCopy1080x1920(benchmark::State& state) {
    std::vector<uint32_t> from(1080 * 1920, 0xff202020u), to(1080 * 1920);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        from[0] ^= 1;
    }
}
BENCHMARK(BM_GameScreenFramePlainCopy1080x1920)->Unit(benchmark::kMillisecond);

// The options, statistics, shop, reward and pause dialogs opened over the game, drawn
// and closed by the back key, one after another.
void OpenEveryDialog(GameTable& table) {
    UIControl& hub = *table.hub;
    const std::function<void()> opens[] = {
        [&] { hub.ShowUITipOption(); },
        [&] { hub.ShowUITipScoreRecord(); },
        [&] { hub.ShowUITipShop(); },
        [&] {
            hub.ShowUITipReward(DataReward{RewardType::Coin, 150}, [] {}); },
        [&] { hub.ShowUITipPause(); },
    };
    for (const auto& open : opens) {
        open();
        table.Frames(30);
        table.app->events().PressKey(engine::Key::Back);
        table.Frames(30);
    }
    table.screen->SetPause(false);
}

// One whole classic game to its end and the result screen: the first piece that fits,
// at its first place. Run one of these alone to read the process's peak memory.
void RunWholeGame(benchmark::State& state, bool draw, bool everyDialog = false) {
    for (auto _ : state) {
        GameTable table(draw);
        if (everyDialog) OpenEveryDialog(table);
        int turns = 0;
        while (table.game().gameState != GameState::complete && turns < 500) {
            testing_support::ClassicMove move = table.Choose();
            if (!move.piece) {
                state.SkipWithError("no move although the game is not over");
                return;
            }
            table.Play(move);
            table.Frames(30);
            ++turns;
        }
        if (table.game().gameState != GameState::complete) {
            state.SkipWithError("the game did not end");
            return;
        }
        table.Frames(240);  // the end sequence and the result screen
        if (!table.hub->uiWin) state.SkipWithError("the result screen did not open");
        state.counters["turns"] = turns;
    }
#ifdef NINEFOLD_BENCH_HAS_RUSAGE
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

void BM_WholeGameHeadless(benchmark::State& state) {
    RunWholeGame(state, false);
}
BENCHMARK(BM_WholeGameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WholeGameOffscreen(benchmark::State& state) {
    RunWholeGame(state, true);
}
BENCHMARK(BM_WholeGameOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WholeGameOffscreenAfterEveryDialog(benchmark::State& state) {
    RunWholeGame(state, true, true);
}
BENCHMARK(BM_WholeGameOffscreenAfterEveryDialog)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
