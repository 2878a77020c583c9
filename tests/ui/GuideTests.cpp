// The guide, played as a player meets it: on a first start it opens over home, its four
// boards are played by touch, and its closing page starts the first game. A returning
// player sees it only when asking for it, and then nothing is stored or reported.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/BlockAnalytics.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "engine/Button.h"
#include "engine/PreferenceStore.h"
#include "engine/Toggle.h"
#include "modes/GameSudoku.h"
#include "modes/GameTutorial.h"
#include "pieces/BlockContainer.h"
#include "pieces/DataBlockStyles.h"
#include "progress/PlayerManager.h"
#include "runtime/DataConfig.h"
#include "services/AnalyticsSink.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "support/LevelFolder.h"
#include "ui/CurrentTopDialog.h"
#include "ui/PropItem.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipHelp.h"

namespace {

using namespace ninefold;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

// The records a guide must leave as they were (the guidance record aside).
const char* const kRecordKeys[] = {
    DataConfig::Prefs_PlayerInfo,
    DataConfig::Prefs_SudokuLevel,
    DataConfig::Prefs_DailyLevelInfo,
    DataConfig::Prefs_DailyTaskInfo,
    DataConfig::Prefs_PropInfo,
    DataConfig::Prefs_PlayerRank,
    DataConfig::Prefs_PlayerRewardInfo,
    DataConfig::Prefs_ScoreRecord,
    DataConfig::Prefs_MonthlyChallengeRecord,
    DataConfig::Prefs_JigsawLevelData,
};

// A snapshot taken before and after a guide can be compared with plain map equality. The guidance
// record is not among the keys, so tests that care about it read it separately.
std::map<std::string, std::string> Records(engine::Application& app) {
    std::map<std::string, std::string> records;
    for (const char* key : kRecordKeys) records[key] = app.prefs().GetString(key);
    return records;
}

// The board as rows of '1' (filled) and '.'.
std::vector<std::string> BoardRows(MainMap& map) {
    // The board is square, so the one size bounds both loops. Two snapshots compare equal when the
    // same cells are filled.
    std::vector<std::string> rows;
    for (int r = 0; r < map.maxRowCloumn; ++r) {
        std::string row;
        for (int c = 0; c < map.maxRowCloumn; ++c)
            row += map.GetBlockMap(r, c)->GetBlockState() == BlockState::filled ? '1' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The cast gives a signed count that compares with the int literals in the tests without a
// signedness warning.
int FilledCells(MainMap& map) {
    return static_cast<int>(map.GetFilledMapBlocks().size());
}

// Boot has to run first, since the harness is null until then. The other helpers look the guide up
// through the hub at every call, so they follow it as it opens, moves on or closes.
class GuideTest : public ::testing::Test {
  protected:
    std::unique_ptr<GameHarness> h;
    // Raw pointer into the scene built last. After a Relaunch it must be assigned again from
    // BuildGameScene before a helper uses it.
    UIControl* hub = nullptr;

    void Boot(HarnessOptions options = {}) {
        // The hub is cleared and the old harness destroyed before the next is built. Assigning the
        // new harness directly would construct it while the old one still lived, and tests that
        // loop over cases boot several times.
        hub = nullptr;
        h.reset();
        h = std::make_unique<GameHarness>(std::move(options));
        hub = BuildGameScene(h->app());
        h->StepSeconds(0.6f);
    }
    // A returning player asks for the guide (the options' tutorial button).
    void OpenGuide() {
        hub->ShowUITipHelp();
        h->StepSeconds(0.6f);
        // A fatal assertion in a void helper ends the helper, not the calling test. Help() and
        // Piece() return null rather than crash, so tests can assert on them again.
        ASSERT_TRUE(Help());
    }
    // Null without a scene as well as without an open guide, which is why tests use it as the
    // check for whether the guide is showing.
    UITipHelp* Help() const { return hub ? hub->uiTipHelp.Get() : nullptr; }
    // Dereferences without a check, so the guide must be open.
    MainMap& Map() const { return *Help()->mainMap; }
    BlockContainer* Piece() const { return Help() ? Help()->container.Get() : nullptr; }

    // Drags the step's piece until its top left lies on (row, column) and lets go.
    void Drop(int row, int column) {
        BlockContainer* piece = Piece();
        ASSERT_TRUE(piece);
        // A ClassicMove aims the piece's first block, not its corner, so that block's offset
        // inside the shape is added. If the first block sits at row 0, column 1 of the shape,
        // Drop(4, 3) aims it at cell (4, 4).
        testing_support::ClassicMove move{piece, false, row + piece->firstBlock->location.rowIndex,
                                          column + piece->firstBlock->location.cloumnIndex};
        testing_support::PlayClassicMove(h->app(), Map(), move, 6, [this] { h->Step(); });
    }
    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        h->Tap(h->ScreenPointOf(*button->gameObject()));
    }
    std::vector<std::string> GuideEvents() const {
        std::vector<std::string> names;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. The order of the events is kept, and the tests compare it.
        for (const auto& e : BlockAnalytics::Instance()->events)
            if (e.name.rfind("Guide_", 0) == 0) names.push_back(e.name);
        return names;
    }
    // The "Guide_Skip" values sent to the analytics back end.
    std::vector<double> SkipValues() const {
        std::vector<double> values;
        // If the file does not exist, the stream fails at once and the list stays empty, which
        // reads as no skip sent.
        std::ifstream in(h->dataDir() / services::AnalyticsSink::kFileName);
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a malformed line yields a discarded value. That is not
            // an object, so the line is passed over instead of ending the test.
            auto json = nlohmann::json::parse(line, nullptr, false);
            // A skip event that carries no value is kept as -1, so it shows up as a mismatch
            // instead of vanishing from the list.
            if (json.is_object() && json.value("event", "") == "Guide_Skip")
                values.push_back(json.value("value", -1.0));
        }
        return values;
    }
    // Expects the guide to stand at step 3. The order matters: the first tap switches rotation on,
    // the tap on the piece turns it, and then the turned shape is dropped.
    void PlayStep3() {
        ASSERT_TRUE(Help()->propRotation);
        ASSERT_TRUE(Help()->propRotation->gameObject()->activeInHierarchy());
        h->Tap(h->ScreenPointOf(*Help()->propRotation->gameObject()));
        ASSERT_TRUE(Help()->levelTutorial->enableRotation) << "the rotate prop did not switch on";
        // Using the prop also ends its hint, which the first-start test sees playing just before
        // this call.
        EXPECT_FALSE(Help()->HintPlaying(UITipHelp::kRotateHint));
        BlockContainer* piece = Piece();
        h->Tap(h->ScreenPointOf(*piece->triggerArea->gameObject()));
        h->StepSeconds(0.5f);
        h->StepSeconds(0.5f);
        // Checked before the dereference below, which compares the contents of the two matrices
        // and not their addresses.
        ASSERT_TRUE(piece->transferMatrix);
        EXPECT_EQ(*piece->transferMatrix, *DataBlockStyles().FindStyle(20)->matrix)
            << "one clockwise turn makes shape 21 shape 20";
        // Drop reads the first block's offset when it is called, so it has to come after the turn.
        Drop(3, 3);
    }
};

TEST_F(GuideTest, AFirstStartPlaysTheFourBoardsByTouchAndStartsTheFirstGame) {
    HarnessOptions options;
    options.newPlayer = true;
    Boot(options);
    ASSERT_TRUE(Help()) << "a new player meets the guide at the first start";
    EXPECT_FALSE(hub->canShowBanner);
    EXPECT_TRUE(hub->uiHome->IsShow()) << "the guide floats over home";
    EXPECT_EQ(CurrentTopDialog::Instance()->mCurrentTopDialog.Get(), Help());
    // Taken with the guide already open, so whatever the first start itself stores is in both
    // snapshots and does not count against the guide.
    const auto before = Records(h->app());

    // Row and column of the piece's top left for steps 0 to 2. Step 3 is missing because its piece
    // must be turned before it is dropped.
    const int drops[3][2] = {{4, 3}, {4, 4}, {4, 4}};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(Help()->currentIndex, step);
        // Makes the zero after the drop meaningful: a board that loaded empty would pass that
        // check without any play.
        EXPECT_GT(FilledCells(Map()), 0);
        // Comparing with the condition checks both sides: the hand plays at step 0 and is absent
        // at steps 1 and 2.
        EXPECT_EQ(Help()->HintPlaying(UITipHelp::kDragHint), step == 0);
        // The piece has risen into its slot, the last pop-up is over, the hand is on its way.
        h->StepSeconds(step == 0 ? 0.6f : 1.0f);
        h->Screenshot("guide_step" + std::to_string(step) + "_1080x1920");
        Drop(drops[step][0], drops[step][1]);
        // Checked with no further wait, so the cells must be cleared by the drop itself and not by
        // the later change of step.
        EXPECT_EQ(FilledCells(Map()), 0) << "the drop empties the board";
        // The next step comes 1.5 s after an accepted drop, so 1.6 s is just enough to reach it.
        h->StepSeconds(1.6f);
    }
    ASSERT_EQ(Help()->currentIndex, 3);
    EXPECT_TRUE(Help()->HintPlaying(UITipHelp::kRotateHint));
    h->StepSeconds(1.0f);
    h->Screenshot("guide_step3_1080x1920");
    PlayStep3();
    EXPECT_EQ(FilledCells(Map()), 0);
    h->StepSeconds(1.6f);
    ASSERT_EQ(Help()->currentIndex, 4);
    EXPECT_TRUE(Help()->mTutorials[1]->activeInHierarchy()) << "the closing page";
    // The combo of the last drop still plays for a moment.
    h->StepSeconds(1.0f);
    h->Screenshot("guide_closing_1080x1920");

    // The closing page counts as step 4 and reports a start but no completion at this point. The
    // vectors are compared in order, so a doubled or misplaced event fails too.
    EXPECT_EQ(GuideEvents(),
              (std::vector<std::string>{"Guide_0:Start", "Guide_0:Complete", "Guide_1:Start",
                                        "Guide_1:Complete", "Guide_2:Start", "Guide_2:Complete",
                                        "Guide_3:Start", "Guide_3:Complete", "Guide_4:Start"}));
    // Has to be compared before the play button is tapped, because the game it starts may write
    // records of its own.
    EXPECT_EQ(Records(h->app()), before) << "the guide stores no point, prop or game";
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerBestScore(), 0);

    TapButton(Help()->btnPlayNow);
    h->StepSeconds(1.0f);
    EXPECT_FALSE(Help());
    EXPECT_TRUE(SkipValues().empty()) << "a finished guide is no skip";
    EXPECT_TRUE(hub->uiGame->IsShow());
    ASSERT_TRUE(hub->uiGame->Classic());
    EXPECT_EQ(hub->uiGame->Classic()->gameState, GameState::start);
    EXPECT_FALSE(hub->uiHome->IsShow());
    // Finishing the guide is what stores this record. The relaunch below relies on it to start
    // without a guide.
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_GuidenceInfo), R"({"greenHands":false})");
    EXPECT_EQ(AnimationController::Instance()->effectRoot, hub->uiGame->effectLayer)
        << "the game screen's effect layer is the effect root again";

    // The hub belongs to the scene from before the relaunch, so the scene is built again and the
    // pointer replaced before it is used.
    h->Relaunch();
    hub = BuildGameScene(h->app());
    h->StepSeconds(0.6f);
    EXPECT_FALSE(Help()) << "no guide at the next start";
}

// The acceptance rule, on small boards in place of the first step's: a drop counts only
// when it empties the board.
TEST_F(GuideTest, OnlyADropThatEmptiesTheBoardIsTakenAndTheNextStepFollows) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int piece;
        int row, column;
        bool accepted;
        bool groupSizesAccept;  // the rule by added-up group sizes
    };
    // Eight filled cells with a hole at column 4, so a single cell dropped on (4, 4) completes the
    // row.
    const std::string row4 = "111101111";
    // Row and column name the cell for the piece's first block. They go straight into a
    // ClassicMove, without the corner offset that Drop adds.
    const std::vector<Case> cases = {
        {"a row completed", {"", "", "", "", row4}, 1, 4, 4, true, true},
        {"a row and a column at once",
         {"000010000", "000010000", "000010000", "000010000", row4, "000010000", "000010000", "000010000",
          "000010000"},
         1,
         4,
         4,
         true,
         true},
        // The sum counts the piece's own cells and, twice, a cell where a row and a
        // column cross: it takes both drops below, which leave a cell behind.
        {"a row completed, a cell left elsewhere", {"100000000", "", "", "", row4}, 1, 4, 4, false, true},
        {"a row and a column, a cell left elsewhere",
         {"100010000", "000010000", "000010000", "000010000", row4, "000010000", "000010000", "000010000",
          "000010000"},
         1,
         4,
         4,
         false,
         true},
        {"a drop that completes nothing", {"", "", "", "", row4}, 1, 0, 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder holding a board for the first step and none for the
        // second, which is why an accepted drop ends in the fallback checked below.
        testing_support::TempFolder folder;
        testing_support::WriteLevelFolder(folder.path(), {{"TutorialsLevels/TutorialsLevel1.txt",
                                                           testing_support::LevelText(c.rows, {c.piece})}});
        HarnessOptions options;
        options.levelFolder = folder.path();
        Boot(options);
        OpenGuide();
        ASSERT_TRUE(Piece());
        const std::vector<std::string> board = BoardRows(Map());
        // Kept so that a refused drop can be shown to leave this same piece in the tray, not a new
        // one of the same shape.
        BlockContainer* piece = Piece();

        // Held over its target, the board previews the groups the drop completes.
        engine::EventSystem& events = h->app().events();
        const engine::Vec2 from = h->ScreenPointOf(*piece->triggerArea->gameObject());
        // The drag is played by hand because Drop also lets go, and the preview can be examined
        // only while the piece is held.
        events.PointerDown(from);
        h->Step();
        // Goes to three times the move threshold first, so that the press counts as a drag before
        // the finger heads for the target.
        const engine::Vec2 lift{from.x, from.y + 3 * BlockContainer::kMoveThreshold};
        events.PointerMove(lift);
        h->Step();
        testing_support::ClassicMove move{piece, false, c.row, c.column};
        const engine::Vec2 to = testing_support::FingerForMove(h->app(), Map(), move);
        events.PointerMove(to);
        h->Step();
        // With a row completed and one cell elsewhere, the board holds 9 filled cells before the
        // drop and the row alone adds up to 9. With a row and a column it holds 17, and the sum is
        // 9 + 9 = 18. Both sums cover the board although a cell would stay behind.
        EXPECT_EQ(GameTutorial::GroupSizesCoverBoard(Map()), c.groupSizesAccept);
        events.PointerUp(to);
        h->Step();

        if (c.accepted) {
            EXPECT_EQ(FilledCells(Map()), 0);
            // With the single frame after the release this is still short of 1.5 s. The 0.2 s that
            // follow bring it to about 1.6 s, so the two checks bracket the delay.
            h->StepSeconds(1.4f);
            EXPECT_EQ(Help()->currentIndex, 0) << "not before 1.5 s";
            h->StepSeconds(0.2f);
            EXPECT_EQ(Help()->currentIndex, 1);
            // The fixture has no second board: the first one comes again.
            EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error,
                                          "levelpath:Config/TutorialsLevels/TutorialsLevel2 is null"));
            EXPECT_EQ(BoardRows(Map()), board);
        } else {
            EXPECT_EQ(BoardRows(Map()), board) << "a refused drop leaves the board as it was";
            h->StepSeconds(0.5f);
            ASSERT_TRUE(Piece()) << "the piece stays in the tray";
            EXPECT_EQ(Piece(), piece);
            // The local position is relative to the slot, so a length near zero means that the
            // piece has come home.
            EXPECT_LT(piece->transform().LocalPosition().xy().Length(), 1.0f) << "back in its slot";
            // Longer than the 1.5 s delay, so a step change wrongly set off by the refused drop
            // would have happened by now.
            h->StepSeconds(2.0f);
            EXPECT_EQ(Help()->currentIndex, 0);
        }
    }
}

TEST_F(GuideTest, ClosingAtAMiddleStepOfTheFirstPlayReportsTheSkipAndMarksTheGuideDone) {
    HarnessOptions options;
    options.newPlayer = true;
    Boot(options);
    ASSERT_TRUE(Help());
    Drop(4, 3);
    // Enough for the next step to arrive and for the pop-up of the drop to end. While a pop-up
    // plays, the close button does nothing.
    h->StepSeconds(2.0f);
    ASSERT_EQ(Help()->currentIndex, 1);
    TapButton(Help()->backButton);
    h->Step();
    EXPECT_FALSE(Help());
    // The value is the index of the step at which the guide was closed, here 1, and it is sent
    // once.
    EXPECT_EQ(SkipValues(), std::vector<double>{1});
    EXPECT_TRUE(hub->canShowBanner) << "closing the guide allows banners again";
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_GuidenceInfo), R"({"greenHands":false})");
    EXPECT_EQ(GuideEvents().back(), "Guide_1:Start") << "the skipped step is not complete";
    EXPECT_EQ(CurrentTopDialog::Instance()->mCurrentTopDialog.Get(), hub->uiHome.Get());
}

TEST_F(GuideTest, QuittingMidGuideStoresNothingSoTheGuideComesAgain) {
    HarnessOptions options;
    options.newPlayer = true;
    Boot(options);
    Drop(4, 3);
    // Step 0 is finished by now, so the restart at index 0 below shows that progress within the
    // guide is not kept.
    h->StepSeconds(2.0f);
    h->Relaunch();
    hub = BuildGameScene(h->app());
    h->StepSeconds(0.6f);
    ASSERT_TRUE(Help());
    EXPECT_EQ(Help()->currentIndex, 0);
    EXPECT_TRUE(PlayerManager::Instance()->IsFirstPlay());
}

TEST_F(GuideTest, AReplayStartsAtTheFirstBoardAndReportsAndStoresNothing) {
    Boot();
    ASSERT_FALSE(Help()) << "a returning player never sees the guide unasked";
    const auto before = Records(h->app());
    // Read on its own because Records leaves the guidance key out.
    const std::string guidance = h->app().prefs().GetString(DataConfig::Prefs_GuidenceInfo);
    OpenGuide();
    EXPECT_FALSE(Help()->FirstPlay());
    EXPECT_EQ(Help()->currentIndex, 0);
    EXPECT_FALSE(hub->canShowBanner);
    Drop(4, 3);
    h->StepSeconds(2.0f);
    EXPECT_EQ(Help()->currentIndex, 1);
    TapButton(Help()->backButton);
    h->Step();
    EXPECT_FALSE(Help());
    // Step 0 was completed and step 1 left early, which on a first play would have reported both
    // events and a skip.
    EXPECT_TRUE(GuideEvents().empty());
    EXPECT_TRUE(SkipValues().empty());
    EXPECT_EQ(Records(h->app()), before);
    EXPECT_EQ(h->app().prefs().GetString(DataConfig::Prefs_GuidenceInfo), guidance);
}

TEST_F(GuideTest, TheBackKeyIsIgnoredAndTheCloseWaitsForAPopUp) {
    Boot();
    // Held from before the guide opens, to compare once the guide has closed.
    const engine::Ref<engine::GameObject> effectRoot = AnimationController::Instance()->effectRoot;
    OpenGuide();
    h->Back();
    h->StepSeconds(0.3f);
    EXPECT_TRUE(Help()) << "the back key does not close the guide";
    EXPECT_TRUE(hub->uiHome->IsShow());

    Drop(4, 3);
    // Short enough that the pop-up is still playing. The assertion after it makes sure of that, or
    // the refused close below would prove nothing.
    h->StepSeconds(0.4f);
    ASSERT_TRUE(AnimationController::Instance()->IsAnimsInPlaying()) << "the points pop up";
    EXPECT_EQ(AnimationController::Instance()->EffectRoot(), Help()->effectLayer.Get())
        << "over the guide's own board";
    TapButton(Help()->backButton);
    h->Step();
    EXPECT_TRUE(Help()) << "no close while the pop-up plays";
    // About 2 s after the drop the pop-up is over and the next step has come, so the same button
    // is now expected to close the guide.
    h->StepSeconds(1.6f);
    ASSERT_FALSE(AnimationController::Instance()->IsAnimsInPlaying());
    TapButton(Help()->backButton);
    h->Step();
    EXPECT_FALSE(Help());
    EXPECT_EQ(AnimationController::Instance()->effectRoot, effectRoot) << "the previous effect root is back";
}

// A step without a piece leads straight to the closing page; its play button then goes
// on with the game in progress rather than dropping it.
TEST_F(GuideTest, ABoardWithoutAPieceEndsTheGuideAndPlayNowContinuesTheGameInProgress) {
    testing_support::TempFolder folder;
    testing_support::WriteLevelFolder(folder.path(),
                                      {{"TutorialsLevels/TutorialsLevel1.txt",
                                        testing_support::LevelText({"", "", "", "", "111101111"}, {})}});
    HarnessOptions options;
    options.levelFolder = folder.path();
    Boot(options);
    // A game in progress, left for home.
    h->TapObject("Canvas/UIHome/Column/Content/BtnPlay");
    h->StepSeconds(1.0f);
    GameSudoku* game = hub->uiGame->Classic();
    ASSERT_TRUE(game);
    auto move = testing_support::ChooseClassicMove(*game, *hub->uiGame->mainMap);
    ASSERT_TRUE(move);
    testing_support::PlayClassicMove(h->app(), *hub->uiGame->mainMap, move, 6, [this] { h->Step(); });
    h->StepSeconds(1.0f);
    // A score above zero lets the last check tell the continued game from a fresh one.
    const int score = game->CurrentScore();
    ASSERT_GT(score, 0);
    // Leaves the game for home without finishing it, so that there is a game in progress when the
    // guide is opened.
    hub->uiGame->Close(false);
    hub->uiHome->Show(false);
    h->StepSeconds(0.5f);

    OpenGuide();
    EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error,
                                  "Tutorial step 0: Config/TutorialsLevels/TutorialsLevel1 has no piece"));
    // Steps 1 to 3 are passed over: a board that cannot be played leads from step 0 straight to
    // the closing page.
    EXPECT_EQ(Help()->currentIndex, 4);
    EXPECT_TRUE(Help()->mTutorials[1]->activeInHierarchy());
    TapButton(Help()->btnPlayNow);
    h->StepSeconds(1.0f);
    EXPECT_FALSE(Help());
    // Fetched from the hub again, not through the earlier pointer, since the game may have been
    // set up anew from its stored state.
    ASSERT_TRUE(hub->uiGame->Classic());
    EXPECT_EQ(hub->uiGame->Classic()->CurrentScore(), score) << "the stored game goes on";
}

// Bad step files: what is logged, and where the guide goes.
TEST_F(GuideTest, BadStepFilesFallBackOrEndTheGuide) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
        int step;  // where the guide stands after opening
    };
    // The text itself has 12 lines, and 30 more newlines make the 42 named in the expected
    // message, past the limit of 20.
    const std::string tooLong =
        testing_support::LevelText({"", "", "", "", "111101111"}, {1}) + std::string(30, '\n');
    const std::vector<Case> cases = {
        {"an unknown shape", testing_support::LevelText({"", "", "", "", "111101111"}, {44}),
         "Tutorial step 0: Config/TutorialsLevels/TutorialsLevel1 has no known piece (shape 44)", 4},
        {"an empty board", testing_support::LevelText({}, {1}),
         "Tutorial step 0: Config/TutorialsLevels/TutorialsLevel1 has no board", 4},
        {"past the format's limits", tooLong,
         "Level Config/TutorialsLevels/TutorialsLevel1 cannot be read: 42 lines, more than 20", 4},
        {"an empty file", "", "levelpath:Config/TutorialsLevels/TutorialsLevel1 is null", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        testing_support::WriteLevelFolder(folder.path(), {{"TutorialsLevels/TutorialsLevel1.txt", c.text}});
        HarnessOptions options;
        options.levelFolder = folder.path();
        Boot(options);
        OpenGuide();
        EXPECT_TRUE(h->log().Contains(engine::LogLevel::Error, c.logged))
            << testing::PrintToString(h->log().Texts(engine::LogLevel::Error));
        EXPECT_EQ(Help()->currentIndex, c.step);
        // The guide's board object exists even when its step failed to load, but no cell may be
        // filled, not even in the case whose board was good and whose shape was unknown.
        EXPECT_EQ(FilledCells(Map()), 0);
        TapButton(Help()->btnPageClose);
        h->Step();
        EXPECT_FALSE(Help());
    }
}

// The guide's board lies where the game screen's classic board does, on every shape.
TEST_F(GuideTest, TheGuidesBoardIsPlacedAndSizedAsTheClassicBoard) {
    // The ratios are 9:16, a taller 9:19.5 and the wide 3:4 of a tablet, so both a narrow and a
    // broad screen are covered.
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        HarnessOptions options;
        options.width = width;
        options.height = height;
        Boot(options);
        hub->uiGame->StartNewGame(GameMode::Classic);
        h->StepSeconds(0.6f);
        MainMap* classic = hub->uiGame->mainMap.Get();
        ASSERT_TRUE(classic);
        // Two opposite corner cells are enough: the first fixes where the board lies, and its
        // distance to the last fixes the size. They are measured before the guide opens over the
        // game.
        const engine::Vec2 gameCell = h->ScreenPointOf(*classic->GetBlockMap(0, 0)->gameObject());
        const engine::Vec2 gameLast = h->ScreenPointOf(*classic->GetBlockMap(8, 8)->gameObject());
        OpenGuide();
        const engine::Vec2 guideCell = h->ScreenPointOf(*Map().GetBlockMap(0, 0)->gameObject());
        const engine::Vec2 guideLast = h->ScreenPointOf(*Map().GetBlockMap(8, 8)->gameObject());
        // Half a pixel of tolerance absorbs rounding in the layout, while a visible shift would
        // still fail.
        EXPECT_NEAR(guideCell.x, gameCell.x, 0.5f);
        EXPECT_NEAR(guideCell.y, gameCell.y, 0.5f);
        EXPECT_NEAR(guideLast.x, gameLast.x, 0.5f);
        EXPECT_NEAR(guideLast.y, gameLast.y, 0.5f);
    }
}

// The screens of the guide on a tall phone, for people to look at.
TEST_F(GuideTest, TheGuideOnATallPhone) {
    HarnessOptions options;
    options.newPlayer = true;
    options.height = 2340;
    Boot(options);
    // The same targets as in the first-start test, because the boards do not depend on the
    // screen's shape.
    const int drops[3][2] = {{4, 3}, {4, 4}, {4, 4}};
    for (int step = 0; step < 3; ++step) {
        h->StepSeconds(step == 0 ? 0.6f : 1.0f);
        h->Screenshot("guide_step" + std::to_string(step) + "_1080x2340");
        Drop(drops[step][0], drops[step][1]);
        h->StepSeconds(1.6f);
    }
    h->StepSeconds(1.0f);
    h->Screenshot("guide_step3_1080x2340");
    PlayStep3();
    // Longer than the 1.5 s step delay, to give the last drop's combo time to fade before the
    // closing page is captured.
    h->StepSeconds(2.2f);
    // The single check on progress in this test itself: a drop that missed earlier would leave the
    // guide short of index 4.
    ASSERT_EQ(Help()->currentIndex, 4);
    h->Screenshot("guide_closing_1080x2340");
}

}  // namespace
