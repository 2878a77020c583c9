/*
 * Plays the shared turn rules of a block-placing game through real pointer events and checks
 * scores, streaks, rotation charges, the save box, the end of the game and the revive clear. The
 * fixture builds a board scene and puts a small component on its canvas that passes touches and
 * frame updates to the logic under test. Tests fill cells directly, offer chosen pieces, queue the
 * random draws a drop will take, and then drag. Filling cells does not refresh which pieces fit,
 * so the fit check has to run again before the next drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/BlockAnalytics.h"
#include "board/BoardFixture.h"
#include "effects/AnimationController.h"
#include "engine/Random.h"
#include "modes/GameLevelLogic.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"

namespace modes_tests {
namespace {

using namespace ninefold;
using board_tests::BoardFixture;

// The smallest mode: the turn of the base, nothing stored.
class TurnLogic : public GameLevelLogic {
  public:
    bool CheckGameOver() override { return GetOverState(); }
    void DoInGameOver() override {}
    void SaveData() override {}
};

// What the game screen does with the board's pointer events: hand them to the game.
class Forwarder : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
  public:
    // Not owned, and used by the handlers without a null check, so it must be set before the first
    // event or frame. The fixture sets it in the same statement that adds the component.
    GameLevelLogic* logic = nullptr;
    void OnPointerDown(engine::PointerEventData& e) override { logic->OnPointerDown(e); }
    void OnDrag(engine::PointerEventData& e) override { logic->OnDrag(e); }
    void OnPointerUp(engine::PointerEventData& e) override { logic->OnPointerUp(e); }
    // The logic gets its frames while a game is in play and also after it has ended, but not in
    // the start state.
    void Update() override {
        if (logic->gameState == GameState::playing || logic->gameState == GameState::complete)
            logic->Update();
    }
};

class GameLevelLogicTest : public BoardFixture {
  protected:
    GameLevelLogicTest() {
        // The scene comes with a driver of its own; it is switched off before the Forwarder is
        // added, so that the two do not both play the board.
        scene.driver->SetEnabled(false);
        scene.canvas->AddComponent<Forwarder>()->logic = &logic;
        player().Init();
        logic.InitMainMapData(scene.map);
        logic.NewGame();
        logic.SetGameMode(GameMode::Classic);
        logic.SetGameState(GameState::start);
    }
    // A destructor's body runs before members and base are destroyed, so the game quits while the
    // scene is still there.
    ~GameLevelLogicTest() override { logic.QuitGame(); }

    static PlayerManager& player() { return *PlayerManager::Instance(); }
    // A tray of these shapes, slot by slot.
    void Offer(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i)
            logic.containerManager->AddContainer(scene.Spawn(ids[i], int(i)));
        // Run once after the last piece is in, so that all of them are judged against the board as
        // it now stands.
        map().CheckAllContainersCanMatch(logic.Containers());
    }
    // The index counts through the list of pieces still on offer, not the slots: once the first
    // piece is placed, the second answers to 0. An index past the end throws.
    BlockContainer& Offered(size_t i) { return *logic.Containers().at(i); }
    // Both columns are included. Only picture and count are set: no clear is triggered and no fit
    // check runs, so a caller that fills cells after Offer must run the check itself.
    void FillRow(int r, int fromColumn, int toColumn) {
        for (int c = fromColumn; c <= toColumn; ++c) {
            cell(r, c).mFaceImg->SetSprite(std::string_view("block_blue"));
            cell(r, c).SetClearCount(1);
        }
    }
    // Every cell filled but those where keep(r, c) holds.
    template <class Keep>
    void FillAllBut(Keep keep) {
        // Cells where keep holds are left as they are, not emptied, so this expects an empty
        // board. Calling it before Offer is fine, since Offer repeats the fit check.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (!keep(r, c)) FillRow(r, c, c);
        map().CheckAllContainersCanMatch(logic.Containers());
    }
    int Score() const { return logic.CurrentScore(); }

    TurnLogic logic;
};

TEST_F(GameLevelLogicTest, ADropThatClearsARowScoresTheDrawnBaseAndShowsItOnTheRowsFirstCell) {
    FillRow(8, 0, 6);
    Offer({2, 3, 1});  // 11, 111, 1
    // The target score is compared as a difference, so its starting value does not matter.
    const int targetBefore = player().GetTargetScore();
    BlockContainer& pair = Offered(0);
    engine::Vec2 from = Lift(pair);
    engine::Vec2 to = scene.FingerForAnchorOn(pair, 8, 7);
    MoveFinger(from, to);
    // Queued after the finger has moved and just before the release, so that the drop is what
    // takes this draw.
    h.app().random().Script(22);
    Release(to);

    // Just the drawn 22: the two squares of the dropped pair add nothing when the drop clears a
    // group.
    EXPECT_EQ(Score(), 22);
    EXPECT_EQ(logic.gameState, GameState::playing);
    EXPECT_EQ(logic.Containers().size(), 2u);
    EXPECT_TRUE(map().IsRowOccupied(8) == false);
    EXPECT_EQ(player().GetTargetScore(), targetBefore + 22);
    // The pop-up waits 0.2 s.
    auto& shown = AnimationController::Instance()->shown;
    EXPECT_TRUE(shown.empty());
    h.StepSeconds(0.25f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "score");
    EXPECT_EQ(shown[0].score, 22);
    // The first cleared group starts at the dropped square and runs leftwards.
    EXPECT_EQ(shown[0].position, cell(8, 7).transform().Position());

    // A drop that clears nothing earns one point per square and starts no streak.
    DragToCell(Offered(0), 0, 0);  // 111
    // 22 from the clear plus 3 for the squares of 111.
    EXPECT_EQ(Score(), 25);
    h.Step();
    EXPECT_EQ(logic.strikeTimes, 0);
}

TEST_F(GameLevelLogicTest, ARowAndAColumnTogetherAreACombo) {
    // Row 4 lacks only column 0, and column 0 lacks only row 4, so one square at (4, 0) completes
    // both.
    FillRow(4, 1, 8);
    for (int r = 0; r < 9; ++r)
        if (r != 4) FillRow(r, 0, 0);
    map().CheckAllContainersCanMatch({});
    Offer({1, 3, 3});
    h.app().random().Script(20);
    engine::Vec2 from = Lift(Offered(0));
    engine::Vec2 to = scene.FingerForAnchorOn(Offered(0), 4, 0);
    MoveFinger(from, to);
    Release(to);
    // One draw serves both groups: 20 becomes 80, not 40.
    EXPECT_EQ(Score(), 20 * 4);
    h.StepSeconds(0.25f);
    auto& shown = AnimationController::Instance()->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "combo");
    EXPECT_EQ(shown[0].count, 2);
}

TEST_F(GameLevelLogicTest, TheThirdClearWithinFiveSecondsOfTheSecondIsAStreak) {
    Offer({2, 2, 2});
    // Fills columns 0 to 6 of the row and drops a pair on 7 and 8. The fit check is repeated
    // because the cells were filled after the pieces were offered.
    auto clearRow = [&](int row, std::vector<double> draws) {
        FillRow(row, 0, 6);
        map().CheckAllContainersCanMatch(logic.Containers());
        BlockContainer& piece = Offered(0);
        engine::Vec2 from = Lift(piece);
        engine::Vec2 to = scene.FingerForAnchorOn(piece, row, 7);
        MoveFinger(from, to);
        for (double d : draws) h.app().random().Script(d);
        Release(to);
        // Long enough for the pop-up to appear, short enough to keep the next clear inside the
        // five-second window.
        h.StepSeconds(1.0f);
    };
    clearRow(8, {20});
    EXPECT_EQ(logic.strikeTimes, 0) << "the first clear of a game starts no streak";
    clearRow(7, {20});
    EXPECT_EQ(logic.strikeTimes, 1);
    // A streak takes a second draw on top of the base: 20 + 10 = 30 points, and the pop-up shows
    // that sum.
    clearRow(6, {20, 10});
    EXPECT_EQ(Score(), 20 + 20 + 30);
    auto& shown = AnimationController::Instance()->shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].kind, "strike");
    EXPECT_EQ(shown[2].score, 30);
    // With the second already stepped in clearRow, about 6.5 s have passed since the last clear,
    // so the streak has run out.
    h.StepSeconds(5.5f);
    EXPECT_EQ(logic.strikeTimes, 0);
    EXPECT_FALSE(logic.inStriking);
}

TEST_F(GameLevelLogicTest, WithRotationOnATapTurnsAndOnlyATurnedDropCosts) {
    player().SetProp(PropType::rotate, 0);
    // Brings the purse to exactly 100 whatever it held. With no rotate prop in stock, a turned
    // drop has to be paid for in coins.
    player().AddPlayerCoins(100 - player().GetPlayerCoins());
    Offer({2, 2, 1});
    logic.SetRotationOn(true);
    BlockContainer& pair = Offered(0);
    h.Tap(scene.TouchPointOf(pair));
    h.StepSeconds(0.3f);
    EXPECT_EQ(pair.transferMatrix->Rows(), 2) << "a tap turns the piece upright";
    EXPECT_TRUE(pair.CheckShapeChanged());

    // A drag lifts it (past 35 pixels), then it goes to its cell.
    auto dragTo = [&](BlockContainer& piece, int r, int c) {
        engine::Vec2 from = Lift(piece);
        MoveFinger(from, from + engine::Vec2{0, 60}, 2);
        // Asked for after the lift, so that the answer fits the piece as it hangs from the finger
        // now.
        engine::Vec2 to = scene.FingerForAnchorOn(piece, r, c);
        MoveFinger(from + engine::Vec2{0, 60}, to);
        Release(to);
    };
    dragTo(pair, 0, 0);
    // The upright pair covers (0, 0) and (1, 0); lying flat it would have left this cell empty.
    EXPECT_EQ(map().GetBlockMap(1, 0)->GetBlockState(), BlockState::filled);
    EXPECT_EQ(player().GetPlayerCoins(), 0);
    EXPECT_TRUE(BlockAnalytics::Instance()->Logged("PropGet_rotate_Coin"));
    EXPECT_TRUE(BlockAnalytics::Instance()->Logged("PropUse_rotate"));

    // Four turns bring it back: no charge.
    player().AddPlayerCoins(100);
    // The first pair has left the list, so index 0 is now the second one.
    BlockContainer& other = Offered(0);
    for (int i = 0; i < 4; ++i) {
        h.Tap(scene.TouchPointOf(other));
        h.StepSeconds(0.3f);
    }
    EXPECT_FALSE(other.CheckShapeChanged());
    ASSERT_TRUE(other.canPlace);
    dragTo(other, 5, 5);
    // Once turned, the anchor is the right square of the top row.
    EXPECT_EQ(map().GetBlockMap(5, 4)->GetBlockState(), BlockState::filled);
    EXPECT_EQ(player().GetPlayerCoins(), 100);
}

TEST_F(GameLevelLogicTest, TheLastPieceThatFitsNowhereMakesTheSaveBoxPulseAndTheBoxBringsAWave) {
    // A checkerboard: single squares fit, no straight piece does.
    FillAllBut([](int r, int c) { return (r + c) % 2 == 0; });
    Offer({1, 3});
    DragToCell(Offered(0), 0, 0);
    // The straight three is the only piece left and has no room, yet the game goes on because the
    // save box is still free.
    ASSERT_EQ(logic.Containers().size(), 1u);
    EXPECT_EQ(logic.gameState, GameState::playing);
    EXPECT_TRUE(scene.saveBox->hinting);

    DragCentreTo(Offered(0), scene.saveBox->transform().Position().xy());
    EXPECT_FALSE(scene.saveBox->GetEmpty());
    EXPECT_FALSE(scene.saveBox->hinting);
    EXPECT_EQ(logic.Containers().size(), 4u) << "three new pieces and the one in the box";
}

// The counterpart of the test above: two pieces are left instead of one, so there is no hint and
// the game ends with the drop itself.
TEST_F(GameLevelLogicTest, TwoPiecesThatFitNowhereEndTheGameAtOnce) {
    FillAllBut([](int r, int c) { return (r + c) % 2 == 0; });
    Offer({1, 3, 7});
    DragToCell(Offered(0), 0, 0);
    EXPECT_EQ(logic.gameState, GameState::complete);
    EXPECT_FALSE(scene.saveBox->hinting);
    // After the end a touch lifts nothing.
    h.Down(scene.TouchPointOf(Offered(0)));
    h.Step();
    EXPECT_FALSE(logic.movingContainer);
    h.Up(scene.TouchPointOf(Offered(0)));
}

TEST_F(GameLevelLogicTest, APieceThatFitsOnlyTurnedKeepsTheGameGoingWhileRotationIsOn) {
    // Only 11 / 01 fits: the piece 10 / 11 turned half way round.
    FillAllBut([](int r, int c) { return r <= 1 && c <= 1 && !(r == 1 && c == 0); });
    Offer({12, 12});
    // Board and pieces stay the same for both calls; only this flag changes the answer.
    logic.enableRotation = true;
    EXPECT_FALSE(logic.CheckIsNoSpace(logic.Containers()));
    logic.enableRotation = false;
    EXPECT_TRUE(logic.CheckIsNoSpace(logic.Containers()));
}

TEST_F(GameLevelLogicTest, TheReviveBandClearsAsManyRowsAsTheTallestPiece) {
    FillAllBut([](int, int) { return false; });
    // One obstacle outside the coming band and one inside it, to show that only the band is
    // touched.
    cell(0, 3).SetClearCount(3);
    cell(4, 4).SetClearCount(3);
    Offer({9, 1});  // a vertical five
    // The draw picks the first row of the band. The tallest piece is five high, so rows 3 to 7 are
    // cleared.
    h.app().random().Script(3);
    logic.ClearBlocksRandomlyReward();
    for (int r = 0; r < 9; ++r) {
        bool inBand = r >= 3 && r < 8;
        for (int c = 0; c < 9; ++c) {
            // The obstacle in the band is only worn down from 3 to 1 and still counts as filled,
            // so it is checked on its own below.
            if (r == 4 && c == 4) continue;
            EXPECT_EQ(cell(r, c).GetBlockState() == BlockState::filled, !inBand) << r << "," << c;
        }
    }
    EXPECT_EQ(cell(4, 4).clearCount, 1) << "an obstacle of three keeps one";
    EXPECT_EQ(cell(0, 3).clearCount, 3);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Offered(0).canPlace);
}

TEST_F(GameLevelLogicTest, TouchesWaitForTheRefreshAndAPauseSendsTheLiftedPieceBack) {
    Offer({1, 2, 3});
    // The first call starts a refresh that runs over several frames; until it is done a second
    // call is turned down and touches lift nothing.
    ASSERT_TRUE(logic.ReloadContainerList(nullptr, 2));
    EXPECT_FALSE(logic.ReloadContainerList(nullptr, 2)) << "a refresh is still running";
    h.Down(scene.TouchPointOf(Offered(0)));
    h.Step();
    EXPECT_FALSE(logic.movingContainer);
    h.Up(scene.TouchPointOf(Offered(0)));
    h.StepSeconds(0.8f);
    ASSERT_EQ(logic.Containers().size(), 3u);

    BlockContainer& piece = Offered(1);
    engine::Vec2 from = Lift(piece);
    ASSERT_EQ(logic.movingContainer.Get(), &piece);
    logic.SetPause(true);
    MoveFinger(from, from + engine::Vec2{0, 200}, 2);
    EXPECT_FALSE(logic.movingContainer) << "a move while paused lets go";
    // A piece at rest sits at the origin of its slot, so local zero means it is home again.
    EXPECT_EQ(piece.transform().LocalPosition().xy(), (engine::Vec2{0, 0}));
    h.Up(from);
    h.Step();
}

}  // namespace
}  // namespace modes_tests
