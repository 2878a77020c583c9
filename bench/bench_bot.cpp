// The bot's turns per second two ways: whole classic games by the rules alone (no scene,
// no events), and the same bot playing the real game by touch with every frame. The
// think time per turn is what the brain costs either way; the rest of a turn is the
// rules' own cost, or the cost of everything around them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bot/BotPlayer.h"
#include "bot/BotRulesGame.h"
#include "engine/Application.h"
#include "shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

using namespace ninefold;

// One game a iteration, seeds 1, 2, 3 … so a run covers many games; capped so that a
// strong game does not make one iteration take minutes.
void BM_BotRulesOnly(benchmark::State& state) {
    uint64_t seed = 1;
    int64_t turns = 0, chooses = 0, positions = 0, score = 0, games = 0;
    double think = 0, wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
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
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["think_ms/turn"] = turns ? 1000.0 * think / static_cast<double>(turns) : 0.0;
    state.counters["think_ms/choose"] = chooses ? 1000.0 * think / static_cast<double>(chooses) : 0.0;
    state.counters["positions/choose"] =
        chooses ? static_cast<double>(positions) / static_cast<double>(chooses) : 0.0;
    state.counters["score/game"] = games ? static_cast<double>(score) / static_cast<double>(games) : 0.0;
    // Everything but the choosing: the rules' own cost.
    state.counters["rest_ms/turn"] = turns ? 1000.0 * (wall - think) / static_cast<double>(turns) : 0.0;
}
BENCHMARK(BM_BotRulesOnly)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same bot through the whole game: the home screen, pointer events on the game
// screen, every frame a finger's drag spans with its effects and animations, the saves.
// One Application for the run; each iteration is a stretch of moves of one long game.
void BM_BotFullScene(benchmark::State& state) {
    testing_support::TempFolder folder;
    engine::AppConfig config = testing_support::HeadlessConfig();
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.dataDir = folder.path();
    config.seed = 1;
    engine::Application app(config);
    BuildGameScene(app);
    BotPlayer bot(app, {});
    if (!bot.EnterGame()) {
        state.SkipWithError(bot.lastError().c_str());
        return;
    }
    const int stretch = static_cast<int>(state.range(0));
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < stretch; ++i) {
            const BotPlayer::TurnResult result = bot.PlayTurn();
            bool revived = false;
            if (result == BotPlayer::TurnResult::gameOver && bot.FinishGame(revived)) continue;
            if (result != BotPlayer::TurnResult::played) {
                state.SkipWithError(bot.lastError().c_str());
                return;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const BotStats& s = bot.stats();
    const double turns = static_cast<double>(s.turns);
    state.counters["turns/s"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
    state.counters["think_ms/turn"] = turns > 0 ? 1000.0 * s.thinkSeconds / turns : 0.0;
    state.counters["logic_ms/turn"] = turns > 0 ? 1000.0 * s.logicSeconds / turns : 0.0;
    state.counters["frames_ms/turn"] = turns > 0 ? 1000.0 * s.frameSeconds / turns : 0.0;
    // Everything but the choosing: the events, the game's logic, the frames, the saves.
    state.counters["rest_ms/turn"] = turns > 0 ? 1000.0 * (wall - s.thinkSeconds) / turns : 0.0;
    const BotBrain& brain = bot.brain();
    state.counters["positions/choose"] =
        brain.Chooses() ? static_cast<double>(brain.TotalPositions()) / static_cast<double>(brain.Chooses())
                        : 0.0;
    state.counters["score"] = bot.CurrentScore();
}
BENCHMARK(BM_BotFullScene)->Arg(500)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
