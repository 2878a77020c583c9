// The shipped challenge levels played in the real game by touch: on a few days of the year,
// today's collect and clear levels are won by the plays that levels/report.csv records for
// them, and each prepared piece of today's score level clears where the level says.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "board/MainMap.h"
#include "engine/Button.h"
#include "modes/GameChallenge.h"
#include "modes/LevelConfigOperator.h"
#include "modes/LevelManager.h"
#include "pieces/BlockContainer.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "tools/LevelFactory.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipWin.h"

namespace tools_tests {
namespace {

using namespace ninefold;

// Paths are taken from the source tree, so the working directory of the test run doesn't matter. A
// file that cannot be opened gives an empty string, and the failure then shows where the text is
// parsed or looked up.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(NINEFOLD_SOURCE_DIR) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keyed by mode number and level index. The rows are read on the first call and kept in a static,
// so both lookups in a test compare iterators of the same map.
const std::map<std::pair<int, int>, ReportRow>& Report() {
    static const std::map<std::pair<int, int>, ReportRow> rows = [] {
        std::map<std::pair<int, int>, ReportRow> out;
        std::istringstream in(ReadSourceFile("levels/report.csv"));
        std::string line, error;
        // The first line holds the column names and is dropped unparsed.
        std::getline(in, line);
        // A line that ParseReportLine rejects is left out and its error text goes unused, so a bad
        // row appears later as a level that is not in the report. Of two rows with the same mode
        // and index, the later one stays.
        while (std::getline(in, line))
            if (auto row = ParseReportLine(line, error))
                out[{static_cast<int>(row->mode), row->index}] = *row;
        return out;
    }();
    return rows;
}

// The parameter is the date the harness takes as today, which decides the level each mode starts.
class ShippedChallengeLevelsTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        testing_support::HarnessOptions options;
        options.date = GetParam();
        h = std::make_unique<testing_support::GameHarness>(options);
        hub = BuildGameScene(h->app());
        screen = hub->uiGame.Get();
        h->StepSeconds(0.5f);
    }
    // As the calendar's day does: the screen beneath goes (home, or the calendar that a
    // result's Home came back to) and the game screen starts today's level of the mode.
    void Start(GameMode mode) {
        hub->uiHome->Close(false);
        if (hub->uiDailyChallenge->IsShow()) hub->uiDailyChallenge->Close(false);
        screen->StartNewGame(mode);
        h->Step(2);
        ASSERT_TRUE(screen->Challenge());
    }
    // The first wait gives the result window time to open, and the second gives its Home button
    // time to bring the calendar back. The next Start relies on that, because it closes whichever
    // screen lies beneath.
    void Home() {
        h->StepSeconds(0.7f);
        ASSERT_TRUE(hub->uiTipWin);
        h->Tap(h->ScreenPointOf(*hub->uiTipWin->btnHome->gameObject()));
        h->StepSeconds(0.6f);
    }
    GameChallenge& game() { return *screen->Challenge(); }
    MainMap& map() { return *screen->mainMap; }
    // A piece belongs to a slot through its parent's name, so null entries and pieces under
    // another parent are passed over. An empty slot gives null.
    BlockContainer* InSlot(int slot) {
        for (auto& piece : game().Containers())
            if (piece && piece->gameObject()->parent() &&
                piece->gameObject()->parent()->name() == "SpawnLocation" + std::to_string(slot))
                return piece.Get();
        return nullptr;
    }
    // Drags the piece of a tray slot so that its shape's top-left lies on (row, column).
    void Place(int slot, int row, int column) {
        BlockContainer* piece = InSlot(slot);
        ASSERT_TRUE(piece) << "no piece in slot " << slot;
        // The move is aimed at the cell of the piece's first block, not at the shape's corner.
        // With the first block at (0, 1) in its shape, a request for (8, 3) aims at (8, 4).
        const Location anchor = piece->firstBlock->location;
        testing_support::PlayClassicMove(h->app(), map(),
                                         {piece, false, row + anchor.rowIndex, column + anchor.cloumnIndex},
                                         4, [this] { h->Step(); });
        h->StepSeconds(0.5f);
    }

    std::unique_ptr<testing_support::GameHarness> h;
    UIControl* hub = nullptr;
    UIGame* screen = nullptr;
};

// A witness is a list of drops, each a tray slot with the row and column for the shape's top-left.
// The level is looked up by the id the running game reports, so the date alone picks the row.
TEST_P(ShippedChallengeLevelsTest, TodaysCollectAndClearLevelsAreWonByTheirWitnesses) {
    for (LevelMode mode : {LevelMode::collect, LevelMode::clear}) {
        SCOPED_TRACE(LevelModeName(mode));
        Start(mode == LevelMode::collect ? GameMode::CollectChallenge : GameMode::ClearChallenge);
        auto row = Report().find({static_cast<int>(mode), game().levelId()});
        ASSERT_NE(row, Report().end()) << "level " << game().levelId() << " is in the report";
        std::vector<LevelStep> steps;
        ASSERT_TRUE(ParseSteps(row->second.witness, steps));
        for (size_t i = 0; i < steps.size(); ++i) {
            // Checked before each drop, so a witness with a superfluous last step fails as surely
            // as one that falls short.
            EXPECT_FALSE(game().IsWin()) << "won before step " << i + 1;
            Place(steps[i].key, steps[i].row, steps[i].column);
        }
        EXPECT_TRUE(game().IsWin()) << "level " << game().levelId() << ": " << row->second.witness;
        Home();
    }
}

TEST_P(ShippedChallengeLevelsTest, TodaysScoreLevelsPreparedPiecesClearAtTheirPlaces) {
    Start(GameMode::ScoreChallenge);
    const int level = game().levelId();
    std::string fault;
    auto info = LevelConfigOperator::ReadLevelJson(
        ReadSourceFile("resources/Config/ObstacleChallengeLevels/ObstacleLevel" + std::to_string(level) +
                       ".json"),
        fault);
    ASSERT_TRUE(info) << fault;
    for (const auto& [key, piece] : info->containerInfos) {
        // Read afresh for each piece, so the difference is what this one drop earned. The key
        // doubles as the tray slot.
        const int before = game().CurrentScore();
        Place(key, piece.idealMatchLocation.rowIndex, piece.idealMatchLocation.cloumnIndex);
        // A drop without a clear earns a point a block; a clear earns 20 or more.
        EXPECT_GE(game().CurrentScore() - before, 20) << "level " << level << ", piece " << key;
    }
}

TEST(ShippedChallengeLevels, EveryLevelOfEveryModeLoadsWithoutALogLine) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    BuildGameScene(h.app());
    h.Step(2);
    LevelManager& levels = *LevelManager::Instance();
    // Lines written while the scene was built are dropped here, so what remains at the end comes
    // from loading levels.
    h.log().Clear();
    // Counts upwards through the mode ids, which must stay consecutive from the score mode to the
    // obstacle mode.
    for (int mode = DataConfig::Id_ScoreMode; mode <= DataConfig::Id_ObstacleMode; ++mode)
        for (int n = 1; n <= 400; ++n) {
            auto level = levels.LoadDailyLevelData(mode, n);
            ASSERT_TRUE(level) << mode << " " << n;
            EXPECT_EQ(level->mapInfo.containersId.size(), 3u);
            if (mode == DataConfig::Id_CollectMode) {
                ASSERT_TRUE(level->collectItemLocation);
                EXPECT_GE(level->collectItemLocation->size(), 1u);
                EXPECT_LE(level->collectItemLocation->size(), 5u);
            }
        }
    // One failure per line, so a single run names every complaint.
    for (const engine::LogLine& line : h.log().Lines()) ADD_FAILURE() << line.text;
}

// Both parameterised tests run on each date. A date added here needs report rows for its collect
// and clear levels, or the lookup fails.
INSTANTIATE_TEST_SUITE_P(Days, ShippedChallengeLevelsTest,
                         ::testing::Values("2026-01-03", "2026-05-20", "2026-12-29"));

}  // namespace
}  // namespace tools_tests
