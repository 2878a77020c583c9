// What starting a challenge costs: reading a level of each format as the game does
// (the resource found, read, parsed and checked; the file warm in the system's cache),
// and a whole start through LoadGame on the game's board, without drawing: the board
// laid, the three pieces made, cherries placed, the target counted.
#include <benchmark/benchmark.h>

#include <memory>

#include "modes/GameChallenge.h"
#include "modes/LevelManager.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"

namespace {

using namespace ninefold;

struct Scene {
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    UIControl* hub = nullptr;
    Scene() {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
    }
};

void BM_LoadDailyLevelData(benchmark::State& state) {
    Scene scene;
    const int mode = static_cast<int>(state.range(0));
    LevelManager& levels = *LevelManager::Instance();
    for (auto _ : state) {
        auto level = levels.LoadDailyLevelData(mode, 1);
        if (!level) state.SkipWithError("the shipped level does not load");
        benchmark::DoNotOptimize(level);
    }
}
// Text (collect, clear) and JSON (score).
BENCHMARK(BM_LoadDailyLevelData)
    ->Arg(DataConfig::Id_CollectMode)
    ->Arg(DataConfig::Id_ClearMode)
    ->Arg(DataConfig::Id_ScoreMode)
    ->Unit(benchmark::kMicrosecond);

void BM_ChallengeLoadGame(benchmark::State& state) {
    Scene scene;
    UIGame* screen = scene.hub->uiGame.Get();
    const GameMode mode = static_cast<GameMode>(state.range(0));
    screen->Show(false);
    screen->ActiveContent(mode);
    const engine::DateTime today = scene.h.app().clock().Today();
    for (auto _ : state) {
        auto game = std::make_unique<GameChallenge>(static_cast<int>(mode), screen->mainMap.Get());
        game->SetLevelIdDate(1, today);
        game->LoadGame();
        if (game->LoadFailed() || game->Containers().size() != 3)
            state.SkipWithError("the level did not start");
        game->QuitGame();
    }
}
BENCHMARK(BM_ChallengeLoadGame)
    ->Arg(static_cast<int>(GameMode::CollectChallenge))
    ->Arg(static_cast<int>(GameMode::ClearChallenge))
    ->Arg(static_cast<int>(GameMode::ScoreChallenge))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
