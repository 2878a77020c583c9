// What a write-through of a player record costs: the record is serialised whole, set
// in the store and flushed to disk (one SQLite transaction) at every change, so a
// change the player saw is on disk before the next frame. Measured for the smallest
// record the game changes most (coins) and the largest (the saved classic game with a
// busy board), and for the start-up load of every record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/PlayerManager.h"
#include "runtime/RecordJson.h"
#include "support/GameHarness.h"

namespace {

// A game on a data folder of its own, its records loaded (a first start writes them).
struct Game {
    testing_support::TempFolder folder;
    std::unique_ptr<engine::Application> app;
    ninefold::PlayerManager* player = nullptr;

    Game() {
        engine::AppConfig config;
        config.headless = true;
        config.logToConsole = false;
        config.seed = 1;
        config.dataDir = folder.path();
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        config.date = engine::DateTime{2026, 12, 29, 12, 0, 0};
        app = std::make_unique<engine::Application>(config);
        player = ninefold::PlayerManager::Instance();
        player->Init();
    }
};

// A board in mid-game: most cells filled, some obstacles, two tray pieces and one in
// the save box.
ninefold::DataMapInfo BusyBoard() {
    ninefold::DataMapInfo map;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            map.mapMatrix[r][c] = (r * 9 + c) % 3 == 0 ? 0 : ((r + c) % 7 == 0 ? 3 : 1);
    map.containersId = {12, 40, 7};
    map.containerLocIds = {0, 2};
    map.extraContainerId = 40;
    return map;
}

void BM_WriteThroughCoins(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.player->AddPlayerCoins(1);
    if (game.app->prefs().HasUnsavedChanges()) state.SkipWithError("a change was not flushed");
}
BENCHMARK(BM_WriteThroughCoins)->Unit(benchmark::kMicrosecond);

void BM_WriteThroughSudokuLevel(benchmark::State& state) {
    Game game;
    const ninefold::DataMapInfo board = BusyBoard();
    int score = 0;
    for (auto _ : state)
        game.player->SaveSudokuLevelProgress(ninefold::GameState::playing, score += 20, board);
    if (game.app->prefs().HasUnsavedChanges()) state.SkipWithError("a change was not flushed");
    state.SetLabel(std::to_string(game.app->prefs().GetString("SudokuLevel").size()) + " B record");
}
BENCHMARK(BM_WriteThroughSudokuLevel)->Unit(benchmark::kMicrosecond);

// The text of the saved game with a busy board, as the store is given it, and as the JSON
// library would make it from the record's JSON (the same text, built as a document first).
ninefold::DataLevelSudokuInfo BusyGame() {
    ninefold::DataLevelSudokuInfo game = ninefold::DataLevelSudokuInfo::Default();
    game.gameState = ninefold::GameState::playing;
    game.score = 12345;
    game.mapInfo = BusyBoard();
    return game;
}

void BM_SavedGameText(benchmark::State& state) {
    const ninefold::DataLevelSudokuInfo game = BusyGame();
    for (auto _ : state) benchmark::DoNotOptimize(ninefold::record_json::Text(game));
}
BENCHMARK(BM_SavedGameText)->Unit(benchmark::kMicrosecond);

void BM_SavedGameTextThroughJson(benchmark::State& state) {
    const ninefold::DataLevelSudokuInfo game = BusyGame();
    for (auto _ : state) benchmark::DoNotOptimize(ninefold::record_json::Dump(game.ToJson()));
}
BENCHMARK(BM_SavedGameTextThroughJson)->Unit(benchmark::kMicrosecond);

void BM_LoadEveryRecord(benchmark::State& state) {
    Game game;
    game.player->SaveSudokuLevelProgress(ninefold::GameState::playing, 500, BusyBoard());
    for (auto _ : state) game.player->Init();
}
BENCHMARK(BM_LoadEveryRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
