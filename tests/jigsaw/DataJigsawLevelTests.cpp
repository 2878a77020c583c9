/*
 * Checks how jigsaw levels open from a pool of unlock score. A CSV catalogue gives each level its
 * file and its price; added score gathers in the pool, and CheckCanUnLockLevels spends it on the
 * next levels in order until the pool is too small or the catalogue ends. The parser and the level
 * record are first driven directly, then through PlayerManager::Init, which must run after the
 * catalogue file and the stored preferences are in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "jigsaw/CSVOperator.h"
#include "jigsaw/DataJigsawLevel.h"
#include "progress/PlayerManager.h"
#include "support/GameHarness.h"

using ninefold::CSVOperator;
using ninefold::DataJigsawLevel;
using ninefold::PlayerManager;

namespace {

constexpr const char* kCatalogue = "关卡索引,对应关卡Id,解锁分数,\r\n1,4,4000,\r\n2,9,4000,\r\n3,2,4000,\r\n";

TEST(JigsawCatalogue, RowsFollowTheHeaderOnePerLine) {
    testing_support::GameHarness h;
    const auto rows = CSVOperator::ParseLevelIdIndex(std::string(kCatalogue) + "x,y,z,\r\n\r\n4,7,6000,");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].fileId, 9);
    EXPECT_EQ(rows[3].unLockScore, 6000);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 "JigsawLevelConfig.csv: line 5 is not a level row; skipped"));
}

TEST(JigsawLevels, OpenAsFarAsThePoolPays) {
    DataJigsawLevel level = DataJigsawLevel::Default();
    level.LevelFileIdIndexList = CSVOperator::ParseLevelIdIndex(kCatalogue);
    level.AddUpJigsawUnlockScore(3999);
    EXPECT_FALSE(level.CheckCanUnLockLevels());
    // The pool is now 3999 + 4002 = 8001, which pays for two levels at 4000 and leaves 1.
    level.AddUpJigsawUnlockScore(4002);
    EXPECT_TRUE(level.CheckCanUnLockLevels());
    EXPECT_EQ(level.currentLevel, 2);
    EXPECT_EQ(level.GetTotalScores(), 1);
    level.AddUpJigsawUnlockScore(1000000);
    EXPECT_TRUE(level.CheckCanUnLockLevels());
    EXPECT_EQ(level.currentLevel, 3);  // no more levels in the catalogue
}

// A start-up of the player records with a catalogue among the resources.
TEST(JigsawLevels, StartUpTakesANewCatalogueAndOpensWhatThePoolPaysFor) {
    testing_support::TempFolder resources;
    std::ofstream(resources.path() / "JigsawLevelConfig.csv") << kCatalogue;
    engine::AppConfig config;
    config.headless = true;
    config.logToConsole = false;
    config.resourceDir = resources.path();
    config.date = engine::DateTime{2026, 12, 29, 12, 0, 0};
    engine::Application app(config);
    // 9000 pays for two levels and leaves 1000. This record holds no level list, so the list saved
    // below comes from the CSV file.
    app.prefs().SetString("Prefs_JigsawLevel", R"({"currentLevel":0,"recordScores":9000})");

    PlayerManager* player = PlayerManager::Instance();
    player->Init();
    EXPECT_EQ(player->GetReachLevelId(), 2);
    EXPECT_EQ(player->GetAddUpUnlockScore(), 1000);
    EXPECT_EQ(player->GetLevelFileId(2), 9);
    EXPECT_EQ(player->GetLevelFileIdIndex().size(), 3u);
    EXPECT_EQ(
        app.prefs().GetString("Prefs_JigsawLevel"),
        R"({"currentLevel":2,"recordScores":1000,"LevelFileIdIndexList":[{"levelId":1,"fileId":4,"unLockScore":4000},)"
        R"({"levelId":2,"fileId":9,"unLockScore":4000},{"levelId":3,"fileId":2,"unLockScore":4000}],)"
        R"("levelFinishedDate":null})");

    player->AddLevelFinishDate(1, {2026, 12, 29});
    // The first finish date stays when the level is finished again.
    player->AddLevelFinishDate(1, {2026, 12, 30});
    EXPECT_TRUE(player->IsJigsawLevelFinished(1));
    EXPECT_EQ(player->GetLevelFinishDate(1), (engine::DateTime{2026, 12, 29}));
    EXPECT_FALSE(player->IsJigsawLevelFinished(2));
}

}  // namespace
