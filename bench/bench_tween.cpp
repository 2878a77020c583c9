// What the tween phase of a frame costs when a busy screen animates many things at once
// (a board clearing, stars pulsing), and what starting a tween costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

void BM_TweenPhase(benchmark::State& state) {
    Application app(testing_support::HeadlessConfig());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Block");
        if (i % 2 == 0) {
            // Looping without end (-1) keeps the tween running however many iterations are timed,
            // so the load stays the same. The empty callback adds the cost of an OnUpdate call.
            Tweens::LocalMove(go, {1, 2, 0}, 0.5f)->SetLoops(-1, LoopType::Yoyo)->OnUpdate([] {});
        } else {
            auto s = Sequence::Create();
            s->Append(Tweens::Scale(go, 1.2f, 0.2f))
                ->Join(Tweens::LocalRotate(go, 30, 0.2f))
                ->SetLoops(-1, LoopType::Yoyo);
        }
    }
    // A zero-length update ahead of the timed loop keeps first-update work out of the measurement.
    app.tweens().Update(0, 0);
    for (auto _ : state) app.tweens().Update(1.0f / 60, 1.0f / 60);
    // An item is one object, not one tween: with 100 objects, 50 moves and 50 sequences of two
    // make 150 tweens, counted as 100 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenPhase)->Arg(100)->Arg(1000);

void BM_StartTween(benchmark::State& state) {
    Application app(testing_support::HeadlessConfig());
    GameObject* go = GameObject::Create("Piece");
    for (auto _ : state) {
        auto t = Tweens::LocalMove(go, {1, 2, 0}, 0.2f)->SetEase(Ease::OutBack)->OnComplete([] {});
        benchmark::DoNotOptimize(t);
        // The kill and the zero-length update after it are timed too, so the result covers a
        // tween's start and its removal.
        t->Kill();
        app.tweens().Update(0, 0);
    }
}
BENCHMARK(BM_StartTween);

}  // namespace
