// Arbitrary text as the saved classic game ("SudokuLevel"), resumed as a start-up does:
// the player's records are read, then the classic game loads it onto a 9 x 9 board
// with three tray slots and a save box. Resuming must never crash. A saved game that
// cannot be resumed leaves a new game on an empty board; one that can lays exactly the
// board, the score and the pieces it stores. Whatever the game then saves is a record
// it resumes itself, and saving that again writes the same text.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "runtime/RecordJson.h"
#include "support/BoardScene.h"

namespace {

using fuzz_support::Require;

using namespace ninefold;

constexpr float kFrame = 1.0f / 60.0f;
constexpr uint64_t kSeed = 7;
constexpr engine::DateTime kLaunch{2026, 12, 29, 12, 0, 0};

engine::AppConfig QuietConfig() {
    engine::AppConfig config = fuzz_support::QuietConfig(kSeed, kLaunch);
    config.width = 1080;
    config.height = 1920;
    return config;
}

// The game screen's board, built once: like the screen, it outlives the games played on it.
struct GameScreen {
    engine::Application app{QuietConfig()};
    testing_support::BoardScene scene;
    std::vector<std::string> slotNames;
    GameScreen() {
        scene = testing_support::BoardScene::Build(app);
        // The pieces' shapes are read once, when the game's scene is built; each game then
        // draws its own weights.
        BlockContainerSpawnManager::Instance()->Init();
        // The game screen's names, which saved games may name their slots by.
        for (size_t i = 0; i < scene.slots.size(); ++i) {
            scene.slots[i]->SetName("SpawnLocation" + std::to_string(i));
            slotNames.push_back(scene.slots[i]->name());
        }
    }
};

GameScreen& TheScreen() {
    static GameScreen screen;
    return screen;
}

// The record as the classic game checks it before resuming, or nothing.
std::optional<DataLevelSudokuInfo> Resumable(const std::string& text,
                                             const std::vector<std::string>& slotNames) {
    std::optional<Json> json = record_json::Parse(text);
    if (!json) return std::nullopt;
    std::string fault;
    std::optional<DataLevelSudokuInfo> record = DataLevelSudokuInfo::FromJson(*json, fault);
    if (!record || record->gameState != GameState::playing || !record->FindFault().empty() ||
        !record->FindFault(slotNames).empty())
        return std::nullopt;
    return record;
}

int StoredCount(const DataMapInfo& info, int row, int column) {
    if (!info.mapData) return info.mapMatrix[row][column];
    const auto cells = info.mapData->find(row);
    if (cells == info.mapData->end()) return 0;
    const auto cell = cells->second.find(column);
    return cell == cells->second.end() ? 0 : cell->second;
}

// One launch of the game on the stored text: the start-up reads the records, and the
// game screen puts a classic game on its board, which resumes; Leave is the trip to the
// background, which stores the game.
class Launch {
  public:
    Launch(GameScreen& screen, const std::string& stored) : app_(screen.app), scene_(screen.scene) {
        // Each launch deals as the first one did, at the same moment: an input that fails
        // replays alike on its own, and a new game takes its pieces back from the pool
        // instead of making more of them input after input (which libFuzzer's leak check
        // would take for a leak and look into at great cost).
        app_.random().Seed(kSeed);
        app_.clock().Fix(kLaunch);
        engine::PreferenceStore& prefs = app_.prefs();
        prefs.DeleteAll();
        prefs.SetString(DataConfig::Prefs_SudokuLevel, stored);
        PlayerManager::Instance()->Init();
        game_ = std::make_unique<GameSudoku>(scene_.map, nullptr);
    }
    // Leaving the game screen: the pieces go back to the pool.
    ~Launch() {
        game_->QuitGame();
        game_.reset();
        app_.Step(kFrame);
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    GameSudoku& game() { return *game_; }

    void Resume() {
        game_->LoadGame();
        app_.Step(kFrame);
    }

    std::vector<int> TrayIds() {
        std::vector<int> ids;
        for (auto& piece : game_->Containers())
            if (piece && piece->blockArea == BlockArea::containerArea) ids.push_back(piece->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int BoxId() {
        for (auto& piece : game_->Containers())
            if (piece && piece->blockArea == BlockArea::extraArea) return piece->id;
        return -1;
    }
    int Count(int row, int column) { return scene_.map->GetBlockMap(row, column)->clearCount; }
    bool BoardEmpty() {
        for (int row = 0; row < DataMapInfo::kSide; ++row)
            for (int column = 0; column < DataMapInfo::kSide; ++column)
                if (Count(row, column) != 0) return false;
        return true;
    }

    // The game left to the background: what the store holds afterwards.
    std::string Leave() {
        game_->SaveGame();
        return app_.prefs().GetString(DataConfig::Prefs_SudokuLevel);
    }

  private:
    engine::Application& app_;
    testing_support::BoardScene& scene_;
    std::unique_ptr<GameSudoku> game_;
};

void CheckResumed(Launch& launch, const DataLevelSudokuInfo& record) {
    GameSudoku& game = launch.game();
    Require(game.CurrentScore() == record.score);
    for (int row = 0; row < DataMapInfo::kSide; ++row)
        for (int column = 0; column < DataMapInfo::kSide; ++column)
            Require(launch.Count(row, column) == StoredCount(record.mapInfo, row, column));
    std::vector<int> tray = record.mapInfo.TrayShapeIds();
    std::sort(tray.begin(), tray.end());
    // A tray with no piece of its own gets a new wave, as at the end of a turn.
    if (!tray.empty()) Require(launch.TrayIds() == tray);
    Require(launch.BoxId() == (record.mapInfo.extraContainerId > 0 ? record.mapInfo.extraContainerId : -1));
}

void CheckNewGame(Launch& launch) {
    Require(launch.game().gameState == GameState::start);
    Require(launch.game().CurrentScore() == 0);
    Require(launch.BoardEmpty());
    Require(launch.TrayIds().size() == 3 && launch.BoxId() == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameScreen& screen = TheScreen();
    const std::vector<std::string>& slotNames = screen.slotNames;
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string left;
    bool resumed = false;
    {
        Launch launch(screen, text);
        std::optional<DataLevelSudokuInfo> record = Resumable(text, slotNames);
        launch.Resume();
        if (record) {
            CheckResumed(launch, *record);
            resumed = true;
        } else {
            CheckNewGame(launch);
        }
        left = launch.Leave();
    }

    // The game reads back what it wrote; a game that is still on resumes to the same record.
    std::optional<Json> json = record_json::Parse(left);
    Require(json.has_value());
    std::string fault;
    std::optional<DataLevelSudokuInfo> written = DataLevelSudokuInfo::FromJson(*json, fault);
    Require(written.has_value() && written->FindFault(slotNames).empty());
    if (!resumed || written->gameState != GameState::playing) return 0;
    Launch again(screen, left);
    again.Resume();
    CheckResumed(again, *written);
    Require(again.Leave() == left);
    return 0;
}
