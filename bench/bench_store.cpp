// What a Save costs the player: the game saves after moves, so one changed record in a
// store of realistic size must stay cheap. Each is measured as the game saves (every Save
// synced to the disk, so that a power cut loses at most the move in hand) beside a store
// that syncs only at its checkpoints. The folder is a temporary one: on a disk, as the
// player's is, unless the system keeps its temporary files in memory. Also how loading the terms table grows
// with its size, broken quotes included (it must stay linear).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "support/GameHarness.h"

namespace {

// A record as the game writes them: a JSON text of about this many bytes.
std::string Record(size_t bytes, int serial) {
    std::string json = "{\"serial\":" + std::to_string(serial) + ",\"cells\":\"";
    while (json.size() + 2 < bytes) json += "0123456789abcdef"[json.size() % 16];
    return json + "\"}";
}

constexpr int kRecords = 100;

using Durability = engine::PreferenceStore::Durability;

Durability DurabilityOf(int64_t arg) {
    return arg == 0 ? Durability::everySave : Durability::batched;
}
std::string Describe(Durability durability) {
    return durability == Durability::everySave ? "synced every Save (the game's)" : "synced at checkpoints";
}

void BM_SaveOneChangedRecord(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0));
    const Durability durability = DurabilityOf(state.range(1));
    testing_support::TempFolder folder;
    auto store = engine::PreferenceStore::OpenSqlite(folder.path() / "prefs.sqlite3", durability);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (int i = 0; i < kRecords; ++i) store->SetString("record." + std::to_string(i), Record(bytes, i));
    store->Save();
    int serial = kRecords;
    for (auto _ : state) {
        store->SetString("record.7", Record(bytes, ++serial));
        if (!store->Save()) state.SkipWithError("save failed");
    }
    state.SetLabel(std::to_string(kRecords) + " records of " + std::to_string(bytes) + " B, " +
                   Describe(durability));
}
BENCHMARK(BM_SaveOneChangedRecord)->ArgsProduct({{64, 1024, 16384}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_SaveOneChangedInt(benchmark::State& state) {
    const Durability durability = DurabilityOf(state.range(0));
    testing_support::TempFolder folder;
    auto store = engine::PreferenceStore::OpenSqlite(folder.path() / "prefs.sqlite3", durability);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (int i = 0; i < kRecords; ++i) store->SetInt("count." + std::to_string(i), i);
    store->Save();
    int value = 0;
    for (auto _ : state) {
        store->SetInt("count.7", ++value);
        if (!store->Save()) state.SkipWithError("save failed");
    }
    state.SetLabel(Describe(durability));
}
BENCHMARK(BM_SaveOneChangedInt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Rows as translators write them, or the worst case for the reader: a quote that never
// closes near the top, followed by rows full of doubled quotes, read twice.
std::string Terms(int rows, bool broken) {
    std::string csv = "Key,English,简体中文\n";
    if (broken) csv += "BROKEN,\"never closed\n";
    for (int i = 0; i < rows; ++i)
        csv += "PUBLIC_TEXT_" + std::to_string(i) +
               (broken ? ",\"\"say \"\"hi\"\"\"\",你好\n" : ",\"Drag, drop, clear.\",拖动、放置、消除。\n");
    return csv;
}

engine::AppConfig Quiet() {
    engine::AppConfig config;
    config.headless = true;
    config.logToConsole = false;
    config.seed = 1;
    return config;
}

void LoadTerms(benchmark::State& state, bool broken) {
    engine::Application app(Quiet());  // owns the log the broken table writes to
    const std::string csv = Terms(static_cast<int>(state.range(0)), broken);
    for (auto _ : state) {
        engine::Localization terms;
        benchmark::DoNotOptimize(terms.LoadFromText(csv));
    }
    state.SetComplexityN(static_cast<int64_t>(csv.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * csv.size()));
}
void BM_LoadTerms(benchmark::State& state) {
    LoadTerms(state, false);
}
void BM_LoadTermsWithBrokenQuote(benchmark::State& state) {
    LoadTerms(state, true);
}
BENCHMARK(BM_LoadTerms)
    ->RangeMultiplier(8)
    ->Range(64, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTermsWithBrokenQuote)
    ->RangeMultiplier(8)
    ->Range(64, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
