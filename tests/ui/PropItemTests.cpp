/*
 * Tests the refresh and rotation buttons against a minimal game on a test board. A tap passes
 * through the button to the level logic, and the checks then read the player's records, the
 * requested dialogs, the logged events and the sounds. Refresh is paid for at the tap, with a prop
 * first and otherwise with coins, while rotation costs nothing until a turned piece is dropped.
 * Tests set the records through Own before they tap, because it also brings the buttons up to
 * date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BlockAnalytics.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "modes/GameLevelLogic.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "support/BoardScene.h"
#include "support/GameHarness.h"
#include "ui/PropItem.h"
#include "ui/PropMangager.h"
#include "ui/PropTemplates.h"

namespace {

using ninefold::GameMode;
using ninefold::GameState;
using ninefold::PlayerManager;
using ninefold::PropItem;
using ninefold::PropType;

// The smallest game: a fresh tray on the test board, never over by itself.
class TestLevelLogic : public ninefold::GameLevelLogic {
  public:
    // Reports the state already set and never examines the board, so a test alone decides when the
    // game is over.
    bool CheckGameOver() override { return GetOverState(); }
    void DoInGameOver() override {}
    void SaveData() override {}
    void NewGame() override {
        InitGame();
        SetGameMode(GameMode::Classic);
        SetGameState(GameState::start);
        SpawnContainers(1);
    }
};

class PropItemTest : public ::testing::Test {
  protected:
    static constexpr float kPropsY = -1150.0f;

    PropItemTest() : scene(testing_support::BoardScene::Build(h.app())) {
        // The order matters: the managers are initialised and the templates registered before Make
        // asks for prefabs by name, and the map is handed to the logic before NewGame fills the
        // tray.
        PlayerManager::Instance()->Init();
        ninefold::BlockContainerSpawnManager::Instance()->Init();
        ninefold::RegisterPropTemplates(h.app().resources());
        rotate = Make("Prefabs/PropRotate", -160);
        refresh = Make("Prefabs/PropRefresh", 160);
        logic.InitMainMapData(scene.map);
        logic.NewGame();
        props = std::make_unique<ninefold::PropMangager>(std::vector<engine::Ref<PropItem>>{rotate, refresh},
                                                         &logic);
        h.Step();
    }

    PropItem* Make(const char* name, float x) {
        engine::GameObject* go = h.app().resources().Instantiate(name, scene.canvas);
        go->transform().SetAnchoredPosition({x, kPropsY});
        return go->GetComponent<PropItem>();
    }

    // The player's records, then the buttons brought up to date as at a game's start.
    void Own(int rotateProps, int refreshProps, int coins) {
        PlayerManager& player = *PlayerManager::Instance();
        player.SetProp(PropType::rotate, rotateProps);
        player.SetProp(PropType::refresh, refreshProps);
        // Spends the whole balance and then adds the wanted amount, which gives an exact total
        // whatever was there. With 500 held and 99 wanted, it goes to 0 and then to 99.
        player.UsePlayerCoins(player.GetPlayerCoins());
        player.AddPlayerCoins(coins);
        props->Init();
        props->UpdateItemsInfo();
    }
    int Owned(PropType type) { return PlayerManager::Instance()->GetProp(type); }
    int Coins() { return PlayerManager::Instance()->GetPlayerCoins(); }

    // Presses at the button's place on the screen, so a finger is really down. The handlers depend
    // on that and ignore changes made by code.
    void TapItem(PropItem* item) { h.Tap(h.ScreenPointOf(*item->gameObject())); }
    engine::Toggle& Switch() { return *rotate->toggleClick; }

    // Counts requests and not open dialogs, so a message that has already gone is still included.
    int NoCoinMessages() {
        auto& requests = ninefold::UIControl::Instance()->requests;
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](auto& r) {
            return r.dialog == "UITipMessage" && r.argument == "Not enough coins";
        }));
    }
    int Events(const std::string& name) {
        auto& events = ninefold::BlockAnalytics::Instance()->events;
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.name == name; }));
    }
    int Sounds(const std::string& clip) {
        auto& calls = h.app().audio().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioCall& c) {
            // Here rfind with position 0 is a test for the beginning of the string, so a kind that
            // merely starts with "effect" counts too.
            return c.clip == clip && c.kind.rfind("effect", 0) == 0;
        }));
    }
    // Every tray piece will pay for its turn when dropped.
    bool TurnsCharged() {
        // Empty slots are skipped, and a single piece without the callback is enough for false.
        for (auto& piece : logic.Containers())
            if (piece && !piece->afterMatchCallBack) return false;
        // The loop finds nothing wrong with an empty tray, so that case is turned into false here.
        return !logic.Containers().empty();
    }
    // Goes a tenth of a second past the end of the slide, so the tray is settled when it is
    // examined.
    void FinishRefresh() { h.StepSeconds(ninefold::BlockContainerManager::kRefreshEndsAt + 0.1f); }

    // Members are built in this order and destroyed in reverse. The scene is made from h.app(), so
    // h has to come first, and props holds a pointer to logic, so it has to be declared after it.
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    testing_support::BoardScene scene;
    TestLevelLogic logic;
    std::unique_ptr<ninefold::PropMangager> props;
    PropItem* rotate = nullptr;
    PropItem* refresh = nullptr;
};

// ---- refresh ----

struct RefreshCase {
    const char* name;
    int props, coins;
    // Expected records after the tap; a refused refresh leaves both as they were.
    int propsAfter, coinsAfter;
    bool refreshes;
    bool boughtWithCoins;
};

class RefreshPayment : public PropItemTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshPayment, ChargesOnePropElseTheCoinsElseRefuses) {
    const RefreshCase& c = GetParam();
    Own(0, c.props, c.coins);
    // Keeps references to the pieces on the tray before the tap, so a refusal can be shown to have
    // left the very same ones in place.
    std::vector<engine::Ref<ninefold::BlockContainer>> before(logic.Containers().begin(),
                                                              logic.Containers().end());
    TapItem(refresh);

    EXPECT_EQ(logic.containerManager->IsRefreshing(), c.refreshes);
    EXPECT_EQ(Owned(PropType::refresh), c.propsAfter);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Events("PropUse_refresh"), c.refreshes ? 1 : 0);
    EXPECT_EQ(Events("PropGet_refresh_Coin"), c.boughtWithCoins ? 1 : 0);
    EXPECT_EQ(NoCoinMessages(), c.refreshes ? 0 : 1);
    EXPECT_EQ(Sounds("refresh"), c.refreshes ? 1 : 0);
    EXPECT_EQ(refresh->textPropCount->text(), std::to_string(c.propsAfter));
    EXPECT_EQ(refresh->goPayTip->activeSelf(), c.propsAfter == 0);
    EXPECT_EQ(refresh->goCountBadge->activeSelf(), c.propsAfter > 0);

    FinishRefresh();
    ASSERT_EQ(logic.Containers().size(), 3u);
    if (!c.refreshes) {
        // Compares as many pieces as were there before, and the size check above makes sure the
        // present tray is not shorter than its three slots.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), logic.Containers().begin()));
    }
}

// The price is 100 coins. Two props become one and the 500 coins stay, 100 coins with no prop go
// down to 0, and 99 are one short, so nothing is taken.
INSTANTIATE_TEST_SUITE_P(Props, RefreshPayment,
                         ::testing::Values(RefreshCase{"TwoProps", 2, 500, 1, 500, true, false},
                                           RefreshCase{"HundredCoins", 0, 100, 0, 0, true, true},
                                           RefreshCase{"NinetyNineCoins", 0, 99, 0, 99, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropItemTest, RefreshIsIgnoredWhileRefreshingPausedOverOrNotTouched) {
    // With five props and 500 coins, neither could be the reason for a refusal below.
    Own(0, 5, 500);
    TapItem(refresh);
    ASSERT_EQ(Owned(PropType::refresh), 4);
    // The first refresh still slides: the level logic refuses and nothing is charged.
    TapItem(refresh);
    EXPECT_EQ(Owned(PropType::refresh), 4);
    EXPECT_EQ(Events("PropUse_refresh"), 1);
    FinishRefresh();

    // A click made by code has no finger behind it.
    refresh->btnClick->Invoke();
    logic.SetPause(true);
    TapItem(refresh);
    logic.SetPause(false);
    logic.SetGameState(GameState::complete);
    TapItem(refresh);
    // Covers the three attempts above together: had one got through, a refresh would be running or
    // the count would be below 4.
    EXPECT_FALSE(logic.containerManager->IsRefreshing());
    EXPECT_EQ(Owned(PropType::refresh), 4);
    EXPECT_EQ(Coins(), 500);
    // These refusals are silent, unlike the one for lack of coins.
    EXPECT_EQ(NoCoinMessages(), 0);
}

// ---- rotation ----

struct SwitchOnCase {
    const char* name;
    int props, coins;
    GameMode mode;
    bool turnsOn;
};

class RotationSwitchOn : public PropItemTest, public ::testing::WithParamInterface<SwitchOnCase> {};

TEST_P(RotationSwitchOn, NeedsAPropOrTheCoinsOutsideTheTutorial) {
    const SwitchOnCase& c = GetParam();
    logic.SetGameMode(c.mode);
    // Comes after the mode is set, so the buttons are brought up to date under the rules of that
    // mode.
    Own(c.props, 0, c.coins);
    TapItem(rotate);

    EXPECT_EQ(logic.enableRotation, c.turnsOn);
    EXPECT_EQ(Switch().isOn(), c.turnsOn);  // a refused switch snaps back off
    EXPECT_EQ(TurnsCharged(), c.turnsOn);
    EXPECT_EQ(NoCoinMessages(), c.turnsOn ? 0 : 1);
    // One sound for the tap, also when the switch is refused: snapping back must not click a
    // second time.
    EXPECT_EQ(Sounds("button_click"), 1);
    // Switching on is free: a turned piece pays when it is dropped.
    EXPECT_EQ(Owned(PropType::rotate), c.props);
    EXPECT_EQ(Coins(), c.coins);
}

// One prop is enough without coins, and 100 coins without a prop. With 99 coins the switch is
// refused, while the tutorial lets it on with nothing at all.
INSTANTIATE_TEST_SUITE_P(Props, RotationSwitchOn,
                         ::testing::Values(SwitchOnCase{"HundredCoins", 0, 100, GameMode::Classic, true},
                                           SwitchOnCase{"OneProp", 1, 0, GameMode::Classic, true},
                                           SwitchOnCase{"NinetyNineCoins", 0, 99, GameMode::Classic, false},
                                           SwitchOnCase{"TutorialForFree", 0, 0, GameMode::Tutorial, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropItemTest, RotationCanAlwaysBeSwitchedOff) {
    Own(0, 0, 100);
    TapItem(rotate);
    ASSERT_TRUE(logic.enableRotation);
    // The coins went elsewhere and the buttons were not brought up to date.
    PlayerManager::Instance()->UsePlayerCoins(100);
    // There is now neither a prop nor a coin, so a check of payment on the way off would leave the
    // player stuck with rotation on.
    TapItem(rotate);
    EXPECT_FALSE(logic.enableRotation);
    EXPECT_FALSE(Switch().isOn());
    EXPECT_FALSE(TurnsCharged());
    EXPECT_EQ(NoCoinMessages(), 0);
}

TEST_F(PropItemTest, RotationSwitchIgnoresChangesWithoutOneFingerAndWhilePaused) {
    Own(0, 0, 500);
    // A change by code: the handler leaves everything as it was.
    Switch().SetIsOn(true);
    EXPECT_FALSE(logic.enableRotation);
    // Puts the switch back without running the handler, so the paused tap below starts from off.
    Switch().SetIsOnWithoutNotify(false);

    logic.SetPause(true);
    TapItem(rotate);
    EXPECT_FALSE(logic.enableRotation);
    EXPECT_FALSE(Switch().isOn());
    EXPECT_EQ(Sounds("button_click"), 0);
}

TEST_F(PropItemTest, UpdateInfoTurnsRotationOffOnceNothingIsLeftWithoutCallingTheSwitch) {
    // The 99 coins are one short of the price, so the single prop is all that keeps rotation on.
    Own(1, 0, 99);
    TapItem(rotate);
    ASSERT_TRUE(logic.enableRotation);
    int notified = 0;
    rotate->AddValueChange([&](bool) { ++notified; });
    // A finger is on the board, so a notified change would count as the player's.
    h.Down(h.ScreenPointOf(*scene.map->gameObject()));
    // The tap that switched rotation on has already clicked, so later sounds are measured against
    // this count.
    int clicks = Sounds("button_click");

    props->UpdateItemsInfo();
    EXPECT_TRUE(logic.enableRotation);  // the prop is still owned

    // Changes only the record. The button and the logic follow at the next UpdateItemsInfo, which
    // finds no prop and too few coins.
    PlayerManager::Instance()->UseProp(PropType::rotate, 1);
    props->UpdateItemsInfo();
    EXPECT_FALSE(logic.enableRotation);
    EXPECT_FALSE(Switch().isOn());
    EXPECT_FALSE(TurnsCharged());
    EXPECT_TRUE(rotate->goPayTip->activeSelf());
    EXPECT_EQ(rotate->textPropCount->text(), "0");
    // The listener was not called, so the switch was moved without notification. Otherwise the
    // finger on the board would have made it pass for the player's own change.
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(Sounds("button_click"), clicks);
    EXPECT_EQ(NoCoinMessages(), 0);
    h.Up(h.ScreenPointOf(*scene.map->gameObject()));
}

TEST_F(PropItemTest, TheTutorialKeepsRotationOnWithoutPropsOrCoins) {
    logic.SetGameMode(GameMode::Tutorial);
    Own(0, 0, 0);
    TapItem(rotate);
    ASSERT_TRUE(logic.enableRotation);
    // Outside the tutorial, this same call switches rotation off when nothing is left to pay with.
    props->UpdateItemsInfo();
    EXPECT_TRUE(logic.enableRotation);
    EXPECT_TRUE(Switch().isOn());
}

// ---- set-up ----

TEST_F(PropItemTest, InitShowsTheRecordsAndTheGameAndListensOnce) {
    // Set on the logic before Init, so the switch has to take its position from the game and not
    // from its own earlier state.
    logic.SetRotationOn(true);
    Own(3, 0, 250);
    props->Init();  // a second game start on the same buttons
    EXPECT_TRUE(Switch().isOn());
    EXPECT_EQ(rotate->textPropCount->text(), "3");
    EXPECT_FALSE(rotate->goPayTip->activeSelf());
    EXPECT_TRUE(rotate->goCountBadge->activeSelf());
    EXPECT_TRUE(refresh->goPayTip->activeSelf());
    EXPECT_FALSE(refresh->goCountBadge->activeSelf());

    TapItem(refresh);
    // One price of 100 taken from 250, although Init has run twice on this button.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Events("PropUse_refresh"), 1);
    FinishRefresh();

    // The game is gone before its buttons: they no longer reach it.
    props.reset();
    TapItem(refresh);
    TapItem(rotate);
    EXPECT_EQ(Coins(), 150);
    EXPECT_FALSE(logic.containerManager->IsRefreshing());
    EXPECT_TRUE(logic.enableRotation);
    // The switch still flips by itself when tapped, from on to off, but the logic keeps its
    // rotation because the handler is no longer attached.
    EXPECT_FALSE(Switch().isOn());
}

TEST_F(PropItemTest, ScreenshotOfThePropButtons) {
    // Beside the game's pair (rotation on, props owned), a pair with none owned.
    PropItem* rotateNone = Make("Prefabs/PropRotate", -480);
    PropItem* refreshNone = Make("Prefabs/PropRefresh", 480);
    Own(3, 5, 500);
    TapItem(rotate);
    ASSERT_TRUE(Switch().isOn());
    for (PropItem* item : {rotateNone, refreshNone}) {
        // This pair was not handed to props, so Own does not update it and its look has to be set
        // by hand.
        item->textPropCount->SetText("0");
        item->ShowPayTip(false);
    }
    h.Step(20);
    h.Screenshot("props_buttons");
}

}  // namespace
