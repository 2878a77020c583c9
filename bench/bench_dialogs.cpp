// The frame in which a dialog opens over its screen: the hub builds it from its template
// and shows it, and the next frame's update starts it (its texts, switches and cards
// filled) and lays it out. Update only, nothing drawn. Each dialog over the screen that
// opens it: the options, the statistics, the shop and the reward over home, the pause
// and the shop over a classic game. Closed without animation between iterations, out of
// the timing. Two of them also drawn, for comparison.
#include <benchmark/benchmark.h>

#include <functional>

#include "progress/DataReward.h"
#include "progress/RewardType.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipOption.h"
#include "ui/UITipPause.h"
#include "ui/UITipReward.h"
#include "ui/UITipScoreRecord.h"
#include "ui/UITipShop.h"

namespace {

using namespace ninefold;

testing_support::HarnessOptions Options(bool draw) {
    testing_support::HarnessOptions options = testing_support::MemoryOnly();
    options.offscreen = draw;
    return options;
}

struct Table {
    testing_support::GameHarness h;
    UIControl* hub = nullptr;

    Table(bool overGame, bool draw) : h(Options(draw)) {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        if (!overGame) return;
        hub->uiHome->Close(false);
        hub->uiGame->StartNewGame();
        h.StepSeconds(0.5f);
    }
};

template <class T>
void OpenFrame(benchmark::State& state, bool overGame, const std::function<void(UIControl&)>& open,
               engine::Ref<T> UIControl::*field, bool draw = false) {
    Table table(overGame, draw);
    UIControl& hub = *table.hub;
    for (auto _ : state) {
        open(hub);
        table.h.Step();
        state.PauseTiming();
        if (T* dialog = (hub.*field).Get()) dialog->Close(false);
        table.h.Step();
        if ((hub.*field).Get()) state.SkipWithError("the dialog did not close");
        state.ResumeTiming();
    }
}

void BM_OpenOptionsOverHome(benchmark::State& state) {
    OpenFrame(
        state, false, [](UIControl& hub) { hub.ShowUITipOption(); }, &UIControl::uiTipOption);
}
BENCHMARK(BM_OpenOptionsOverHome)->Unit(benchmark::kMillisecond);

void BM_OpenStatisticsOverHome(benchmark::State& state) {
    OpenFrame(
        state, false, [](UIControl& hub) { hub.ShowUITipScoreRecord(); }, &UIControl::uiTipScoreRecord);
}
BENCHMARK(BM_OpenStatisticsOverHome)->Unit(benchmark::kMillisecond);

void BM_OpenShopOverHome(benchmark::State& state) {
    OpenFrame(
        state, false, [](UIControl& hub) { hub.ShowUITipShop(); }, &UIControl::uiTipShop);
}
BENCHMARK(BM_OpenShopOverHome)->Unit(benchmark::kMillisecond);

void BM_OpenRewardOverHome(benchmark::State& state) {
    OpenFrame(
        state, false,
        [](UIControl& hub) {
            hub.ShowUITipReward(DataReward{RewardType::Coin, 150}, [] {});
        },
        &UIControl::uiTipReward);
}
BENCHMARK(BM_OpenRewardOverHome)->Unit(benchmark::kMillisecond);

void BM_OpenPauseOverGame(benchmark::State& state) {
    OpenFrame(
        state, true, [](UIControl& hub) { hub.uiGame->OnBtnShowUITipOption(); }, &UIControl::uiTipPause);
}
BENCHMARK(BM_OpenPauseOverGame)->Unit(benchmark::kMillisecond);

void BM_OpenShopOverGame(benchmark::State& state) {
    OpenFrame(
        state, true, [](UIControl& hub) { hub.uiGame->OnBtnShowUITipShop(); }, &UIControl::uiTipShop);
}
BENCHMARK(BM_OpenShopOverGame)->Unit(benchmark::kMillisecond);

// The same frames drawn by the software renderer at 1080x1920, for comparison: the
// first drawing of a dialog sets its texts and scales its sprites.
void BM_OpenShopOverHomeDrawn(benchmark::State& state) {
    OpenFrame(
        state, false, [](UIControl& hub) { hub.ShowUITipShop(); }, &UIControl::uiTipShop, true);
}
BENCHMARK(BM_OpenShopOverHomeDrawn)->Unit(benchmark::kMillisecond);

void BM_OpenPauseOverGameDrawn(benchmark::State& state) {
    OpenFrame(
        state, true, [](UIControl& hub) { hub.uiGame->OnBtnShowUITipOption(); }, &UIControl::uiTipPause,
        true);
}
BENCHMARK(BM_OpenPauseOverGameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
