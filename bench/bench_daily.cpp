// What the daily challenge calendar costs: its first show, which builds the twelve month
// pages (about 370 day tiles) and refreshes the current one; a move to the next page
// and back; and what it adds to start-up (the screen's shell and the trophy screen are
// made with the scene, the pages only on the first show), beside the whole start-up to
// the home screen. Headless, without drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIHome.h"

namespace {

using namespace ninefold;

constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    UIControl* hub = nullptr;
    Scene() {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
    }
};

// A player with a month and a half of wins: tiles with crowns and flags to refresh.
void WinSomeDays() {
    PlayerManager& player = *PlayerManager::Instance();
    for (int day = 1; day <= 30; ++day) player.CompleteDailyLevel(11, day, DataConfig::Id_ScoreMode, 1);
    for (int day = 1; day <= 20; ++day)
        for (int mode = DataConfig::Id_ScoreMode; mode <= DataConfig::Id_ClearMode; ++mode)
            player.CompleteDailyLevel(12, day, mode, 1);
}

void BM_DailyFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        WinSomeDays();
        UIDailyChallenge* daily = scene->hub->uiDailyChallenge.Get();
        state.ResumeTiming();
        daily->Show(false);
        state.PauseTiming();
        if (!daily->calendarManager || daily->calendarManager->calendarCount != 12 ||
            daily->pageParents[11]->ChildCount() < 28)
            state.SkipWithError("the calendar was not built");
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DailyFirstShow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DailyPageMove(benchmark::State& state) {
    Scene scene;
    WinSomeDays();
    UIDailyChallenge* daily = scene.hub->uiDailyChallenge.Get();
    daily->Show(false);
    // The first refresh of each page lands its crowns: let them play out once.
    for (int i = 0; i < 2; ++i) {
        daily->MoveToNextPageOnClick();
        scene.h.StepSeconds(0.6f);
    }
    daily->MoveToPreviousPageOnClick();
    scene.h.StepSeconds(0.6f);
    daily->MoveToPreviousPageOnClick();
    scene.h.StepSeconds(0.6f);
    bool older = true;
    for (auto _ : state) {
        if (older)
            daily->MoveToNextPageOnClick();
        else
            daily->MoveToPreviousPageOnClick();
        older = !older;
    }
    if (daily->currentPageIndex > 1) state.SkipWithError("a move was refused");
}
BENCHMARK(BM_DailyPageMove)->Unit(benchmark::kMicrosecond);

// The part of start-up this screen adds: its shell and the trophy screen, made with the scene.
void BM_StartUpDailyScreens(benchmark::State& state) {
    Scene scene;
    engine::Resources& resources = scene.h.app().resources();
    engine::GameObject* canvas = scene.hub->canvas.Get();
    for (auto _ : state) {
        engine::GameObject* daily = resources.Instantiate("Prefabs/UIDailyChallenge", canvas);
        engine::GameObject* trophies = resources.Instantiate("Prefabs/UITrophyDisplay", canvas);
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(daily);
        engine::GameObject::DestroyImmediate(trophies);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpDailyScreens)->Unit(benchmark::kMicrosecond);

// The whole in-process start-up: the scene built and stepped until the home screen shows.
void BM_StartUpToHome(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<testing_support::GameHarness>(testing_support::MemoryOnly());
        state.ResumeTiming();
        UIControl* hub = BuildGameScene(h->app());
        do h->Step(1, kFrame);
        while (!hub->uiHome->IsShow());
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
