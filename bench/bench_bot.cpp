// The bot's turns per second: whole classic games by the rules alone (no scene, no
// events), the brain choosing every move. The think time per turn is what the brain costs
// a bot driving the real game; the rest is the rules' own cost.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bot/BotRulesGame.h"

namespace {

using namespace ninefold;

// One game a iteration, seeds 1, 2, 3 … so a run covers many games; capped so that a
// strong game does not make one iteration take minutes.
void BM_BotRulesOnly(benchmark::State& state) {
    uint64_t seed = 1;
    int64_t turns = 0, chooses = 0, positions = 0, score = 0, games = 0;
    double think = 0;
    for (auto _ : state) {
        BotRulesGameOptions options;
        options.seed = seed++;
        options.maxTurns = static_cast<int>(state.range(0));
        const BotRulesGameResult result = BotRulesGame(options).Play();
        benchmark::DoNotOptimize(result.score);
        turns += result.turns;
        chooses += result.chooses;
        positions += result.positions;
        score += result.score;
        think += result.thinkSeconds;
        ++games;
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["think_ms/turn"] = turns ? 1000.0 * think / static_cast<double>(turns) : 0.0;
    state.counters["think_ms/choose"] = chooses ? 1000.0 * think / static_cast<double>(chooses) : 0.0;
    state.counters["positions/choose"] =
        chooses ? static_cast<double>(positions) / static_cast<double>(chooses) : 0.0;
    state.counters["score/game"] = games ? static_cast<double>(score) / static_cast<double>(games) : 0.0;
}
BENCHMARK(BM_BotRulesOnly)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
