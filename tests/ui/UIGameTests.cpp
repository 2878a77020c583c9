/*
 * Plays the classic game by touch and checks that the screen, the game in memory and the store
 * agree after each turn, at the end of a game, after a relaunch and in the middle of a refresh.
 * The fixture builds the scene, taps Play and keeps the harness and the game screen; its helpers
 * turn a chosen move into a drag and let time run until the turn is over. Games are compared
 * through snapshots, which outlive the app they were taken from. A kill is played by copying the
 * store's files while the app still runs and starting a second harness on the copy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Button.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"
#include "runtime/PropType.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "ui/PropItem.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipPause.h"
#include "ui/UIWin.h"

namespace ui_tests {
namespace {

using namespace ninefold;

using Snapshot = testing_support::ClassicSnapshot;

// One harness serves a whole test. The screen pointer is set by Boot, and game() and map() go
// through it, so both work only while a game is open: after leaving to home they must not be
// called.
class UIGameTest : public ::testing::Test {
  protected:
    // The ASSERT macros return from their function and so cannot stand in a constructor; Boot
    // holds them instead. When one fails here, googletest does not run the test's body.
    UIGameTest() { Boot(); }

    // Starts the game as a player does: the home screen's Play (or Continue).
    void Boot() {
        UIControl* hub = BuildGameScene(h.app());
        // Read at every boot, as a relaunch builds a new scene with a new game screen.
        screen = hub->uiGame.Get();
        h.StepSeconds(0.5f);
        // Play is pressed by a real tap at its place on the screen, so home has to be up first.
        ASSERT_TRUE(hub->uiHome && hub->uiHome->IsShow());
        h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
        h.StepSeconds(0.5f);
        ASSERT_TRUE(screen->levelLogic);
        ASSERT_FALSE(hub->uiHome->IsShow());
    }
    // Pieces, maps and games fetched before this call belong to the old app and must be fetched
    // again. Snapshots stay valid.
    void Relaunch() {
        h.Relaunch();
        Boot();
    }

    GameSudoku& game() { return *screen->Classic(); }
    MainMap& map() { return *screen->mainMap; }

    engine::Vec2 ToScreen(engine::Vec2 world) {
        return engine::Camera(h.app().screen()).WorldToScreen(world);
    }

    // The drag is made of real touches, and the lambda lets one frame pass whenever the drag asks
    // for it. The half second afterwards gives the turn time to finish before a test reads its
    // outcome.
    void Play(const testing_support::ClassicMove& move) {
        testing_support::PlayClassicMove(h.app(), map(), move, 4, [this] { h.Step(); });
        h.StepSeconds(0.5f);
    }
    // The true sends the piece to the save box, so no row or column is needed.
    void DragToSaveBox(BlockContainer& piece) { Play({&piece, true}); }
    // Plays what the simple player chooses; false when there is nothing to do.
    bool PlayOneTurn() {
        testing_support::ClassicMove move = testing_support::ChooseClassicMove(game(), map());
        // A move converts to false when no piece can be played; nothing has been touched by then.
        if (!move) return false;
        Play(move);
        return true;
    }

    Snapshot Take() { return testing_support::TakeClassicSnapshot(game(), map()); }

    testing_support::GameHarness h;
    UIGame* screen = nullptr;
};

// The second round starts from the result screen's New Game button, so it also shows that nothing
// of the first game stays behind.
TEST_F(UIGameTest, WholeGamesArePlayedByTouchToTheEndAndANewGameFollows) {
    for (int round = 0; round < 2; ++round) {
        int turns = 0;
        // The 500 only stops a game that never ends; the assertion after the loop tells which of
        // the two conditions ended it.
        while (game().gameState != GameState::complete && turns < 500) {
            ASSERT_TRUE(PlayOneTurn()) << "a game that is not over has a piece that fits";
            ++turns;
        }
        ASSERT_EQ(game().gameState, GameState::complete) << "no end after " << turns << " turns";
        EXPECT_GT(turns, 5);
        // Kept now, because the new game started below sets the score back to 0.
        const int score = game().CurrentScore();
        EXPECT_GT(score, 0);

        // The result screen does not open with the losing move but after an end sequence, which
        // this wait covers.
        h.StepSeconds(4.0f);
        EXPECT_TRUE(game().EndSequenceStarted());
        UIControl* hub = UIControl::Instance();
        ASSERT_TRUE(hub->uiWin) << "the result screen is open";
        PlayerManager& player = *PlayerManager::Instance();
        // At least, not equal: if the first round scores 300 and the second 200, the best stays
        // 300.
        EXPECT_GE(player.GetPlayerBestScore(), score);
        auto stored = player.LoadHistroySudokuLevel();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->gameState, GameState::complete) << "a finished game is not resumable";
        EXPECT_EQ(stored->score, score);
        h.Screenshot(round == 0 ? "classic_result" : "classic_result_again");

        h.Tap(h.ScreenPointOf(*hub->uiWin->btnNewGame->gameObject()));
        h.StepSeconds(1.0f);
        EXPECT_FALSE(hub->uiWin) << "the result screen closed";
        // The game's end reached the analytics log.
        std::ifstream lines(h.dataDir() / "analytics.jsonl");
        // The extra brackets around the first iterator are needed: without them C++ reads this
        // line as the declaration of a function.
        std::string all((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
        // A search in the raw text, so it relies on the value coming directly after the event,
        // with no spaces between them.
        EXPECT_NE(all.find("\"event\":\"Level_Complete\",\"value\":" + std::to_string(score)),
                  std::string::npos);
        EXPECT_NE(all.find("\"event\":\"BestScore\""), std::string::npos);
        EXPECT_EQ(game().gameState, GameState::start);
        EXPECT_EQ(game().CurrentScore(), 0);
        EXPECT_EQ(game().Containers().size(), 3u);
    }
}

TEST_F(UIGameTest, APieceHeldOverTheBoardFitsWhereItsShadowShows) {
    BlockContainer& piece = *game().Containers().front();
    int row = 0, column = 0;
    ASSERT_GT(map().FindFits(*piece.transferMatrix, 1, &row, &column), 0);
    engine::Vec2 from = ToScreen(piece.triggerArea->transform().Position().xy());
    h.Down(from);
    h.Step();
    engine::Vec2 cell = map().GetBlockMap(4, 4)->transform().Position().xy();
    engine::Vec2 anchor = piece.firstBlock->transform().Position().xy();
    // Works back from the goal, first block on cell (4, 4), to the finger. The block's offset
    // within the piece gives the piece's position, and the finger lies yOffset below that. With
    // the cell at (0, 0), the block at (-0.5, 0.5) from the piece's position and a yOffset of 1.4,
    // the piece goes to (0.5, -0.5) and the finger to (0.5, -1.9).
    engine::Vec2 at = cell - (anchor - piece.transform().Position().xy());
    engine::Vec2 to = ToScreen({at.x, at.y - piece.yOffset});
    // Six moves with a frame after each, so the piece follows as in a real drag; at i = 6 the
    // finger is exactly at its goal.
    for (int i = 1; i <= 6; ++i) {
        h.Move(engine::Vec2::Lerp(from, to, i / 6.0f));
        h.Step();
    }
    // Checked before the finger lifts, as it is the match of a piece still in the hand that
    // matters here.
    EXPECT_TRUE(piece.isMatch);
    h.Screenshot("classic_mid_drag");
    h.Up(to);
    h.Step();
}

TEST_F(UIGameTest, EveryTurnIsStoredAsItEnds) {
    // What a killed process leaves: the game as it stood after its last turn.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PlayOneTurn());
        auto stored = PlayerManager::Instance()->LoadHistroySudokuLevel();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->gameState, GameState::playing);
        EXPECT_EQ(stored->score, game().CurrentScore());
        // Cells above 0 are the filled ones: a row of 0 0 3 5 adds two. The total must equal the
        // number of blocks lying on the board.
        int filled = 0;
        for (auto& row : stored->mapInfo.mapMatrix)
            for (int v : row) filled += v > 0;
        EXPECT_EQ(filled, static_cast<int>(map().GetFilledMapBlocks().size()));
        EXPECT_EQ(stored->mapInfo.containersId.size(), game().Containers().size());
    }
}

TEST_F(UIGameTest, AGameLeftInTheMiddleIsResumedAsItStoodAfterARelaunch) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayOneTurn());
    // A piece in the box and one more turn after it make the snapshot cover board, score, tray and
    // box together.
    DragToSaveBox(*game().Containers().front());
    ASSERT_FALSE(map().extraArea->GetEmpty());
    ASSERT_TRUE(PlayOneTurn());
    const Snapshot before = Take();
    ASSERT_GT(before.score, 0);
    // In a snapshot -1 stands for an empty box. Without this check and the one on the score, two
    // empty games could compare as equal and prove nothing.
    ASSERT_NE(before.boxPiece, -1);

    Relaunch();
    // A resumed game waits in start, whatever its score; its first turn makes it playing, as the
    // last line checks.
    EXPECT_EQ(game().gameState, GameState::start);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(screen->textProgrss->text(), std::to_string(before.score));
    h.StepSeconds(0.5f);
    h.Screenshot("classic_resumed");
    // The resumed game plays on.
    ASSERT_TRUE(PlayOneTurn());
    EXPECT_EQ(game().gameState, GameState::playing);
}

// In a 540 x 960 window the piece rides well above the finger: the box must still be
// reachable with the finger inside the window, and it lights up while letting go would
// put the piece into it.
TEST(SaveBoxReach, TheBoxLightsWhileAReleaseWouldFillItAndIsReachedInsideASmallWindow) {
    testing_support::HarnessOptions options = testing_support::MemoryOnly();
    options.width = 540;
    options.height = 960;
    testing_support::GameHarness h(options);
    UIControl* hub = BuildGameScene(h.app());
    h.StepSeconds(0.5f);
    h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
    h.StepSeconds(0.8f);
    GameSudoku& game = *hub->uiGame->Classic();
    MainMap& map = *hub->uiGame->mainMap;
    SaveBox& box = *map.extraArea;
    const engine::Camera camera(h.app().screen());
    const engine::Vec2 boxCentre = camera.WorldToScreen(box.transform().Position().xy());
    // The finger for every height of piece (the piece's centre over the box's centre).
    for (float yOffset : {1.1f, 1.4f, 1.6f}) {
        // The finger is below the piece, and y grows upwards on the screen. At 100 pixels per unit
        // and a yOffset of 1.6, a box centre at 220 puts the finger at 60, which passes, and one
        // at 190 puts it at 30, too near the lower edge.
        const float fingerY = boxCentre.y - yOffset * camera.PixelsPerUnit();
        EXPECT_GE(fingerY, 40.0f) << "a piece riding " << yOffset << " units above the finger";
    }

    BlockContainer& piece = *game.Containers().front();
    const engine::Vec2 from = camera.WorldToScreen(piece.triggerArea->transform().Position().xy());
    h.Down(from);
    h.Step();
    // The finger's goal depends on how high the piece rides, so the offset is brought up to date
    // before the goal is worked out.
    piece.UpdateYOffset();
    const engine::Vec2 to = testing_support::FingerForMove(h.app(), map, {&piece, true});
    ASSERT_GT(to.y, 20.0f);
    for (int i = 1; i <= 6; ++i) {
        h.Move(engine::Vec2::Lerp(from, to, i / 6.0f));
        h.Step();
        // Only the first two of the six moves, up to a third of the way, are surely far from the
        // box. At which later one it lights is left open.
        if (i < 3) {
            EXPECT_FALSE(box.IsDropTargetShown()) << "far from the box, at step " << i;
        }
    }
    EXPECT_TRUE(piece.canPlaceinExtraArea);
    EXPECT_TRUE(box.IsDropTargetShown());
    h.Screenshot("savebox_lit");
    // Back over the board the light goes out; at the box again it comes back.
    h.Move(from + engine::Vec2{0, 300});
    h.Step();
    EXPECT_FALSE(box.IsDropTargetShown());
    h.Move(to);
    h.Step();
    EXPECT_TRUE(box.IsDropTargetShown());
    h.Up(to);
    h.Step();
    EXPECT_EQ(piece.blockArea, BlockArea::extraArea);
    EXPECT_FALSE(box.IsDropTargetShown());
    // A second piece is not taken, and the full box does not light.
    BlockContainer* second = nullptr;
    // The piece in the box stays in the game's list, so its area is what tells it from those still
    // in the tray.
    for (auto& ref : game.Containers())
        if (ref && ref->blockArea == BlockArea::containerArea) second = ref.Get();
    ASSERT_NE(second, nullptr);
    BlockContainer& other = *second;
    h.Down(camera.WorldToScreen(other.triggerArea->transform().Position().xy()));
    h.Step();
    other.UpdateYOffset();
    h.Move(testing_support::FingerForMove(h.app(), map, {&other, true}));
    h.Step();
    EXPECT_FALSE(box.IsDropTargetShown());
    h.Up(testing_support::FingerForMove(h.app(), map, {&other, true}));
    h.Step();
    // Let go over a full box, the piece goes back to the tray.
    EXPECT_EQ(other.blockArea, BlockArea::containerArea);
}

// ---------------------------------------------------------------------------------------
// The refresh: for 0.4 s the old pieces slide out before the new ones rise. Whatever the
// player does in that moment, the piece held in the save box and the new wave are the
// game's, in memory and in store.

enum class DuringRefresh { nothing, rotationOff, background, leave };

// The name becomes part of the test's name, where googletest takes only letters, digits and
// underscores.
struct RefreshFlowCase {
    const char* name;
    DuringRefresh action;
};

// The parameter is mixed in beside the fixture, so this class serves both the TEST_P with its four
// cases and the plain TEST_F further down, which has no case and must not call GetParam.
class RefreshFlowTest : public UIGameTest, public ::testing::WithParamInterface<RefreshFlowCase> {
  protected:
    PropItem* Prop(PropType type) {
        for (auto& item : screen->propItems)
            if (item && item->propType == type) return item.Get();
        // ASSERT needs a function that returns nothing, so the failure is added by hand and the
        // null goes to the caller, which then leaves out its tap.
        ADD_FAILURE() << "no prop of type " << static_cast<int>(type);
        return nullptr;
    }
    void TapProp(PropType type) {
        if (PropItem* item = Prop(type)) h.Tap(h.ScreenPointOf(*item->gameObject()));
    }
    // Goes by the game's list of pieces, while PiecesInTheBox counts the objects hanging under the
    // box, inactive ones too. A piece dropped from the list but left in the scene shows only in
    // the second.
    BlockContainer* BoxPiece() {
        for (auto& ref : game().Containers())
            if (ref && ref->blockArea == BlockArea::extraArea) return ref.Get();
        return nullptr;
    }
    int PiecesInTheBox() {
        return static_cast<int>(
            map().extraArea->extraLocation->GetComponentsInChildren<BlockContainer>(true).size());
    }
    // The store's files as they are now: what a kill leaves behind.
    void CopyStoreTo(const std::filesystem::path& to) {
        // Made while the app is still running, so nothing that an orderly shutdown might write
        // gets into the copy.
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir()))
            std::filesystem::copy(entry.path(), to / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(RefreshFlowTest, TheHeldPieceAndTheNewWaveSurviveWhatHappensDuringTheRefresh) {
    const RefreshFlowCase& c = GetParam();
    PlayerManager& player = *PlayerManager::Instance();
    // With no props in stock, the refresh has to be paid for in coins, and the price can be
    // checked. The line on coins adds the difference to 1000: a player with 200 gets 800.
    player.SetProp(PropType::rotate, 0);
    player.SetProp(PropType::refresh, 0);
    player.AddPlayerCoins(1000 - player.GetPlayerCoins());
    ASSERT_TRUE(PlayOneTurn());
    // A piece that a turn changes goes into the box.
    BlockContainer* held = nullptr;
    for (auto& ref : game().Containers())
        if (ref && !ref->isSymmetry && ref->blockArea == BlockArea::containerArea) held = ref.Get();
    ASSERT_NE(held, nullptr);
    DragToSaveBox(*held);
    ASSERT_EQ(BoxPiece(), held);
    // Turned before the refresh starts, so that switching rotation off in the middle of it has a
    // turn to undo.
    if (c.action == DuringRefresh::rotationOff) {
        TapProp(PropType::rotate);
        ASSERT_TRUE(game().enableRotation);
        h.Tap(h.ScreenPointOf(*held->triggerArea->gameObject()));
        h.StepSeconds(0.3f);
        ASSERT_TRUE(held->CheckShapeChanged()) << "the held piece was turned";
    }
    // Read after the rotation prop was used, so that only the price of the refresh is missing
    // below.
    const int coinsBefore = player.GetPlayerCoins();

    TapProp(PropType::refresh);
    ASSERT_TRUE(game().InputBlocked()) << "the refresh runs";
    EXPECT_EQ(player.GetPlayerCoins(), coinsBefore - PropItem::propCost);
    EXPECT_EQ(screen->textCoins->text(), std::to_string(coinsBefore - PropItem::propCost))
        << "the coin counter shows the price at once";
    EXPECT_EQ(BoxPiece(), held) << "the held piece stays listed";
    // Three new pieces and the held one: the new wave is in the list while the old pieces are
    // still sliding out.
    ASSERT_EQ(game().Containers().size(), 4u);
    // The measure for everything below: the tray after the refresh and the game continued from the
    // copied store must both equal this snapshot.
    const Snapshot dealt = Take();

    // Declared before the second harness, so the folder is removed only after the app that uses it
    // is gone.
    testing_support::TempFolder killed;
    switch (c.action) {
        case DuringRefresh::nothing:
            break;
        case DuringRefresh::rotationOff:
            TapProp(PropType::rotate);
            EXPECT_FALSE(game().enableRotation);
            EXPECT_FALSE(held->CheckShapeChanged()) << "rotation off turns the held piece back";
            break;
        case DuringRefresh::background:
            h.app().SetPaused(true);
            h.Step();
            h.app().SetPaused(false);
            break;
        case DuringRefresh::leave: {
            h.Tap(h.ScreenPointOf(*screen->btnPause->gameObject()));
            UITipPause* pause = UIControl::Instance()->uiTipPause.Get();
            ASSERT_NE(pause, nullptr);
            h.Tap(h.ScreenPointOf(*pause->btnHome->gameObject()));
            h.StepSeconds(0.3f);
            // With no level running there is no game to ask, which is why the next block is left
            // out for this case.
            EXPECT_FALSE(screen->levelLogic) << "the game was left";
            break;
        }
    }
    // Has to come before the wait below, or the copy would show a finished refresh and not the
    // moment of the kill.
    CopyStoreTo(killed.path());

    if (c.action != DuringRefresh::leave) {
        h.StepSeconds(0.8f);
        ASSERT_FALSE(game().InputBlocked());
        EXPECT_EQ(Take(), dealt) << "the tray stands as it was dealt";
        EXPECT_EQ(PiecesInTheBox(), 1);
        // The held piece drops for nothing: rotation is off or was never on.
        BlockContainer* box = BoxPiece();
        ASSERT_NE(box, nullptr);
        int row = 0, column = 0;
        ASSERT_GT(map().FindFits(*box->transferMatrix, 1, &row, &column), 0);
        const Location anchor = box->firstBlock->location;
        // FindFits gives the place of the whole piece, while the move wants the cell of its first
        // block, so that block's own position in the piece is added. A fit at row 3, column 5 with
        // the first block at (0, 1) aims at row 3, column 6.
        Play({box, false, row + anchor.rowIndex, column + anchor.cloumnIndex});
        EXPECT_EQ(BoxPiece(), nullptr);
        EXPECT_EQ(player.GetPlayerCoins(), coinsBefore - PropItem::propCost);
    }

    // Killed at that moment, the next launch continues with the new wave and the held piece.
    testing_support::HarnessOptions options;
    options.dataDir = killed.path();
    testing_support::GameHarness next(options);
    UIControl* hub = BuildGameScene(next.app());
    next.StepSeconds(0.5f);
    // Without a record the same button would start a new game, and the comparison below would say
    // nothing about the store.
    ASSERT_TRUE(hub->uiHome->hasGameRecord);
    next.Tap(next.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
    next.StepSeconds(0.5f);
    GameSudoku& resumed = *hub->uiGame->Classic();
    EXPECT_EQ(testing_support::TakeClassicSnapshot(resumed, *hub->uiGame->mainMap), dealt);
    // Asked for again, because the player reference from the top of the test belongs to the first
    // app.
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCoins(), coinsBefore - PropItem::propCost);
    auto& box = *hub->uiGame->mainMap->extraArea;
    EXPECT_EQ(box.extraLocation->GetComponentsInChildren<BlockContainer>(true).size(), 1u);
}

// The last argument names each case, so a failure reads as .../RotationOff and not as .../1. The
// case with no action is called Killed, as there the copied store is all that happens.
INSTANTIATE_TEST_SUITE_P(Refresh, RefreshFlowTest,
                         ::testing::Values(RefreshFlowCase{"Killed", DuringRefresh::nothing},
                                           RefreshFlowCase{"RotationOff", DuringRefresh::rotationOff},
                                           RefreshFlowCase{"Background", DuringRefresh::background},
                                           RefreshFlowCase{"Leave", DuringRefresh::leave}),
                         [](const auto& info) { return std::string(info.param.name); });

// Left during a refresh, the game's held piece goes with it: the next game's box is free.
TEST_F(RefreshFlowTest, ANewGameAfterLeavingDuringARefreshHasAnEmptyBox) {
    ASSERT_TRUE(PlayOneTurn());
    DragToSaveBox(*game().Containers().front());
    ASSERT_NE(BoxPiece(), nullptr);
    // The game is restarted while this refresh still runs, so its unfinished steps must not bring
    // the old piece into the new game.
    TapProp(PropType::refresh);
    ASSERT_TRUE(game().InputBlocked());
    h.Tap(h.ScreenPointOf(*screen->btnPause->gameObject()));
    UITipPause* pause = UIControl::Instance()->uiTipPause.Get();
    ASSERT_NE(pause, nullptr);
    h.Tap(h.ScreenPointOf(*pause->btnRestart->gameObject()));
    h.StepSeconds(1.0f);
    EXPECT_EQ(game().gameState, GameState::start);
    // Four views of the same thing, as each could be left behind alone: the game's list, the
    // objects under the box, the box's own state and its collider.
    EXPECT_EQ(BoxPiece(), nullptr);
    EXPECT_EQ(PiecesInTheBox(), 0);
    EXPECT_TRUE(map().extraArea->GetEmpty());
    EXPECT_TRUE(map().extraArea->boxCollider2d->enabled());
}

// A phone kills a game in the background at any moment, also in the pause between the
// losing move and the result screen: the game is continued with its losing move, ends
// again at once and records its result.
TEST(ClassicEndTest, AGameKilledInTheBackgroundBeforeItsResultRecordsItWhenContinued) {
    // The folder and the score stand outside the block, since they are all that passes from the
    // first app to the second. The block's end closes the first app before the second starts.
    testing_support::TempFolder killed;
    int score = 0;
    {
        testing_support::GameHarness h;
        UIControl* hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
        h.StepSeconds(0.5f);
        GameSudoku& game = *hub->uiGame->Classic();
        MainMap& map = *hub->uiGame->mainMap;
        for (int turns = 0; game.gameState != GameState::complete && turns < 500; ++turns) {
            testing_support::ClassicMove move = testing_support::ChooseClassicMove(game, map);
            ASSERT_TRUE(move);
            testing_support::PlayClassicMove(h.app(), map, move, 4, [&] { h.Step(); });
            // Shorter than the waits elsewhere: the loop must stop after the losing move but
            // before the result screen opens, and the two assertions after it check that it did.
            h.StepSeconds(0.2f);
        }
        ASSERT_TRUE(game.ResultPending());
        ASSERT_FALSE(hub->uiWin);
        score = game.CurrentScore();
        ASSERT_EQ(PlayerManager::Instance()->LoadHistroySudokuLevel()->score, score)
            << "the losing move is stored";
        // Sent to the background as a phone would do, with one frame for the app to react, before
        // its files are copied.
        h.app().SetPaused(true);
        h.Step();
        // What a kill leaves: the store's files as they are now.
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir()))
            std::filesystem::copy(entry.path(), killed.path() / entry.path().filename());
    }
    testing_support::HarnessOptions options;
    options.dataDir = killed.path();
    testing_support::GameHarness h(options);
    UIControl* hub = BuildGameScene(h.app());
    h.StepSeconds(0.5f);
    ASSERT_TRUE(hub->uiHome->hasGameRecord) << "the ended game can be continued";
    h.Tap(h.ScreenPointOf(*hub->uiHome->btnPlay->gameObject()));
    // No move is made in this time: the result has to come by itself from the stored losing
    // position.
    h.StepSeconds(4.0f);
    EXPECT_TRUE(hub->uiWin) << "the continued game ends at once and shows its result";
    PlayerManager& player = *PlayerManager::Instance();
    EXPECT_GE(player.GetPlayerBestScore(), score);
    auto stored = player.LoadHistroySudokuLevel();
    ASSERT_TRUE(stored);
    // The record that could be continued above is closed by now, so the same game does not end a
    // second time at the next launch.
    EXPECT_EQ(stored->gameState, GameState::complete);
}

}  // namespace
}  // namespace ui_tests
