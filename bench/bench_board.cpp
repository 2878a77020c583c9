// What a player feels on the board: one drag event over a half-full board, the
// fit-anywhere test of the tray after a turn, and a drop that clears.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/TweenManager.h"
#include "support/BoardScene.h"
#include "support/GameHarness.h"

namespace {

using testing_support::BoardScene;

// 41 of 81 cells filled, no row, column or square complete, no run of five.
const std::vector<std::string> kHalfFull = {"110011001", "011001100", "100110011", "001100110", "110011001",
                                            "011001100", "100110011", "001100110", "110011001"};

std::unique_ptr<engine::Application> MakeApp() {
    engine::AppConfig config = testing_support::HeadlessConfig();
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    return std::make_unique<engine::Application>(config);
}

void BM_DragEvent(benchmark::State& state) {
    auto app = MakeApp();
    BoardScene scene = BoardScene::Build(*app);
    scene.Fill(kHalfFull);
    app->Step(1.0f / 60);
    ninefold::BlockContainer* piece = scene.Spawn(15, 1);  // 11 / 10
    piece->UpdateYOffset();
    piece->ClickScale(true);
    piece->DragMove({0, 0});
    // Two places low on the board where it fits, so every event moves the shadow and
    // the cells' point test runs through most of the board.
    engine::Vec2 fingers[2] = {scene.FingerForAnchorOn(*piece, 6, 1), scene.FingerForAnchorOn(*piece, 6, 5)};
    int i = 0;
    for (auto _ : state) {
        piece->DragMove(fingers[i ^= 1]);
        piece->CheckInMoving();
        piece->MatchingByFirstBlock(*scene.map);
        scene.map->CheckFullFilled(*piece);
        benchmark::DoNotOptimize(piece->isMatch);
    }
    if (!piece->isMatch) state.SkipWithError("the piece does not match");
}
BENCHMARK(BM_DragEvent);

void BM_FitAnywhereThreePieces(benchmark::State& state) {
    auto app = MakeApp();
    BoardScene scene = BoardScene::Build(*app);
    scene.Fill(kHalfFull);
    // A vertical two fits in many places; a line of five and a big corner fit nowhere, so
    // their scans run to the end and they turn grey.
    std::vector<engine::Ref<ninefold::BlockContainer>> tray{scene.Spawn(6, 0), scene.Spawn(5, 1),
                                                            scene.Spawn(22, 2)};
    for (auto _ : state) {
        scene.map->CheckAllContainersCanMatch(tray);
        benchmark::DoNotOptimize(tray[0]->canPlace);
    }
    if (!tray[0]->canPlace || tray[1]->canPlace || tray[2]->canPlace)
        state.SkipWithError("the pieces do not fit as this board should let them");
}
BENCHMARK(BM_FitAnywhereThreePieces);

// The yardstick of the fit test: the bitboard scan alone, for the same three shapes on the
// same board, stopping at the second place as the fit test does.
void BM_BitboardFitScanThreePieces(benchmark::State& state) {
    auto app = MakeApp();
    BoardScene scene = BoardScene::Build(*app);
    scene.Fill(kHalfFull);
    std::vector<engine::Ref<ninefold::BlockContainer>> tray{scene.Spawn(6, 0), scene.Spawn(5, 1),
                                                            scene.Spawn(22, 2)};
    std::vector<const ninefold::ShapeMatrix*> shapes;
    for (auto& piece : tray) shapes.push_back(piece->transferMatrix.get());
    int fits = 0;
    for (auto _ : state) {
        fits = 0;
        for (const ninefold::ShapeMatrix* shape : shapes) {
            int row = -1, column = -1;
            fits += scene.map->FindFits(*shape, 2, &row, &column);
            benchmark::DoNotOptimize(row);
        }
        benchmark::DoNotOptimize(fits);
    }
    // The vertical two fits in more than one place; the line of five and the big corner nowhere.
    if (fits != 2) state.SkipWithError("the board is not the one the fit test measures");
}
BENCHMARK(BM_BitboardFitScanThreePieces);

void BM_DropClearingTwoRowsAndASquare(benchmark::State& state) {
    auto app = MakeApp();
    BoardScene scene = BoardScene::Build(*app);
    // A vertical two at the top-left completes rows 0 and 1 and square 0.
    const std::vector<std::string> board = {"011111111", "011111111", "111000000", "000000000", "000000000",
                                            "000000000", "000000000", "000000000", "000000000"};
    ninefold::BlockContainer* piece = scene.Spawn(6, 0);
    piece->UpdateYOffset();
    piece->ClickScale(true);
    piece->DragMove({0, 0});
    engine::Vec2 finger = scene.FingerForAnchorOn(*piece, 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Drop the last clear's animations, so that the tweens do not pile up.
        app->tweens().KillAll();
        app->tweens().Update(0, 0);
        scene.Fill(board);
        piece->DragMove(finger);
        piece->MatchingByFirstBlock(*scene.map);
        scene.map->CheckFullFilled(*piece);
        state.ResumeTiming();
        piece->Match();
        scene.map->ClearBlocks();
        benchmark::DoNotOptimize(scene.map->clearCount);
    }
    if (scene.map->GetClearCount() != 3) state.SkipWithError("the drop did not clear two rows and a square");
}
BENCHMARK(BM_DropClearingTwoRowsAndASquare);

}  // namespace
