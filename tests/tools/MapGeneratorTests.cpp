// The obstacle challenge's map generator on a live board: the mirror pattern, the clean-up,
// the obstacle share, the recorded pieces, the caps, and the saved level file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/BoardFixture.h"
#include "modes/DataLevelInfo.h"
#include "modes/LevelConfigOperator.h"
#include "runtime/DataConfig.h"
#include "tools/LevelRules.h"
#include "tools/MapGenerator.h"

namespace tools_tests {
namespace {

using ninefold::LevelBoard;
using ninefold::LevelGenerator;
using ninefold::MapGenerator;

class MapGeneratorTest : public board_tests::BoardFixture {
  protected:
    LevelBoard Board() {
        LevelBoard b(true);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) b.SetCount(r, c, cell(r, c).clearCount);
        return b;
    }
    int Obstacles() {
        int n = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) n += cell(r, c).clearCount > 1;
        return n;
    }
    int CompleteRowsAndSquares() {
        LevelBoard b = Board();
        return b.CompleteGroups() - CompleteColumns(b);
    }
    static int CompleteColumns(const LevelBoard& b) {
        int n = 0;
        for (int c = 0; c < 9; ++c) {
            bool full = true;
            for (int r = 0; r < 9; ++r) full = full && b.Count(r, c) > 0;
            n += full;
        }
        return n;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(MapGeneratorTest, MirrorsCopyTheCountExceptOnTheMiddleLine) {
    MapGenerator g(&map());
    cell(2, 1).SetClearCount(3);
    ASSERT_NE(g.MirrorCopyY(cell(2, 1)), nullptr);
    EXPECT_EQ(cell(2, 7).clearCount, 3);
    ASSERT_NE(g.MirrorCopyX(cell(2, 1)), nullptr);
    EXPECT_EQ(cell(6, 1).clearCount, 3);
    cell(3, 4).SetClearCount(2);
    EXPECT_EQ(g.MirrorCopyY(cell(3, 4)), nullptr) << "the middle column has no mirror";
    cell(4, 3).SetClearCount(2);
    EXPECT_EQ(g.MirrorCopyX(cell(4, 3)), nullptr) << "the middle row has no mirror";
}

TEST_F(MapGeneratorTest, TheFillIsSymmetricAndLeavesNoCompleteRowOrSquare) {
    MapGenerator g(&map());
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        g.ClearMap();
        h.app().random().Seed(seed);
        ASSERT_TRUE(g.FillBlocksInRange(seed % 2 == 0));
        EXPECT_GE(map().GetFilledPercent(), 0.2f);
        EXPECT_EQ(CompleteRowsAndSquares(), 0);
    }
    // Eight cells at most complete nothing, so nothing is cleaned up: every filled cell has
    // its mirror, but on the middle line.
    g.filledSpacesPercent = {0.08f};
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        for (bool leftRight : {true, false}) {
            g.ClearMap();
            h.app().random().Seed(seed);
            ASSERT_TRUE(g.FillBlocksInRange(leftRight));
            int filled = 0;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c) {
                    filled += cell(r, c).clearCount > 0;
                    const int mr = leftRight ? r : 8 - r, mc = leftRight ? 8 - c : c;
                    EXPECT_EQ(cell(r, c).clearCount, cell(mr, mc).clearCount) << r << "," << c;
                }
            EXPECT_GE(filled, 7);
        }
    }
}

TEST_F(MapGeneratorTest, ObstaclesReachTheShareAndTheirMirrorsCompleteNothing) {
    MapGenerator g(&map());
    // Twenty filled cells in no complete group, and a share of exactly 0.5: 1 + 0.5 x 20.
    for (int i = 0; i < 20; ++i) cell(i / 5 * 2, i % 5).SetClearCount(1);
    h.app().random().Script(0.5);
    ASSERT_TRUE(g.AddObstacleInRange(true));
    EXPECT_GE(Obstacles(), 11);
    EXPECT_EQ(CompleteRowsAndSquares(), 0);

    // Row 2 lacks only (2, 7). The first obstacle goes on (2, 1) and its mirror on (2, 7)
    // completes the row: the clean-up lowers it at once, and no later obstacle can leave a
    // complete row behind.
    g.ClearMap();
    for (int c = 0; c < 9; ++c)
        if (c != 7) cell(2, c).SetClearCount(1);
    h.app().random().Script({0.5, 1, 9});
    ASSERT_TRUE(g.AddObstacleInRange(true));
    EXPECT_EQ(CompleteRowsAndSquares(), 0);
    EXPECT_GE(Obstacles(), 5);

    // Seeded maps: a mirror obstacle on an empty cell may complete a row or a square; the
    // clean-up takes it back, so no saved map starts with one.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        g.ClearMap();
        h.app().random().Seed(seed);
        ASSERT_TRUE(g.GenerateMap(true)) << seed;
        EXPECT_EQ(CompleteRowsAndSquares(), 0) << seed;
        EXPECT_GT(Obstacles(), 0) << seed;
    }
}

TEST_F(MapGeneratorTest, RecordedPiecesClearInTurnAndTheMapIsGivenBack) {
    LevelGenerator gen(&map());
    int made = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        gen.ClearMap();
        h.app().random().Seed(seed);
        if (!gen.mapGenerator.GenerateMap(true)) continue;
        const LevelBoard before = Board();
        std::vector<int> ids;
        std::vector<ninefold::Location> at;
        if (!gen.mapGenerator.GenerateCanClearContainers(3, ids, at)) {
            EXPECT_EQ(Board(), before) << "a failed search gives the map back too";
            continue;
        }
        ++made;
        EXPECT_EQ(Board(), before);
        ASSERT_EQ(ids.size(), 3u);
        // Nothing but the recorded pieces was placed: on the saved board each clears at its
        // place, in order, as a real drop would.
        LevelBoard play = before;
        for (size_t k = 0; k < ids.size(); ++k) {
            const ninefold::BotShapeBits* shape = ninefold::LevelShapeBits(ids[k]);
            ASSERT_NE(shape, nullptr);
            const int anchor = at[k].rowIndex * 9 + at[k].cloumnIndex;
            ASSERT_TRUE(play.FitAnchors(*shape) & (ninefold::BotBits(1) << anchor)) << "piece " << k;
            EXPECT_GE(play.PlaceBits(shape->cells << anchor).groups, 1) << "piece " << k;
        }
    }
    EXPECT_GT(made, 5);
}

TEST_F(MapGeneratorTest, ACapFailsTheLevelClearsTheBoardAndIsLogged) {
    LevelGenerator gen(&map());
    gen.configOperator.levelPath = h.dataDir() / "Levels";
    gen.mapGenerator.caps.shapeDraws = 1;
    bool failed = false;
    for (uint64_t seed = 1; seed <= 20 && !failed; ++seed) {
        h.app().random().Seed(seed);
        gen.ClearMap();
        if (gen.CreateLevelAndSave(ninefold::DataConfig::Id_ObstacleMode, 7)) {
            std::filesystem::remove(gen.configOperator.levelPath /
                                    "Config/ObstacleChallengeLevels/ObstacleLevel7.json");
            continue;
        }
        failed = true;
        EXPECT_EQ(Board(), LevelBoard(true)) << "the board is cleared";
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                     "Create Level7 Error ,Check In mapGenerator.GenerateLevel()"));
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(gen.CreateLevelAndSave(ninefold::DataConfig::Id_ScoreMode, 8)) << "only the obstacle mode";
    EXPECT_FALSE(gen.mapGenerator.GenerateLevel(ninefold::DataConfig::Id_ClearMode, 3));
}

TEST_F(MapGeneratorTest, CreateLevelAndSaveWritesTheLevelOnceAndNeverOverwrites) {
    LevelGenerator gen(&map());
    gen.configOperator.levelPath = h.dataDir() / "Levels";
    const std::filesystem::path file =
        gen.configOperator.levelPath / "Config/ObstacleChallengeLevels/ObstacleLevel5.json";
    bool saved = false;
    for (uint64_t seed = 1; seed <= 20 && !saved; ++seed) {
        h.app().random().Seed(seed);
        gen.ClearMap();
        saved = gen.CreateLevelAndSave(ninefold::DataConfig::Id_ObstacleMode, 5);
    }
    ASSERT_TRUE(saved);
    EXPECT_EQ(Board(), LevelBoard(true)) << "cleared after saving";
    const std::string text = ReadFile(file);
    // Compact, members in the record's order, no collectables.
    EXPECT_EQ(text.rfind("{\"dataMap\":{\"mapInfo\":[[", 0), 0u) << text;
    EXPECT_NE(text.find("],\"collectLocInfos\":{}},\"containerInfos\":{\"0\":{\"styleId\":"),
              std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);
    std::string fault;
    auto level = ninefold::LevelConfigOperator::ReadLevelJson(text, fault);
    ASSERT_TRUE(level) << fault;
    EXPECT_EQ(level->containerInfos.size(), 3u);

    h.app().random().Seed(99);
    gen.ClearMap();
    h.log().Clear();
    EXPECT_FALSE(gen.CreateLevelAndSave(ninefold::DataConfig::Id_ObstacleMode, 5));
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning,
                                 "Level file " + file.string() + " exists, not overwritten"));
}

}  // namespace
}  // namespace tools_tests
