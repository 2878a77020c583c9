// One candidate level of each challenge with all its checks, as `ninefold levels generate`
// makes it: the score challenge's map on a live board with its check player's games, and a
// collect or clear board with its exhaustive search. Each iteration is the next of 100 seeds;
// the counters give the median and the worst candidate, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "support/BoardScene.h"
#include "support/GameHarness.h"
#include "tools/LevelFactory.h"

namespace {

using namespace ninefold;

constexpr int kSeeds = 100;

const LevelSettings& Settings() {
    static const LevelSettings settings = [] {
        LevelSettings s;
        std::string error;
        LoadLevelSettings(std::filesystem::path(NINEFOLD_SOURCE_DIR) / "levels/settings.json", s, error);
        return s;
    }();
    return settings;
}

void Report(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0.0 : ms.back();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <class Candidate>
void Run(benchmark::State& state, LevelMode mode, Candidate candidate) {
    std::vector<double> ms;
    int seed = 0, passed = 0;
    for (auto _ : state) {
        const int index = 1 + (seed * 37) % Settings().levels;
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::string> text =
            candidate(index, LevelSeed(Settings().masterSeed, mode, index, seed));
        if (text) passed += EvaluateLevel(Settings(), mode, *text).ok();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        seed = (seed + 1) % kSeeds;
    }
    state.counters["passed_%"] = ms.empty() ? 0.0 : 100.0 * passed / static_cast<double>(ms.size());
    Report(state, ms);
}

void BM_ScoreCandidate(benchmark::State& state) {
    engine::AppConfig config = testing_support::HeadlessConfig();
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    engine::Application app(config);
    testing_support::BoardScene scene = testing_support::BoardScene::Build(app);
    testing_support::TempFolder scratch;
    ScoreAttempts attempts(scene.map, Settings(), scratch.path());
    Run(state, LevelMode::score, [&](int index, uint64_t seed) { return attempts(index, seed); });
}
BENCHMARK(BM_ScoreCandidate)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);

void BM_ChallengeCandidate(benchmark::State& state) {
    const LevelMode mode = static_cast<LevelMode>(state.range(0));
    Run(state, mode,
        [&](int index, uint64_t seed) { return ChallengeAttempt(Settings(), mode, index, seed); });
}
BENCHMARK(BM_ChallengeCandidate)
    ->Arg(static_cast<int>(LevelMode::collect))
    ->Arg(static_cast<int>(LevelMode::clear))
    ->Iterations(kSeeds)
    ->Unit(benchmark::kMillisecond);

}  // namespace
