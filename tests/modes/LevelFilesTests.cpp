/*
 * Checks how level files are read, picked and laid on the board. The first tests hand strings
 * straight to the static readers of LevelConfigOperator and compare the parsed level or the exact
 * fault text. The DailyLevels tests write level files to a temporary folder, start the full game
 * on it, and then ask LevelManager for a mode and level number, judging the result by the board
 * returned and by the log. Those tests share the game's singletons and its log, so Boot comes
 * first and the log is cleared before messages are compared. The last tests run the game on its
 * shipped levels and lay out a picture board.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "modes/LevelConfigOperator.h"
#include "modes/LevelManager.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "support/LevelFolder.h"
#include "ui/UIGame.h"

namespace modes_tests {
namespace {

using namespace ninefold;
using testing_support::GameHarness;
using testing_support::HarnessOptions;
using testing_support::TempFolder;

// Builds the header and nine rows, ten lines in all. The default of -1 matches no row and gives an
// empty board. A filled row holds eight 1s and a closing 0, so it is recognisable in a loaded
// level without being a complete row.
std::string Board(int filledRow = -1) {
    std::string text = "[MapData]\n";
    // The line feed has to be a std::string: the conditional yields a plain character pointer, and
    // two of those cannot be added.
    for (int r = 0; r < 9; ++r) text += (r == filledRow ? "111111110" : "000000000") + std::string("\n");
    return text;
}
// Each label is exactly ten characters, which is the width the reader skips before it looks for
// the shape. The loaded shapes are therefore 1, 3 and 7, in that order.
const std::string kPieces = "[ContainersData]\nContainer1 1\nContainer2 3\nContainer3 7\n";

// The same level as the score challenge's JSON.
std::string JsonOf(const std::string& text) {
    std::string fault;
    auto level = LevelConfigOperator::ReadLevelText(text, fault);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string. An unreadable text fails the test here and gives back an
    // empty string.
    EXPECT_TRUE(level) << fault;
    return level ? record_json::Dump(level->ToJson()) : std::string();
}

// ---------------------------------------------------------------------------------------
// The text format

TEST(LevelText, ReadsWhatTheFormatAllows) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Every case spells the same level, so one set of checks serves them all. In the last one,
    // substr(10) cuts off the nine characters of [MapData] and its line feed, because that case
    // writes its own padded header. Its labels are ten arbitrary characters, which shows that the
    // width counts and not the wording.
    const Case cases[] = {
        {"line feeds", Board(8) + kPieces},
        {"CRLF",
         "[MapData]\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n"
         "000000000\r\n000000000\r\n111111110\r\n[ContainersData]\r\nContainer1 1\r\nContainer2 3\r\n"
         "Container3 7\r\n"},
        {"no final line feed", Board(8) + "[ContainersData]\nContainer1 1\nContainer2 3\nContainer3 7"},
        {"any label, spaces and empty lines", "title line, ignored\n\n  [MapData]  \n" + Board(8).substr(10) +
                                                  "\n[ContainersData]\nxxxxxxxxxx1\n??????????   3 \n"
                                                  "-_-_-_-_-_7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        auto level = LevelConfigOperator::ReadLevelText(c.text, fault);
        ASSERT_TRUE(level) << fault;
        EXPECT_EQ(level->dataMap.mapInfo[8], (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
        EXPECT_EQ(level->dataMap.mapInfo[0], std::vector<int>(9, 0));
        // The size is asserted before the entries are read, as at() throws on a missing key. The
        // keys count from 0, so the line labelled Container1 is entry 0.
        ASSERT_EQ(level->containerInfos.size(), 3u);
        EXPECT_EQ(level->containerInfos.at(0).styleId, 1);
        EXPECT_EQ(level->containerInfos.at(1).styleId, 3);
        EXPECT_EQ(level->containerInfos.at(2).styleId, 7);
        EXPECT_TRUE(level->dataMap.collectLocInfos.empty());
    }
}

// Missing rows and cells are filled up with zeros: the line '9' becomes a 9 followed by eight
// zeros, and the seven rows not given stay empty. 'Container112' splits after ten characters into
// the label 'Container1' and shape 12, not 112. Blanks inside the brackets of a cell are accepted.
TEST(LevelText, ShortBoardsObstaclesAndCollectablesAfterPieces) {
    const std::string text =
        "[MapData]\n000120000\n9\n[ContainersData]\nContainer112\nContainer2 3\nContainer3 7\n"
        "[CollectItemLocation]\n(1,4)\n( 2 , 1 )\n";
    std::string fault;
    auto level = LevelConfigOperator::ReadLevelText(text, fault);
    ASSERT_TRUE(level) << fault;
    EXPECT_EQ(level->dataMap.mapInfo[0], (std::vector<int>{0, 0, 0, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(level->dataMap.mapInfo[1], (std::vector<int>{9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(level->containerInfos.at(0).styleId, 12) << "the shape starts at the 11th character";
    ASSERT_EQ(level->dataMap.collectLocInfos.size(), 2u);
    EXPECT_EQ(level->dataMap.collectLocInfos.at(0), Location(1, 4)) << "collectables are keyed from 0";
    EXPECT_EQ(level->dataMap.collectLocInfos.at(1), Location(2, 1));
}

// Pieces and collectables are counted separately, and a repeated header carries on its section's
// count. Shape 5 gets key 0 and shape 3 gets key 1 although a collectable section stands between
// them; restarting at 0 would overwrite or drop the first entry.
TEST(LevelText, EachSectionNumbersItsEntriesWhateverTheirOrder) {
    const std::string text =
        "[CollectItemLocation]\n(1,1)\n[ContainersData]\nContainer1 5\n[CollectItemLocation]\n(2,2)\n"
        "[ContainersData]\nContainer2 3\n";
    std::string fault;
    auto level = LevelConfigOperator::ReadLevelText(text, fault);
    ASSERT_TRUE(level) << fault;
    ASSERT_EQ(level->containerInfos.size(), 2u);
    EXPECT_EQ(level->containerInfos.at(0).styleId, 5);
    EXPECT_EQ(level->containerInfos.at(1).styleId, 3);
    ASSERT_EQ(level->dataMap.collectLocInfos.size(), 2u);
    EXPECT_EQ(level->dataMap.collectLocInfos.at(0), Location(1, 1));
    EXPECT_EQ(level->dataMap.collectLocInfos.at(1), Location(2, 2)) << "a second header loses nothing";
}

TEST(LevelText, EveryBrokenLimitIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    std::string tooLong;
    // Twenty-one line feeds make 21 empty lines, one above the limit. The last line feed ends a
    // line and does not open a 22nd.
    for (int i = 0; i < 21; ++i) tooLong += "\n";
    const Case cases[] = {
        {"21 lines", tooLong, "21 lines, more than 20"},
        {"a tenth board line", Board() + "000000000\n", "line 11: more than 9 board lines"},
        {"ten characters", "[MapData]\n0000000000\n", "line 2: 10 characters in a board line, more than 9"},
        {"a letter", "[MapData]\n0001x0000\n", "line 2: column 5 of '0001x0000' is not a digit"},
        {"a minus", "[MapData]\n-10000000\n", "line 2: column 1 of '-10000000' is not a digit"},
        {"a short piece line", "[ContainersData]\nContainer1\n",
         "line 2: the piece line 'Container1' has no shape after its label"},
        {"a piece that is no number", "[ContainersData]\nContainer1 1a\n",
         "line 2: the shape of 'Container1 1a' is not a number"},
        {"a piece far too big", "[ContainersData]\nContainer1 99999999999\n",
         "line 2: the shape of 'Container1 99999999999' is not a number"},
        {"a cell without brackets", "[CollectItemLocation]\n2,5\n",
         "line 2: '2,5' is not a cell written (row,column)"},
        {"a cell with three parts", "[CollectItemLocation]\n(2,5,1)\n",
         "line 2: '(2,5,1)' is not a cell written (row,column)"},
        {"a cell without a column", "[CollectItemLocation]\n(2,)\n",
         "line 2: '(2,)' is not a cell written (row,column)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        EXPECT_FALSE(LevelConfigOperator::ReadLevelText(c.text, fault));
        EXPECT_EQ(fault, c.fault);
    }
}

// ---------------------------------------------------------------------------------------
// The JSON format

TEST(LevelJson, WritesCompactlyAndReadsBack) {
    // Only one cell and one piece differ from the defaults, so the expected text also pins down
    // what a fresh level holds: a nine by nine board of zeros and no collectables.
    DataLevelInfo level;
    level.dataMap.mapInfo[2][3] = 2;
    level.containerInfos[0] = DataContainerInfo(12, Location(4, 5));
    const std::string text = record_json::Dump(level.ToJson());
    // The comparison is exact, which fixes the order of the members, the absence of blanks and the
    // spelling of each name, 'cloumnIndex' included. Integer keys such as 0 are written as quoted
    // member names.
    EXPECT_EQ(text,
              "{\"dataMap\":{\"mapInfo\":[[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0],[0,0,0,2,0,0,0,0,0],"
              "[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0],"
              "[0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0]],\"collectLocInfos\":{}},\"containerInfos\":"
              "{\"0\":{\"styleId\":12,\"idealMatchLocation\":{\"rowIndex\":4,\"cloumnIndex\":5}}}}");
    std::string fault;
    auto read = LevelConfigOperator::ReadLevelJson(text, fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(read->dataMap.mapInfo, level.dataMap.mapInfo);
    EXPECT_EQ(read->containerInfos.at(0).idealMatchLocation, Location(4, 5));
}

TEST(LevelJson, RefusesWhatCannotBeABoard) {
    const std::string row = "[0,0,0,0,0,0,0,0,0]";
    std::string rows8;
    // Each row brings a trailing comma so that a ninth can follow directly. The case with eight
    // rows has to cut that last comma off, or it would be refused as broken JSON before its rows
    // were counted.
    for (int i = 0; i < 8; ++i) rows8 += row + ",";
    // Starts with a comma and also closes the outermost object. Cases that use it leave that brace
    // out, while those that write their own containerInfos, or none, close the object themselves.
    const std::string pieces = ",\"containerInfos\":{\"0\":{\"styleId\":1}}}";
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"not JSON", "{\"dataMap\":", "not JSON"},
        {"eight rows", "{\"dataMap\":{\"mapInfo\":[" + rows8.substr(0, rows8.size() - 1) + "]}" + pieces,
         "dataMap.mapInfo: 8 rows, not 9"},
        {"a short row", "{\"dataMap\":{\"mapInfo\":[" + rows8 + "[0,0]]}" + pieces,
         "dataMap.mapInfo[8]: 2 cells, not 9"},
        {"a text cell", "{\"dataMap\":{\"mapInfo\":[" + rows8 + "[0,0,0,0,0,0,0,0,\"1\"]]}" + pieces,
         "dataMap.mapInfo[8][8]: not an integer"},
        {"no containerInfos", "{\"dataMap\":{\"mapInfo\":[" + rows8 + row + "]}}", "containerInfos: missing"},
        {"no mapInfo", "{\"dataMap\":{}" + pieces, "dataMap.mapInfo: missing"},
        {"a key that is no number",
         "{\"dataMap\":{\"mapInfo\":[" + rows8 + row + "]},\"containerInfos\":{\"a\":{}}}",
         "containerInfos: member name 'a' is not an integer"},
        {"over 64 KB", std::string(65 * 1024, ' '), "66560 bytes, more than 65536"},
    };
    // The oversized case is 65 * 1024 = 66560 blanks against a limit of 65536. Blanks alone are
    // not JSON either, so its fault text shows that the size is tested before parsing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        EXPECT_FALSE(LevelConfigOperator::ReadLevelJson(c.text, fault));
        EXPECT_EQ(fault, c.fault);
    }
}

// ---------------------------------------------------------------------------------------
// Loading the levels of a day, on the full game

class DailyLevels : public ::testing::Test {
  protected:
    // The levels under Config/ of a folder of their own; the rest of Config/ is the
    // shipped one's.
    void Boot(const testing_support::LevelFiles& files, std::string date = "2026-12-29") {
        // The files are written before the game is built, so they are in place when it starts. The
        // log is emptied last, which keeps messages from the start out of the tests that compare
        // the log's whole content.
        testing_support::WriteLevelFolder(folder.path(), files);
        HarnessOptions options = testing_support::MemoryOnly();
        options.levelFolder = folder.path();
        options.date = std::move(date);
        h = std::make_unique<GameHarness>(options);
        BuildGameScene(h->app());
        h->Step(2);
        h->log().Clear();
    }
    // Dereferences the instance without a check, so a test calls Boot before using it.
    LevelManager& levels() { return *LevelManager::Instance(); }

    // Declared before the harness on purpose to keep: members are destroyed in reverse order, so
    // the game ends before the folder it reads from.
    TempFolder folder;
    std::unique_ptr<GameHarness> h;
};

// The day of the year plus the offset is wrapped into 1 to 400. The last day of a leap year is
// 366, and 366 + 20 = 386. 365 + 36 = 401 wraps to 1, while 1 - 1 = 0 wraps to 400. For day 5 with
// -1000 the sum is -995, and adding 1200 gives 205, so negative sums must not yield a negative
// remainder.
TEST_F(DailyLevels, DatesWrapIntoTheLevelsAndDamagedOffsetsAreLoggedOnce) {
    Boot({});
    struct Case {
        const char* date;
        int offset;
        int index;
    };
    const Case cases[] = {
        {"2026-01-01", 0, 1},       {"2024-12-31", 20, 386},     {"2026-12-31", 0, 365},
        {"2026-12-31", 35, 400},    {"2026-12-31", 36, 1},       {"2026-01-01", -1, 400},
        {"2026-01-05", -1000, 205}, {"2026-02-01", 1000000, 32},
    };
    PlayerManager& player = *PlayerManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " + " + std::to_string(c.offset));
        player.dailyInfo->levelIndexOffset = c.offset;
        EXPECT_EQ(levels().GetLevelIndex(*engine::DateTime::Parse(c.date)), c.index);
    }
    // Five of the offsets lie outside 0 to 20, yet only the first one met, 35, is logged.
    // Reordering the cases would change the expected text. The offset 20 itself passes without a
    // warning.
    EXPECT_EQ(h->log().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"LevelManager: the stored levelIndexOffset 35 is outside 0 to 20"});
}

TEST_F(DailyLevels, EachModeReadsItsOwnFileAndFallsBackToLevelOne) {
    // Each file fills a different row where it matters, so the filled row in a result tells which
    // file was read: row 2 for clear level 7, row 8 for either level 1, row 4 for the shared JSON.
    const std::string clear1 = Board(8) + kPieces;
    const std::string clear7 = Board(2) + kPieces;
    const std::string collect1 = Board(8) + kPieces + "[CollectItemLocation]\n(9,1)\n(9,8)\n";
    Boot({{"ClearChallengeLevels/ClearLevel1.txt", clear1},
          {"ClearChallengeLevels/ClearLevel7.txt", clear7},
          {"CollectChallengeLevels/CollectLevel1.txt", collect1},
          {"ObstacleChallengeLevels/ObstacleLevel7.json", JsonOf(Board(4) + kPieces + "Container4 9\n")}});
    auto clear = levels().LoadDailyLevelData(DataConfig::Id_ClearMode, 7);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->mapInfo.mapMatrix[2][0], 1) << "level 7 itself";
    EXPECT_EQ(clear->mapInfo.containersId, (std::vector<int>{1, 3, 7}));
    EXPECT_FALSE(clear->collectItemLocation);

    auto collect = levels().LoadDailyLevelData(DataConfig::Id_CollectMode, 7);
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->mapInfo.mapMatrix[8][0], 1) << "level 1 in its place";
    ASSERT_TRUE(collect->collectItemLocation);
    // Collectable cells count from 1 and are passed on unchanged, whereas mapMatrix is indexed
    // from 0. Row 9 here is therefore mapMatrix[8], the filled row of this board.
    EXPECT_EQ(*collect->collectItemLocation, (std::vector<Location>{{9, 1}, {9, 8}}));
    EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error,
                                  "levelpath:Config/CollectChallengeLevels/CollectLevel7 is null"));

    // The score and obstacle challenges share the obstacle folder's JSON; of four
    // pieces three are played.
    for (int mode : {DataConfig::Id_ScoreMode, DataConfig::Id_ObstacleMode}) {
        auto level = levels().LoadDailyLevelData(mode, 7);
        ASSERT_TRUE(level) << mode;
        EXPECT_EQ(level->mapInfo.mapMatrix[4][0], 1);
        EXPECT_EQ(level->mapInfo.containersId, (std::vector<int>{1, 3, 7}));
        EXPECT_FALSE(level->collectItemLocation);
    }
    h->log().Clear();
    // An unknown mode has no folder to fall back to, so the result is empty instead of a level 1.
    EXPECT_FALSE(levels().LoadDailyLevelData(5, 1));
    EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error, "Wrong modeId input!"));
}

// Each case must fall back to level 1 and log exactly one error, the reason for refusing level 2.
// Pieces and collectables are numbered from 0 in these messages, so Container2 is piece 1. An
// empty file gets the same message as an absent one.
TEST_F(DailyLevels, ALevelThatCannotBePlayedCountsAsMissing) {
    const std::string good = Board(8) + kPieces;
    struct Case {
        const char* name;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"two pieces", Board() + "[ContainersData]\nContainer1 1\nContainer2 3\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: 2 pieces, fewer than 3"},
        {"shape 44", Board() + "[ContainersData]\nContainer1 1\nContainer2 44\nContainer3 7\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: piece 1 has the unknown shape 44"},
        {"shape 0", Board() + "[ContainersData]\nContainer1 0\nContainer2 3\nContainer3 7\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: piece 0 has the unknown shape 0"},
        {"a collectable at row 10", Board() + kPieces + "[CollectItemLocation]\n(10,1)\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: collectable 0 at (10,1) is off the "
         "board"},
        {"a collectable at column 0", Board() + kPieces + "[CollectItemLocation]\n(1,0)\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: collectable 0 at (1,0) is off the "
         "board"},
        {"a broken line", Board() + "[ContainersData]\nshort\n",
         "Level Config/ClearChallengeLevels/ClearLevel2 cannot be read: line 12: the piece line 'short' has "
         "no "
         "shape after its label"},
        {"empty", "", "levelpath:Config/ClearChallengeLevels/ClearLevel2 is null"},
    };
    Boot({{"ClearChallengeLevels/ClearLevel1.txt", good}});
    const std::filesystem::path two = folder.path() / "Config/ClearChallengeLevels/ClearLevel2.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded. Level 2 changes on each pass while the game keeps running,
        // so the test relies on the file being read anew at every call.
        std::ofstream(two, std::ios::binary | std::ios::trunc) << c.text;
        h->log().Clear();
        auto level = levels().LoadDailyLevelData(DataConfig::Id_ClearMode, 2);
        ASSERT_TRUE(level);
        // Every board written for level 2 is empty, so a 1 in the last row can only come from
        // level 1.
        EXPECT_EQ(level->mapInfo.mapMatrix[8][0], 1) << "level 1 is played instead";
        EXPECT_EQ(h->log().Texts(engine::LogLevel::Error), std::vector<std::string>{c.line});
    }
}

// Level 3 is absent and level 1 has a single row, so both attempts fail and the result is empty.
// The errors are compared as a list, which also fixes their order: the requested level first, then
// the fallback.
TEST_F(DailyLevels, NoLevelAtAllWhenLevelOneFailsToo) {
    Boot({{"ObstacleChallengeLevels/ObstacleLevel1.json",
           "{\"dataMap\":{\"mapInfo\":[[1]]},\"containerInfos\":{}}"}});
    EXPECT_FALSE(levels().LoadDailyLevelData(DataConfig::Id_ScoreMode, 3));
    EXPECT_EQ(h->log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"levelpath:Config/ObstacleChallengeLevels/ObstacleLevel3 is null",
                                        "Level Config/ObstacleChallengeLevels/ObstacleLevel1 cannot be read: "
                                        "dataMap.mapInfo: 1 rows, not 9"}));
    EXPECT_FALSE(levels().LoadDailyLevelData(DataConfig::Id_ClearMode, 1))
        << "the folder replaces Config/ whole";
}

TEST_F(DailyLevels, TheAuthoringSideWritesALevelOnceAndReadsItBack) {
    Boot({});
    // A reference, not a copy, so the path set next applies to the manager's own operator.
    LevelConfigOperator& files = levels().configOperator;
    files.levelPath = folder.path() / "Resources";
    DataLevelInfo level;
    level.containerInfos[0] = DataContainerInfo(5, Location(2, 3));
    EXPECT_TRUE(files.SaveInJson("Obstacle/Level", 4, level));
    const std::filesystem::path file = folder.path() / "Resources/Obstacle/Level4.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The second save carries shape 6 under the same number. Reading shape 5 back afterwards
    // proves that the refused call left the file untouched, not merely that it returned false.
    level.containerInfos[0].styleId = 6;
    EXPECT_FALSE(files.SaveInJson("Obstacle/Level", 4, level)) << "an existing level is kept";
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. LoadFile takes the level's text, not a path, so the file is read here first.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto read = files.LoadFile(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->containerInfos.at(0).styleId, 5);
    EXPECT_FALSE(files.LoadFile(""));
    EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error, "Input path is vaild, check in LoadLevelFile()"));
    EXPECT_FALSE(files.SaveFile(folder.path() / "empty.json", ""));
}

TEST(ShippedLevels, EveryModeLoadsItsFirstLevelWithoutAnError) {
    GameHarness h(testing_support::MemoryOnly());
    BuildGameScene(h.app());
    h.Step(2);
    h.log().Clear();
    LevelManager& levels = *LevelManager::Instance();
    for (int mode = 1; mode <= 4; ++mode) {
        auto level = levels.LoadDailyLevelData(mode, 1);
        ASSERT_TRUE(level) << mode;
        EXPECT_EQ(level->mapInfo.containersId.size(), 3u);
        EXPECT_EQ(level->collectItemLocation.has_value(), mode == DataConfig::Id_CollectMode);
    }
    // A fallback or a refused file would log an error, so an empty list shows that each mode's own
    // first level was readable. This is why the log is cleared after the scene is built.
    EXPECT_TRUE(h.log().Texts(engine::LogLevel::Error).empty());
}

// ---------------------------------------------------------------------------------------
// Picture boards

TEST(PictureBoard, LayoutValuesMakeBordersPicturesAndPlayableCells) {
    GameHarness h(testing_support::MemoryOnly());
    UIControl* hub = BuildGameScene(h.app());
    h.Step(2);
    MainMap* map = nullptr;
    for (auto& holder : hub->uiGame->gosBoardContent)
        if (holder && holder->name() == "Center2") map = holder->Find("ItemBoard")->GetComponent<MainMap>();
    ASSERT_TRUE(map);
    // Every cell starts as 1, a playable value, and four cells in the first row are then changed
    // to cover the other kinds.
    LevelManager::Matrix matrix(10, std::vector<int>(10, 1));
    matrix[0][0] = 0;
    matrix[0][1] = 99;
    matrix[0][2] = -3;
    matrix[0][3] = 5;
    // Layout values mean something different from the clear counts of a normal level, where 0 is
    // an empty cell. Here 0 is a filled border, 99 a filled picture cell and -3 is filled as well,
    // while positive values such as 1 and 5 leave the cell open with both images hidden.
    LevelManager::Instance()->DictionaryReaderTest(*map, matrix);
    const BlockMap& border = *map->GetBlockMap(0, 0);
    EXPECT_EQ(border.GetBlockState(), BlockState::filled);
    EXPECT_TRUE(border.imgBoarder->gameObject()->activeSelf());
    const BlockMap& picture = *map->GetBlockMap(0, 1);
    EXPECT_EQ(picture.GetBlockState(), BlockState::filled);
    EXPECT_TRUE(picture.imgFilled->gameObject()->activeSelf());
    EXPECT_EQ(map->GetBlockMap(0, 2)->GetBlockState(), BlockState::filled);
    for (const BlockMap* playable : {map->GetBlockMap(0, 3), map->GetBlockMap(5, 5)}) {
        EXPECT_EQ(playable->GetBlockState(), BlockState::unfilled);
        EXPECT_FALSE(playable->imgBoarder->gameObject()->activeSelf());
        EXPECT_FALSE(playable->imgFilled->gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace modes_tests
