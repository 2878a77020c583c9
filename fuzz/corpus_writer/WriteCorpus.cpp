// Writes the seed inputs of the fuzz targets that the game itself stores: a classic
// game is played headless by a simple player and left to the background after some of
// its turns, and what the store then holds is written out, named after the key and the
// moment. Run it from the build tree: write_fuzz_corpus <fuzz/corpus folder>.
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "support/BoardScene.h"
#include "support/ClassicPlay.h"
#include "support/LevelLogicDriver.h"

namespace {

using namespace ninefold;

constexpr float kFrame = 1.0f / 60.0f;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    std::printf("%s\n", file.string().c_str());
}

engine::AppConfig Config(uint64_t seed, const std::filesystem::path& dataDir) {
    engine::AppConfig config;
    config.dataDir = dataDir;
    config.headless = true;
    config.logToConsole = false;
    config.width = 1080;
    config.height = 1920;
    config.seed = seed;
    config.date = engine::DateTime{2026, 12, 29, 12, 0, 0};
    return config;
}

// One classic game from a new install to its end; the saved game is written after the
// turns in `dumpTurns`, and every record of the store once the game is over.
// With a data folder, the store is a file as on a player's machine.
void PlayGame(const std::filesystem::path& corpus, uint64_t seed, const std::set<int>& dumpTurns,
              const std::string& prefix, const std::filesystem::path& dataDir = {}) {
    engine::Application app(Config(seed, dataDir));
    PlayerManager::Instance()->Init();
    BlockContainerSpawnManager::Instance()->Init();
    DataGameSettingSaver::Instance()->SetGameMusic(seed % 2 == 0);
    auto scene = testing_support::BoardScene::Build(app);
    auto game = std::make_unique<GameSudoku>(scene.map, nullptr);
    auto* driver = testing_support::LevelLogicDriver::Attach(scene, game.get());
    driver->onBackground = [&] { game->SaveGame(); };
    driver->WatchGameOver();
    app.Step(kFrame);
    game->NewGame();
    app.Step(kFrame);

    auto saved = [&] { return app.prefs().GetString(DataConfig::Prefs_SudokuLevel); };
    // Without a corpus folder the game is only played, for its store file.
    auto writeSeed = [&](const std::filesystem::path& name, const std::string& text) {
        if (!corpus.empty()) WriteFile(corpus / name, text);
    };
    writeSeed(std::filesystem::path("saved_game") / (prefix + "new_game.json"), saved());
    for (int turn = 1; turn <= 400 && game->gameState != GameState::complete; ++turn) {
        testing_support::ClassicMove move = testing_support::ChooseClassicMove(*game, *scene.map);
        if (!move) break;
        testing_support::PlayClassicMove(app, *scene.map, move, 6, [&] { app.Step(kFrame); });
        for (int frame = 0; frame < 40; ++frame) app.Step(kFrame);
        if (dumpTurns.count(turn)) {
            app.SetPaused(true);
            app.SetPaused(false);
            writeSeed(
                std::filesystem::path("saved_game") / (prefix + "turn_" + std::to_string(turn) + ".json"),
                saved());
        }
    }
    for (int frame = 0; frame < 300; ++frame) app.Step(kFrame);
    writeSeed(std::filesystem::path("saved_game") / (prefix + "game_over.json"), saved());

    // The records of a player who has played one game, for the record readers and the start-up.
    for (const char* key :
         {DataConfig::Prefs_PlayerInfo, DataConfig::Prefs_SudokuLevel, DataConfig::Prefs_DailyLevelInfo,
          DataConfig::Prefs_DailyTaskInfo, DataConfig::Prefs_GuidenceInfo, DataConfig::Prefs_PropInfo,
          DataConfig::Prefs_PlayerRank, DataConfig::Prefs_PlayerRewardInfo, DataConfig::Prefs_ScoreRecord,
          DataConfig::Prefs_MonthlyChallengeRecord, DataConfig::Prefs_JigsawLevelData,
          DataGameSettingSaver::GameSettingSaveName}) {
        const std::string text = app.prefs().GetString(key);
        if (text.empty() || !prefix.empty()) continue;
        writeSeed(std::filesystem::path("records") / ("played_" + std::string(key) + ".json"), text);
        writeSeed(std::filesystem::path("startup") / ("played_" + std::string(key) + ".json"), text);
    }
    game.reset();
    app.prefs().Save();
}

// The store file of a played game, and that of a first start-up, as the player's data
// folder holds them once the game has closed.
void WriteStoreFiles(const std::filesystem::path& corpus) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ninefold-corpus-" + std::to_string(getpid()));
    for (const char* name : {"first_start", "played_game"}) {
        std::filesystem::remove_all(folder);
        if (std::string(name) == "first_start") {
            engine::Application app(Config(5, folder));
            PlayerManager::Instance()->Init();
            app.prefs().Save();
        } else {
            PlayGame({}, 17, {}, "", folder);
        }
        std::ifstream in(folder / "prefs.sqlite3", std::ios::binary);
        WriteFile(corpus / "preference_file" / (std::string(name) + ".sqlite3"),
                  std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_corpus <fuzz/corpus folder>\n");
        return 2;
    }
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::filesystem::path corpus = argv[1];
    PlayGame(corpus, 11, {1, 5, 12, 25}, "");
    PlayGame(corpus, 29, {8, 40}, "seed29_");
    WriteStoreFiles(corpus);
    return 0;
}
