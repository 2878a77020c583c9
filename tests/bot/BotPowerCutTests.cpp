// Power cuts at random moments of play: a careless bot plays while the store's files go
// through a file system that knows what each sync made safe, and at a random write or
// sync the power goes: the files stay as the disk may hold them (what was written since
// each file's last sync lost, or torn at a sector, or scattered). The game then starts
// on what is left and plays on, round after round. After every cut the store opens
// without damage and holds exactly what it held after one of the game's saves, never a
// mix or a torn record; nothing synced is lost; every record reads; and the stored game
// is continued, board and score, when it was in play, or a new one starts when not.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/AdSdk.h"
#include "ads/RateController.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "modes/GameSudoku.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/DataLevelSudokuInfo.h"
#include "runtime/DataConfig.h"
#include "runtime/RecordJson.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "support/PowerCutVfs.h"
#include "support/StoredRecords.h"
#include "ui/UIGame.h"

namespace power_cut_tests {
namespace {

using namespace ninefold;
using testing_support::PowerCutVfs;

// A thousand cuts run with `make soak`; `make test` runs a few.
int Rounds() {
    return testing_support::EnvCount("NINEFOLD_CUT_ROUNDS", 12);
}

// Every key the game stores; the test checks at its end that the store holds no other.
const std::vector<std::string>& GameKeys() {
    static const std::vector<std::string> keys = {DataConfig::Prefs_PlayerInfo,
                                                  DataConfig::Prefs_SudokuLevel,
                                                  DataConfig::Prefs_DailyLevelInfo,
                                                  DataConfig::Prefs_DailyTaskInfo,
                                                  DataConfig::Prefs_GuidenceInfo,
                                                  DataConfig::Prefs_PropInfo,
                                                  DataConfig::Prefs_PlayerRank,
                                                  DataConfig::Prefs_PlayerRewardInfo,
                                                  DataConfig::Prefs_ScoreRecord,
                                                  DataConfig::Prefs_MonthlyChallengeRecord,
                                                  DataConfig::Prefs_JigsawLevelData,
                                                  DataGameSettingSaver::GameSettingSaveName,
                                                  RateController::kPrefsKey,
                                                  DataConfig::Prefs_SudokuStartTimes,
                                                  DataConfig::Prefs_PlayerBestSocreEver,
                                                  DataConfig::Prefs_PlayerCollectedTrophyInfo,
                                                  "Prefs_CompleteGame",
                                                  "first_game_start",
                                                  "first_game_complete",
                                                  "UnblockBannerTime",
                                                  "UnblockIntiTime"};
    return keys;
}

// The whole of what the store holds, as one text.
std::string StoreState(const engine::PreferenceStore& prefs) {
    std::string state;
    for (const std::string& key : GameKeys()) {
        if (!prefs.HasKey(key)) continue;
        constexpr const char* kNumber = "\x01";
        const std::string text = prefs.GetString(key, kNumber);
        state += key + (text == kNumber ? "=" + std::to_string(prefs.GetInt(key)) : ":" + text) + "\n";
    }
    return state;
}

std::vector<std::string> StoredKeys(const std::filesystem::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return keys;
}

// One transaction of the game, as the store held it when the transaction was written.
struct Commit {
    std::string state;
    int gameSaves = 0;  // saves of the classic game so far (one per move)
    uint64_t frame = 0;
};

struct Losses {
    int cuts = 0, movesLost = 0, maxMovesLost = 0, framesLost = 0, maxFramesLost = 0, resumed = 0;
    uint64_t syncs = 0, commits = 0, moves = 0;
};

int StoredCount(const DataMapInfo& info, int row, int column) {
    if (!info.mapData) return info.mapMatrix[row][column];
    const auto cells = info.mapData->find(row);
    if (cells == info.mapData->end()) return 0;
    const auto cell = cells->second.find(column);
    return cell == cells->second.end() ? 0 : cell->second;
}

std::string Errors(const engine::LogCapture& log) {
    std::string all;
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) all += line + "\n";
    return all;
}

TEST(BotPowerCutTest, AfterEveryCutTheStoreHoldsOneOfTheGamesSavesWhole) {
    PowerCutVfs vfs;
    testing_support::TempFolder folders[2];
    int live = 0;
    std::mt19937 rng(20261231);
    std::vector<Commit> history;
    size_t synced = 0;  // history entries that a sync of the log made safe
    std::optional<PowerCutVfs::Image> cut;
    size_t cutAt = 0;
    size_t syncedAtCut = 0;
    Losses losses;
    const int rounds = Rounds();
    for (int round = 0; round <= rounds; ++round) {
        SCOPED_TRACE("start after cut " + std::to_string(round));
        const std::filesystem::path folder = folders[live].path();
        engine::AppConfig config = testing_support::HeadlessConfig();
        config.resourceDir = NINEFOLD_TEST_RESOURCES;
        config.dataDir = folder;
        config.seed = 5000 + static_cast<uint64_t>(round);
        vfs.Forget();
        auto app = std::make_unique<engine::Application>(config);
        auto log = std::make_unique<engine::LogCapture>(app->log());
        const std::string opened = StoreState(app->prefs());

        std::optional<DataLevelSudokuInfo> stored;
        if (cut) {
            // The store holds one of the saves, not older than the last synced one.
            size_t match = history.size();
            for (size_t i = cutAt + 1; i-- > 0;)
                if (history[i].state == opened) {
                    match = i;
                    break;
                }
            ASSERT_LT(match, history.size()) << "a state the game never saved:\n" << opened;
            EXPECT_GE(match + 1, syncedAtCut) << "a synced save was lost";
            const int moves = history[cutAt].gameSaves - history[match].gameSaves;
            const auto frames = static_cast<int>(history[cutAt].frame - history[match].frame);
            // The game's store syncs every Save: at most the move in hand is lost.
            EXPECT_LE(moves, 1) << "moves lost to one cut";
            ++losses.cuts;
            losses.movesLost += moves;
            losses.framesLost += frames;
            losses.maxMovesLost = std::max(losses.maxMovesLost, moves);
            losses.maxFramesLost = std::max(losses.maxFramesLost, frames);
            const std::string text = app->prefs().GetString(DataConfig::Prefs_SudokuLevel);
            std::string fault;
            if (auto json = record_json::Parse(text)) stored = DataLevelSudokuInfo::FromJson(*json, fault);
        }
        EXPECT_EQ(testing_support::UnreadableRecords(), std::vector<std::string>{});
        if (round == rounds) break;

        history.assign(1, {opened, 0, 0});
        synced = 1;
        cut.reset();
        int gameSaves = 0;
        std::string lastGame = app->prefs().GetString(DataConfig::Prefs_SudokuLevel);
        // The cut comes at one of the next few thousand writes and syncs: often within a
        // few moves, now and then after the log has been carried into the database.
        const int ioBeforeCut = std::uniform_int_distribution<int>(1, 4000)(rng);
        const auto kind = static_cast<PowerCutVfs::CutKind>(rng() % 3);
        int io = 0;
        vfs.onIo = [&](const PowerCutVfs::Io& event) {
            if (event.commit) {
                const std::string game = app->prefs().GetString(DataConfig::Prefs_SudokuLevel);
                if (game != lastGame) ++gameSaves;
                lastGame = game;
                history.push_back({StoreState(app->prefs()), gameSaves, app->time().frameCount});
            }
            if (event.sync && event.fileName.ends_with("-wal")) synced = history.size();
            if (!cut && ++io == ioBeforeCut) {
                cut = vfs.Cut(folder, kind, rng);
                cutAt = history.size() - 1;
                syncedAtCut = synced;
            }
        };

        UIControl* hub = BuildGameScene(*app);
        ASSERT_TRUE(hub);
        if (AdSdk* ads = AdSdk::Instance()) ads->videoReady = round % 3 == 2;
        BotPlayer::Options options;
        options.randomMoves = true;
        options.seed = static_cast<uint64_t>(round) + 1;
        BotPlayer bot(*app, options);
        ASSERT_TRUE(bot.EnterGame()) << bot.lastError();
        UIGame* screen = hub->uiGame.Get();
        // The game in play when the power went is continued as it was saved.
        const bool resumable = stored && stored->gameState == GameState::playing;
        EXPECT_EQ(bot.ResumedGame(), resumable);
        if (resumable && bot.ResumedGame()) {
            ++losses.resumed;
            EXPECT_EQ(screen->Classic()->CurrentScore(), stored->score);
            for (int r = 0; r < DataMapInfo::kSide; ++r)
                for (int c = 0; c < DataMapInfo::kSide; ++c)
                    EXPECT_EQ(screen->mainMap->GetBlockMap(r, c)->clearCount,
                              StoredCount(stored->mapInfo, r, c))
                        << "row " << r << ", column " << c;
        }
        EXPECT_EQ(Errors(*log), "");

        for (int turns = 0; !cut && turns < 5000; ++turns) {
            switch (bot.PlayTurn()) {
                case BotPlayer::TurnResult::played:
                    break;
                case BotPlayer::TurnResult::gameOver: {
                    bool revived = false;
                    ASSERT_TRUE(bot.FinishGame(revived)) << bot.lastError();
                    break;
                }
                case BotPlayer::TurnResult::stuck:
                    FAIL() << bot.lastError();
            }
        }
        ASSERT_TRUE(cut) << "no cut came";
        losses.commits += history.size() - 1;
        losses.moves += history.back().gameSaves;
        vfs.onIo = nullptr;
        // The power is gone: what the game does from here never reaches the disk.
        log.reset();
        app.reset();
        live = 1 - live;
        std::filesystem::remove_all(folders[live].path());
        cut->WriteTo(folders[live].path());
        for (const auto& entry : std::filesystem::directory_iterator(folders[1 - live].path()))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
    losses.syncs = vfs.syncs();
    for (const std::string& key : StoredKeys(folders[live].path() / "prefs.sqlite3"))
        EXPECT_NE(std::find(GameKeys().begin(), GameKeys().end(), key), GameKeys().end())
            << "the test does not follow the key " << key;
    EXPECT_EQ(losses.cuts, rounds);
    std::printf(
        "power cuts: %d survived, %llu moves, %llu transactions, %llu syncs; moves lost per cut %.2f on "
        "average, %d at "
        "most; frames lost %.1f on average, %d at most; %d games continued\n",
        losses.cuts, static_cast<unsigned long long>(losses.moves),
        static_cast<unsigned long long>(losses.commits), static_cast<unsigned long long>(losses.syncs),
        losses.cuts ? static_cast<double>(losses.movesLost) / losses.cuts : 0.0, losses.maxMovesLost,
        losses.cuts ? static_cast<double>(losses.framesLost) / losses.cuts : 0.0, losses.maxFramesLost,
        losses.resumed);
}

}  // namespace
}  // namespace power_cut_tests
