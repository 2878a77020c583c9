/*
 * Drives the home screen and the result dialog by taps, back presses and stepped time, then checks
 * what is shown, what is stored and which sounds and events were recorded. The fixture builds the
 * game's scene on a harness. Many tests write a stored game or player records first and relaunch,
 * so that the home screen comes up over them. A tap on the play button then leads into a resumed
 * or a new game, and a resumed full board leads on to the result. All helpers share the harness
 * and the hub pointer, which each relaunch replaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSdk.h"
#include "analytics/BlockAnalytics.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "modes/GameSudoku.h"
#include "progress/DataMapInfo.h"
#include "progress/PlayerManager.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITrophyDisplay.h"
#include "ui/UITrophyItem.h"
#include "ui/UIWin.h"

namespace ui_tests {
namespace {

using namespace ninefold;

constexpr const char* kHomePlay = "Canvas/UIHome/Column/Content/BtnPlay";

// The whole game's scene, as the program starts it: the home screen shows.
class HomeAndResultTest : public ::testing::Test {
  protected:
    HomeAndResultTest() { Boot(); }

    // Replaces hub with the scene just built, so a screen or dialog pointer taken before a
    // relaunch belongs to the former scene and has to be fetched again.
    void Boot() {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
    }
    void Relaunch() {
        h.Relaunch();
        Boot();
    }

    // These look the screen up through hub on each call instead of caching it, so they stay right
    // after Relaunch.
    UIHome& home() { return *hub->uiHome; }
    UIGame& game() { return *hub->uiGame; }
    PlayerManager& player() { return *PlayerManager::Instance(); }

    // A classic game stored as the player left it; a full board has no room for any piece.
    void StoreGame(GameState state, int score, bool fullBoard = false) {
        DataMapInfo map;
        // Without the flag the map keeps its default contents, which is enough for tests that only
        // look at the state and the score.
        if (fullBoard)
            for (auto& row : map.mapMatrix) std::fill(row.begin(), row.end(), 1);
        player().SaveSudokuLevelProgress(state, score, map);
    }

    // Resumes a stored game with a full board from the home screen: it ends at once, and
    // the result dialog follows the "no space" effect.
    UIWin* ContinueIntoResult(int score, int best) {
        // Both records have to be written before the relaunch, since the new scene starts from
        // them. The pair decides the result: a score of 250 over a best of 0 is a new record,
        // against 1000 it is not.
        StoreGame(GameState::playing, score, true);
        player().SavePlayerBestScore(best);
        Relaunch();
        h.TapObject(kHomePlay);
        // The "no space" effect, and a new best's effect before it, take a few seconds.
        for (int frame = 0; frame < 600 && !hub->uiWin; ++frame) h.Step();
        h.StepSeconds(0.6f);
        // Null if no dialog came within the 600 frames, so callers assert on the pointer before
        // using it.
        return hub->uiWin.Get();
    }

    std::string PlayLabel() { return home().textPlay->term(); }
    // A null object counts as not shown, so a negative check holds both for a hidden object and
    // for a path that finds nothing.
    bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Searches all the calls recorded so far. A test that needs the sound of one particular press
    // has to clear the calls just before it.
    bool Played(const std::string& clip) {
        const auto& calls = h.app().audio().Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const engine::AudioCall& c) { return c.kind == "effect" && c.clip == clip; });
    }
    // Tells whether the event occurs at all in the recorded list, not when or how often.
    bool Logged(const std::string& event) {
        const auto& events = BlockAnalytics::Instance()->events;
        return std::any_of(events.begin(), events.end(),
                           [&](const BlockAnalytics::Event& e) { return e.name == event; });
    }
    // The dialog's own object name is part of the path because the result comes from one of two
    // templates, UIAccounts or UIAccountsNewBest.
    std::string ResultPath(const UIWin& win, const std::string& child) {
        return "FloatCanvas/" + win.gameObject()->name() + "/Column/Panel/" + child;
    }

    testing_support::GameHarness h;
    UIControl* hub = nullptr;
};

TEST_F(HomeAndResultTest, HomeOffersContinueOnlyOverAStoredGameInPlay) {
    EXPECT_TRUE(home().IsShow());
    EXPECT_FALSE(game().IsShow());
    EXPECT_EQ(PlayLabel(), "PUBLIC_TEXT_PLAY");
    EXPECT_FALSE(hub->canShowBanner) << "no banner over the home screen";
    h.Screenshot("home");

    struct Case {
        GameState stored;
        const char* label;
    };
    // The playing case has to stay last: the tap after the loop resumes the record that this case
    // leaves behind, with its score of 340.
    const Case cases[] = {
        {GameState::start, "PUBLIC_TEXT_PLAY"},
        {GameState::complete, "PUBLIC_TEXT_PLAY"},
        {GameState::playing, "PUBLIC_TEXT_CONTINUE"},
    };
    for (const Case& c : cases) {
        // Begins a new level first, so that a case does not build on the record the previous one
        // stored.
        player().NewSudokuLevel();
        StoreGame(c.stored, 340);
        Relaunch();
        EXPECT_EQ(PlayLabel(), c.label) << "stored state " << static_cast<int>(c.stored);
        EXPECT_EQ(home().hasGameRecord, c.stored == GameState::playing);
    }
    h.Screenshot("home_continue");

    // Continue resumes the stored game where it stood.
    h.TapObject(kHomePlay);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(home().IsShow());
    EXPECT_TRUE(game().IsShow());
    ASSERT_NE(game().Classic(), nullptr);
    EXPECT_EQ(game().GetCurrentScore(), 340);
    EXPECT_TRUE(hub->canShowBanner);
    EXPECT_FALSE(Logged("Level_Start")) << "a resumed game is not a new start";
}

TEST_F(HomeAndResultTest, AStoredGameNamingATraySlotTheBoardLacksIsNotOfferedAndIsKept) {
    struct Case {
        const char* what;
        DataMapInfo map;
    };
    Case byIndex{"a slot index", {}};
    // Three pieces are placed in slots 0, 5 and 1. The single bad index 5 is enough to have the
    // whole record turned down.
    byIndex.map.containersId = {3, 8, 12};
    byIndex.map.containerLocIds = {0, 5, 1};
    Case byName{"a slot name", {}};
    byName.map.containersId = {3, 8};
    byName.map.containerLocationsName = std::vector<std::string>{"SpawnLocation0", "SpawnLocation7"};
    for (const Case& c : {byIndex, byName}) {
        player().NewSudokuLevel();
        player().SaveSudokuLevelProgress(GameState::playing, 200, c.map);
        // Read before the relaunch, because the start-up is what sets the record aside. Comparing
        // with this text shows that the copy under the other key is unchanged.
        const std::string text = h.app().prefs().GetString("SudokuLevel");
        Relaunch();
        EXPECT_FALSE(home().hasGameRecord) << c.what;
        EXPECT_EQ(PlayLabel(), "PUBLIC_TEXT_PLAY") << c.what;
        EXPECT_EQ(h.app().prefs().GetString("SudokuLevel_corrupt"), text) << c.what;
    }
    h.TapObject(kHomePlay);
    h.StepSeconds(0.5f);
    // The refused record held 200, so a score of 0 shows that nothing of it was carried into the
    // new game.
    EXPECT_EQ(game().GetCurrentScore(), 0);
    EXPECT_TRUE(Logged("Level_Start"));
}

TEST_F(HomeAndResultTest, AStoredGameFoundUnusableOnlyAtThePressStartsANewGameAsANewStart) {
    StoreGame(GameState::playing, 340);
    Relaunch();
    // The record is still good at this point, so the home screen has already decided to offer it.
    // The text is then replaced directly in the preferences, which leaves that decision out of
    // date.
    ASSERT_TRUE(home().hasGameRecord);
    // Spoilt between the home screen and the press.
    h.app().prefs().SetString("SudokuLevel",
                              R"({"gameState":2,"score":340,"mapInfo":{"containersId":[3,8,12],)"
                              R"("containerLocIds":[0,5,1]}})");
    // The press has to judge the stored text anew. If it relied on the earlier offer, the spoilt
    // record with its score of 340 would be resumed.
    h.TapObject(kHomePlay);
    h.StepSeconds(0.5f);
    ASSERT_NE(game().Classic(), nullptr);
    EXPECT_EQ(game().GetCurrentScore(), 0) << "a new game";
    EXPECT_TRUE(Logged("Level_Start"));
    EXPECT_FALSE(h.app().prefs().GetString("SudokuLevel_corrupt").empty());
}

TEST_F(HomeAndResultTest, PlayStartsANewClassicGame) {
    player().SavePlayerBestScore(1234);
    player().AddPlayerCoins(50);
    Relaunch();
    EXPECT_EQ(home().textBestScore->text(), "1234");
    // Compared with the player's own total and not with 50, so coins held before the addition do
    // not matter.
    EXPECT_EQ(home().textPlayerCoins->text(), std::to_string(player().GetPlayerCoins()));
    EXPECT_TRUE(Shown(h.app().scene().Find("Canvas/UIHome/Column/Content/Modes/BtnDailyChallenge")));
    for (const char* hidden : {"BtnJigsaw"})
        EXPECT_FALSE(Shown(h.app().scene().Find(std::string("Canvas/UIHome/Column/Content/Modes/") + hidden)))
            << hidden;

    h.TapObject(kHomePlay);
    EXPECT_TRUE(Played("button_click"));
    h.StepSeconds(0.5f);
    EXPECT_FALSE(home().IsShow());
    EXPECT_TRUE(game().IsShow());
    ASSERT_NE(game().Classic(), nullptr);
    EXPECT_EQ(game().GetGameState(), GameState::start);
    EXPECT_EQ(game().GetCurrentScore(), 0);
    EXPECT_TRUE(Logged("Level_Start"));
}

TEST_F(HomeAndResultTest, BackKeyOnHomeLeavesTheGameOnlyWithNoDialogOverIt) {
    hub->ShowUITipMessage("Hello");
    h.Step();
    ASSERT_TRUE(hub->uiTipMessage);
    h.Back();
    h.StepSeconds(0.5f);
    EXPECT_FALSE(hub->uiTipMessage) << "the press went to the dialog";
    EXPECT_FALSE(h.app().paused());
    EXPECT_TRUE(home().IsShow());

    // Drops the sounds of the first press and of the dialog, so the one checked below can only
    // come from the second press.
    h.app().audio().ClearCalls();
    h.Back();
    EXPECT_TRUE(h.app().paused());
    EXPECT_TRUE(Played("ui_switch_in"));
}

TEST_F(HomeAndResultTest, ResultShowsScoreAndBestInTheTemplateOfTheRecord) {
    struct Case {
        int best;
        const char* templateName;
        bool hasBestLine;
        const char* sound;
        const char* shot;
    };
    // The score is 250 in both cases. Over a best of 0 it is a record and the template has no line
    // for the best score; under 1000 it is not, and that line shows 1000.
    const Case cases[] = {
        {0, "UIAccountsNewBest", false, "daily_win", "result_new_best"},
        {1000, "UIAccounts", true, "game_over", "result"},
    };
    for (const Case& c : cases) {
        player().NewSudokuLevel();
        UIWin* win = ContinueIntoResult(250, c.best);
        ASSERT_NE(win, nullptr) << c.templateName;
        EXPECT_EQ(win->gameObject()->name(), c.templateName);
        EXPECT_EQ(win->hasNewRecord, !c.hasBestLine);
        EXPECT_EQ(win->textScore->text(), "250");
        // The reference is empty in the template for a new best, so its text may be read only
        // inside the branch below.
        EXPECT_EQ(static_cast<bool>(win->textBestSocre), c.hasBestLine);
        if (c.hasBestLine) {
            EXPECT_EQ(win->textBestSocre->text(), "1000");
        }
        EXPECT_TRUE(Played(c.sound));
        EXPECT_TRUE(Shown(h.Find(ResultPath(*win, "BtnRevive"))));
        h.Screenshot(c.shot);

        // The result waits for a choice: the back key reaches neither it nor the game.
        h.Back();
        h.StepSeconds(0.5f);
        EXPECT_TRUE(hub->uiWin);
        EXPECT_FALSE(hub->Requested("UIPause"));
    }
}

TEST_F(HomeAndResultTest, ReviveNeedsAWatchedVideoAndIsOfferedOncePerGame) {
    UIWin* win = ContinueIntoResult(250, 1000);
    ASSERT_NE(win, nullptr);
    const std::string revive = ResultPath(*win, "BtnRevive");

    // No video ready: the player is told so, and the result stays as it was.
    h.TapObject(revive);
    h.Step();
    EXPECT_TRUE(hub->Requested("UITipMessage"));
    // Calling back() on an empty vector is undefined, so the test has to stop here if no request
    // was recorded.
    ASSERT_FALSE(hub->requests.empty());
    EXPECT_EQ(hub->requests.back().argument, h.app().localization().Get("PUBLIC_TEXT_VIDEOTIP"));
    EXPECT_TRUE(hub->uiWin);
    h.StepSeconds(2.0f);
    // The message has to be gone before the next tap, which is meant for the revive button.
    ASSERT_FALSE(hub->uiTipMessage) << "the message goes by itself";

    // A video closed early pays nothing.
    AdSdk& sdk = *AdSdk::Instance();
    sdk.videoReady = true;
    h.TapObject(revive);
    ASSERT_TRUE(sdk.IsShowing());
    // Ends the video by hand: false reports one closed early, true one watched to its end. Only
    // the second may mark the game as revived.
    sdk.DeliverResult(false);
    h.StepSeconds(0.5f);
    EXPECT_TRUE(hub->uiWin);
    EXPECT_FALSE(player().IsRevivedInCurrentLevel());

    // Set again for this attempt, so the test does not depend on readiness outlasting the video
    // shown before.
    sdk.videoReady = true;
    h.TapObject(revive);
    ASSERT_TRUE(sdk.IsShowing());
    sdk.DeliverResult(true);
    h.StepSeconds(1.0f);
    EXPECT_FALSE(hub->uiWin) << "the result closes for the revived game";
    EXPECT_TRUE(player().IsRevivedInCurrentLevel());
    EXPECT_EQ(game().GetGameState(), GameState::playing);
    EXPECT_TRUE(Logged("RVRevive:Watch"));
    EXPECT_TRUE(Logged("RVRevive:Finished"));

    // The next result of this game, also after a relaunch, has no revive.
    Relaunch();
    // Opens the result directly, which spares playing the revived game to its end. The revive flag
    // has to come from the stored records, as the scene is new.
    hub->ShowUIWin(-1, false);
    h.StepSeconds(0.6f);
    ASSERT_TRUE(hub->uiWin);
    EXPECT_FALSE(Shown(h.Find(ResultPath(*hub->uiWin, "BtnRevive"))));
}

TEST_F(HomeAndResultTest, NewGameAndHomeLeaveTheResult) {
    UIWin* win = ContinueIntoResult(250, 1000);
    ASSERT_NE(win, nullptr);
    h.TapObject(ResultPath(*win, "BtnNewGame"));
    // Checked before any time is stepped, so the report has to be made by the tap itself and not
    // by the closing of the dialog.
    EXPECT_TRUE(Logged("Level_Complete")) << "the finished game is reported as it is left";
    h.StepSeconds(0.5f);
    EXPECT_FALSE(hub->uiWin);
    EXPECT_TRUE(game().IsShow());
    EXPECT_EQ(game().GetGameState(), GameState::start);
    EXPECT_EQ(game().GetCurrentScore(), 0);
    EXPECT_TRUE(Logged("Level_Start"));

    // The helper relaunches, so the earlier pointer is replaced and not used again.
    win = ContinueIntoResult(250, 1000);
    ASSERT_NE(win, nullptr);
    h.TapObject(ResultPath(*win, "BtnHome"));
    EXPECT_TRUE(Played("button_close"));
    h.StepSeconds(0.8f);
    EXPECT_FALSE(hub->uiWin);
    EXPECT_FALSE(game().IsShow());
    EXPECT_EQ(game().Classic(), nullptr) << "closing the game screen leaves the game";
    EXPECT_TRUE(home().IsShow());
    EXPECT_EQ(PlayLabel(), "PUBLIC_TEXT_PLAY") << "a finished game is not resumable";
}

TEST_F(HomeAndResultTest, ResultShowsTheTrophyJustWon) {
    player().SetPlayerScoreRank(2);
    h.TapObject(kHomePlay);
    h.StepSeconds(0.5f);
    hub->ShowUIWin(-1, false);
    h.StepSeconds(0.6f);
    ASSERT_TRUE(hub->uiWin);
    // Sprite numbers run one ahead of the ids: rank 2 shows trophy_003, and id 4 further down
    // shows trophy_005.
    EXPECT_EQ(hub->uiWin->imgTrophy->sprite->name, "1x-trophy_003") << "the trophy the player holds";
    EXPECT_FALSE(Shown(hub->uiWin->goNewTrophy.Get()));
    hub->uiWin->Close(false);
    h.Step();

    ASSERT_FALSE(hub->uiWin);
    // Created by hand and not through the hub, because the trophy id has to be set before Show.
    // Storing it in hub->uiWin lets the checks below find it as usual.
    if (UIWin* win = UIDialog::Create<UIWin>(hub->floatCanvas.Get(), "UIAccountsNewBest")) {
        hub->uiWin = win;
        win->gettingTrophyId = 4;
        win->Show(true);
    }
    h.StepSeconds(0.6f);
    ASSERT_TRUE(hub->uiWin);
    EXPECT_EQ(hub->uiWin->imgTrophy->sprite->name, "1x-trophy_005");
    EXPECT_TRUE(Shown(hub->uiWin->goNewTrophy.Get()));
    h.Screenshot("result_new_trophy");
}

TEST_F(HomeAndResultTest, TrophiesAreColouredUpToTheScoreRank) {
    engine::GameObject* go = h.app().resources().Instantiate("Prefabs/UITrophyDisplay", hub->canvas.Get());
    ASSERT_NE(go, nullptr);
    UITrophyDisplay* screen = go->GetComponent<UITrophyDisplay>();
    ASSERT_NE(screen, nullptr);
    home().Close(false);
    for (int rank : {0, 3, 8}) {
        player().SetPlayerScoreRank(rank);
        screen->Show(false);
        h.Step(2);
        // Ids run from 0 to 8 and a tile is won up to and including the rank. Rank 0 colours one
        // tile, rank 3 colours four and leaves five grey, and rank 8 colours all nine.
        ASSERT_EQ(screen->allTrophyDic.size(), 9u);
        for (auto& [id, ref] : screen->allTrophyDic) {
            ASSERT_TRUE(ref);
            UITrophyItem& tile = *ref;
            const bool won = id <= rank;
            EXPECT_EQ(Shown(tile.trophyIcon->gameObject()), won) << "rank " << rank << " tile " << id;
            EXPECT_EQ(Shown(tile.trophyIconGrey->gameObject()), !won) << "rank " << rank << " tile " << id;
            // Id 0 uses grey_001 and id 8 uses grey_009. The fixed "00" works because the number
            // stays a single digit.
            EXPECT_EQ(tile.trophyIconGrey->sprite->name, "1x-trophy_grey_00" + std::to_string(id + 1));
            EXPECT_EQ(tile.targetScoreText->text(), std::to_string(player().GetRankScoreList()[id]));
        }
        if (rank == 3) h.Screenshot("trophies");
        screen->Close(false);
    }

    // The close button returns to the screen that opened it.
    home().SetSonDialog(screen);
    screen->Show(false);
    h.Step();
    // Leaves by a tap and not by Close, since the return to the home screen, closed above, is what
    // the button has to bring about.
    h.TapObject("Canvas/UITrophyDisplay/Column/Content/BtnClose");
    h.StepSeconds(0.5f);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_TRUE(home().IsShow());
}

}  // namespace
}  // namespace ui_tests
