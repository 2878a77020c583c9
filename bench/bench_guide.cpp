// What the guide costs: laying one of its boards (the step file found, read and parsed,
// the board laid, the one piece made in its slot; the file warm in the system's cache),
// and opening the guide over home (the dialog built, its own board of 81 cells, the
// first board laid once its 0.2 s have passed), without drawing.
#include <benchmark/benchmark.h>

#include "modes/GameTutorial.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UITipHelp.h"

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

void BM_GuideLoadStep(benchmark::State& state) {
    Scene scene;
    scene.hub->ShowUITipHelp();
    scene.h.StepSeconds(0.5f);
    UITipHelp* help = scene.hub->uiTipHelp.Get();
    if (!help || !help->levelTutorial) {
        state.SkipWithError("the guide did not open");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        if (!help->levelTutorial->LoadLevel(step)) state.SkipWithError("a shipped step does not load");
        step = (step + 1) % UITipHelp::kBoardSteps;
    }
}
BENCHMARK(BM_GuideLoadStep)->Unit(benchmark::kMicrosecond);

void BM_GuideOpenToFirstBoard(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.hub->ShowUITipHelp();
        scene.h.StepSeconds(0.25f);
        UITipHelp* help = scene.hub->uiTipHelp.Get();
        if (!help || !help->container) {
            state.SkipWithError("the first board did not come");
            return;
        }
        state.PauseTiming();
        help->CloseGuide();
        scene.h.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuideOpenToFirstBoard)->Unit(benchmark::kMillisecond);

}  // namespace
