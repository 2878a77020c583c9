// The bot's turns per second two ways: classic games by the rules alone (no scene, no
// events), and the same bot playing the real game by touch with every frame. The
// think time per turn is what the brain costs either way; the rest of a turn is the
// rules' own cost, or the cost of everything around them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "bot/BotPlayer.h"
#include "bot/BotRulesGame.h"
#include "engine/Application.h"
#include "progress/PlayerManager.h"
#include "runtime/PropType.h"
#include "shell/GameScene.h"
#include "support/GameHarness.h"

namespace {

using namespace ninefold;

// Both benchmarks play the same work in each iteration: the first kTurns moves of the
// classic game of seed 1, 2, 3 … (a strong game lasts thousands of moves), so the figures
// do not hang on how long the run is.
constexpr int kTurns = 2000;
constexpr int kGames = 2;

// The rules alone. The second argument is the rotate prop's budget: with 0 the search takes
// the pieces as they lie (a budget searches every quarter turn too, four times as wide).
void BM_BotRulesOnly(benchmark::State& state) {
    uint64_t seed = 1;
    int64_t turns = 0, chooses = 0, positions = 0, score = 0, games = 0;
    double think = 0, wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        BotRulesGameOptions options;
        options.seed = seed++;
        options.maxTurns = static_cast<int>(state.range(0));
        options.rotations = static_cast<int>(state.range(1));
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
BENCHMARK(BM_BotRulesOnly)
    ->ArgNames({"turns", "rotations"})
    ->Args({kTurns, 0})
    ->Iterations(kGames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same bot through the whole game: the home screen, pointer events on the game
// screen, every frame a finger's drag spans with its effects and animations, the saves.
// Each iteration starts the program afresh (not timed) and plays the first kTurns moves of
// its seed's game; a game that ends sooner goes on by its revive or a new game. With
// rotate:0 the player holds neither the rotate prop nor coins to buy it, so the bot searches
// as narrowly as BM_BotRulesOnly/rotations:0; with rotate:1 it is a new player's game, whose
// rotate props and coins widen the search until they are spent.
void BM_BotFullScene(benchmark::State& state) {
    uint64_t seed = 1;
    const int stretch = static_cast<int>(state.range(0));
    const bool rotate = state.range(1) != 0;
    int64_t turns = 0, chooses = 0, positions = 0;
    double think = 0, logic = 0, frames = 0, score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempFolder folder;
        engine::AppConfig config = testing_support::HeadlessConfig();
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        config.dataDir = folder.path();
        config.seed = seed++;
        auto app = std::make_unique<engine::Application>(config);
        testing_support::SeedReturningPlayer(*app);
        BuildGameScene(*app);
        if (PlayerManager* player = PlayerManager::Instance(); player && !rotate) {
            player->SetProp(PropType::rotate, 0);
            player->UsePlayerCoins(player->GetPlayerCoins());
        }
        BotPlayer bot(*app, {});
        if (!bot.EnterGame()) {
            state.SkipWithError(bot.lastError().c_str());
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < stretch; ++i) {
            const BotPlayer::TurnResult result = bot.PlayTurn();
            bool revived = false;
            if (result == BotPlayer::TurnResult::gameOver && bot.FinishGame(revived)) continue;
            if (result != BotPlayer::TurnResult::played) {
                state.SkipWithError(bot.lastError().c_str());
                return;
            }
        }
        state.PauseTiming();
        const BotStats& s = bot.stats();
        turns += s.turns;
        think += s.thinkSeconds;
        logic += s.logicSeconds;
        frames += s.frameSeconds;
        chooses += bot.brain().Chooses();
        positions += bot.brain().TotalPositions();
        score += bot.CurrentScore();
        app.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(turns);
    state.counters["turns/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["think_ms/turn"] = n > 0 ? 1000.0 * think / n : 0.0;
    state.counters["logic_ms/turn"] = n > 0 ? 1000.0 * logic / n : 0.0;
    state.counters["frames_ms/turn"] = n > 0 ? 1000.0 * frames / n : 0.0;
    state.counters["positions/choose"] =
        chooses ? static_cast<double>(positions) / static_cast<double>(chooses) : 0.0;
    state.counters["score"] = state.iterations() ? score / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_BotFullScene)
    ->ArgNames({"turns", "rotate"})
    ->Args({kTurns, 0})
    ->Args({kTurns, 1})
    ->Iterations(kGames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
