// The options, pause switches, statistics, shop and reward dialogs, played through the
// real buttons of home, the game screen and the dialogs themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSdk.h"
#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "modes/GameLevelLogic.h"
#include "progress/DataGameSettingSaver.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "progress/RewardType.h"
#include "runtime/DataConfig.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/PropItem.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UIShopItem.h"
#include "ui/UITipHelp.h"
#include "ui/UITipOption.h"
#include "ui/UITipPause.h"
#include "ui/UITipReward.h"
#include "ui/UITipScoreRecord.h"
#include "ui/UITipShop.h"

namespace ui_tests {
namespace {

using namespace ninefold;

// Plays the home screen, the game screen and their dialogs by simulated taps and back keys, then
// compares what the player would see and what was recorded: widget texts, stored records, the
// hub's request log, analytics events and audio calls. The fixture builds a scene for each test,
// and its helpers tap widgets, let time pass and filter those logs. A classic game has to be
// entered before anything that reads the level logic, and a tap needs some time to pass before the
// dialog it opens is used. The shop table and the screenshot test do without the fixture and build
// a new harness for each case or phone shape.
class SettingsTest : public ::testing::Test {
  protected:
    // The views are read from the hub once, after half a second of running, and kept as plain
    // pointers. A test that made the hub build another home or game screen would have to read them
    // again.
    explicit SettingsTest(testing_support::HarnessOptions options = {}) : h(options) {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        home = hub->uiHome.Get();
        game = hub->uiGame.Get();
    }

    // The tap goes to the button's place on the screen, not to the button itself, so the input
    // path is exercised as well. A failed ASSERT ends only this helper: the test that called it
    // carries on.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        h.Tap(h.ScreenPointOf(*button->gameObject()));
    }
    void Tap(const engine::Ref<engine::Toggle>& toggle) {
        ASSERT_TRUE(toggle);
        h.Tap(h.ScreenPointOf(*toggle->gameObject()));
    }
    void Settle() { h.StepSeconds(0.5f); }

    // From home into a classic game, as a player does.
    void PlayClassic() {
        Tap(home->btnPlay);
        Settle();
        // This stops only the helper when no game has started, so a test that goes on to use
        // levelLogic directly depends on this having passed.
        ASSERT_TRUE(game->levelLogic);
    }
    // False both for a running game and when there is no level logic at all, so a check that this
    // is false does not by itself prove that a game is there.
    bool Paused() const { return game->levelLogic && game->levelLogic->GetPuase(); }

    // The records as stored, not as held in memory.
    DataPlayerInfo StoredPlayer() const {
        // A record that cannot be loaded reads as a default one, so a missing record shows up as a
        // wrong value in the comparison and not as a separate failure.
        return DataSaveHelper::Load<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo).value_or(DataPlayerInfo{});
    }
    DataPlayerProps StoredProps() const {
        return DataSaveHelper::Load<DataPlayerProps>(DataConfig::Prefs_PropInfo).value_or(DataPlayerProps{});
    }
    std::string Term(const char* key) { return h.app().localization().Get(key); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // The argument of a UITipMessage request is compared with localized text, so callers look
        // their expected term up through Term. The list keeps the order of the requests since the
        // scene was built, which makes its last entry the latest message.
        for (const auto& r : hub->requests)
            if (r.dialog == "UITipMessage") texts.push_back(r.argument);
        return texts;
    }
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& e : BlockAnalytics::Instance()->events)
            if (e.name.rfind(prefix, 0) == 0) names.push_back(e.name);
        return names;
    }
    std::vector<std::string> RewardRequests() const {
        std::vector<std::string> steps;
        for (const auto& r : hub->requests)
            if (r.dialog == "RewardedVideo") steps.push_back(r.argument);
        return steps;
    }
    // Counts the calls logged since the last ClearCalls, matching both kind and clip exactly. An
    // effect played while the sound is off is logged as "effect-muted" and so is not counted under
    // "effect".
    int EffectCalls(const std::string& kind, const std::string& clip) {
        const auto& calls = h.app().audio().Calls();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& c) { return c.kind == kind && c.clip == clip; }));
    }

    testing_support::GameHarness h;
    UIControl* hub = nullptr;
    UIHome* home = nullptr;
    UIGame* game = nullptr;
};

// ---------------------------------------------------------------------------------------
// The shop

enum class Video { None, Watched, ClosedEarly };

struct ShopCase {
    const char* name;
    bool overGame;
    bool free;    // a free card (by video) or a purchase card
    int card;     // index among the free or the purchase cards
    int coins;    // before
    Video video;  // free cards only
    // The first is the whole balance afterwards, while the other two are added to what the player
    // owned at the start. Buying a refresh with 250 coins is therefore written 150, 0, 1.
    int coinsAfter, rotateAfter, refreshAfter;
    const char* message;  // the term of the message shown, or none
    const char* event;    // the analytics line, or none
    // The tag the video request must carry, or null when no request may be made at all, as when no
    // video is ready.
    const char* videoTag;
    bool closeByBack = false;  // else by the close button
};

// Each case on a fresh game: from home or over a classic game, a card tapped, its video
// (if any) answered; then the stored records, the texts, the message, the analytics
// line, and the view beneath once the shop is closed. Props are counted from what the
// player owned before.
TEST(ShopTable, BuyingAndFreeRewardsChangeExactlyTheirRecords) {
    // The purchase rows fix the price at 100 from both sides: 250 coins leave 150, exactly 100
    // leave 0, and 99 are refused and stay 99. Among the purchase cards 0 is refresh and 1 is
    // rotate; among the free cards 0 is coins, 1 is refresh and 2 is rotate.
    const ShopCase cases[] = {
        {"buy refresh at home", false, false, 0, 250, Video::None, 150, 0, 1, "PUBLIC_TEXT_GOTTIP",
         "PropGet_refresh_Coin", nullptr},
        {"buy rotate with exactly 100", true, false, 1, 100, Video::None, 0, 1, 0, "PUBLIC_TEXT_GOTTIP",
         "PropGet_rotate_Coin", nullptr, true},
        {"buy with 99 coins", false, false, 1, 99, Video::None, 99, 0, 0, "PUBLIC_TEXT_NULLCOINTIP", nullptr,
         nullptr},
        {"buy in game with too few", true, false, 0, 0, Video::None, 0, 0, 0, "PUBLIC_TEXT_NULLCOINTIP",
         nullptr, nullptr},
        {"video coins watched", false, true, 0, 10, Video::Watched, 160, 0, 0, "PUBLIC_TEXT_GOTTIP",
         "PropGet_coin_Ad", "RVCoins"},
        {"video refresh watched in game", true, true, 1, 10, Video::Watched, 10, 0, 1, "PUBLIC_TEXT_GOTTIP",
         "PropGet_refresh_Ad", "RVRefreshProp", true},
        {"video rotate watched", false, true, 2, 10, Video::Watched, 10, 1, 0, "PUBLIC_TEXT_GOTTIP",
         "PropGet_rotate_Ad", "RVRotateProp"},
        {"video closed early", true, true, 0, 10, Video::ClosedEarly, 10, 0, 0, nullptr, nullptr, "RVCoins"},
        {"no video ready", false, true, 2, 10, Video::None, 10, 0, 0, "PUBLIC_TEXT_VIDEOTIP", nullptr,
         nullptr},
        {"no video ready in game", true, true, 1, 10, Video::None, 10, 0, 0, "PUBLIC_TEXT_VIDEOTIP", nullptr,
         nullptr, true},
    };
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::GameHarness run;
        UIControl* hub2 = BuildGameScene(run.app());
        run.StepSeconds(0.5f);
        PlayerManager& player = *PlayerManager::Instance();
        player.playerInfo->coins = c.coins;
        // The balance is saved before the shop opens because the checks below read the stored
        // record. In the rows where nothing is bought or won, the starting amount must already be
        // in it.
        player.SavePlayerInfo();
        const int rotate = player.GetProp(PropType::rotate), refresh = player.GetProp(PropType::refresh);
        UIGame* screen = hub2->uiGame.Get();
        auto tap = [&](const engine::GameObject& go) { run.Tap(run.ScreenPointOf(go)); };
        if (c.overGame) {
            tap(*hub2->uiHome->btnPlay->gameObject());
            run.StepSeconds(0.5f);
            ASSERT_TRUE(screen->levelLogic);
            tap(*screen->btnShop->gameObject());
        } else {
            tap(*hub2->uiHome->btnsShop.front()->gameObject());
        }
        run.StepSeconds(0.5f);
        UITipShop* shop = hub2->uiTipShop.Get();
        ASSERT_NE(shop, nullptr);
        if (c.overGame) {
            EXPECT_TRUE(screen->levelLogic->GetPuase()) << "the shop pauses the game";
        }
        EXPECT_EQ(shop->textPlayerCoins->text(), std::to_string(c.coins));
        // Marks the end of the request log once the shop is open, so that only requests caused by
        // the card are compared below.
        const size_t requestsBefore = hub2->requests.size();

        AdSdk& sdk = *AdSdk::Instance();
        // For a free card, Video::None means that no video can be shown: the tap must then lead to
        // the message about videos, with no video request. Purchase rows run in the same state, so
        // buying must work without a video being ready.
        sdk.videoReady = c.video != Video::None;
        const auto& cards = c.free ? shop->mFreeItems : shop->mPurchaseItems;
        tap(*cards[static_cast<size_t>(c.card)]->gameObject());
        if (c.video != Video::None) {
            ASSERT_TRUE(sdk.IsShowing());
            // The outcome is decided here and not by the tap: true stands for a video watched to
            // the end, false for one closed early, which must leave the 10 coins as they were and
            // show no message.
            sdk.DeliverResult(c.video == Video::Watched);
        }
        run.Step();

        auto stored = DataSaveHelper::Load<DataPlayerInfo>(DataConfig::Prefs_PlayerInfo);
        auto props = DataSaveHelper::Load<DataPlayerProps>(DataConfig::Prefs_PropInfo);
        // Both records have to be in storage in every row, including those where the purchase is
        // refused, and the dereferences below depend on it.
        ASSERT_TRUE(stored && props);
        EXPECT_EQ(stored->coins, c.coinsAfter);
        EXPECT_EQ(props->rotate, rotate + c.rotateAfter);
        EXPECT_EQ(props->refresh, refresh + c.refreshAfter);
        EXPECT_EQ(shop->textPlayerCoins->text(), std::to_string(c.coinsAfter));

        std::vector<std::string> messages, videos;
        for (size_t i = requestsBefore; i < hub2->requests.size(); ++i) {
            const auto& r = hub2->requests[i];
            if (r.dialog == "UITipMessage") messages.push_back(r.argument);
            if (r.dialog == "RewardedVideo") videos.push_back(r.argument);
        }
        const std::vector<std::string> expectedMessages =
            c.message ? std::vector<std::string>{run.app().localization().Get(c.message)}
                      : std::vector<std::string>{};
        EXPECT_EQ(messages, expectedMessages);
        std::vector<std::string> expectedVideos;
        // A tag always brings a ":Watch" entry, and ":Finished" follows only for a video watched
        // to the end. Closing early with "RVCoins" thus expects just "RVCoins:Watch".
        if (c.videoTag) {
            expectedVideos.push_back(std::string(c.videoTag) + ":Watch");
            if (c.video == Video::Watched) expectedVideos.push_back(std::string(c.videoTag) + ":Finished");
        }
        EXPECT_EQ(videos, expectedVideos);
        std::vector<std::string> gets;
        // Unlike the requests, the events are read from the start of their log, so this comparison
        // depends on each case beginning without any PropGet_ event.
        for (const auto& e : BlockAnalytics::Instance()->events)
            if (e.name.rfind("PropGet_", 0) == 0) gets.push_back(e.name);
        EXPECT_EQ(gets, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});

        // Closed by the button or the back key, once the message (which takes the
        // back key while it shows) has gone.
        run.StepSeconds(1.5f);
        ASSERT_FALSE(hub2->uiTipMessage);
        if (c.closeByBack)
            run.Back();
        else
            tap(*shop->btnClose->gameObject());
        // Read before the shop is given its half second to close. The back key has to end in the
        // same clip as the close button.
        EXPECT_EQ(run.app().audio().Calls().back().clip, "button_close");
        run.StepSeconds(0.5f);
        EXPECT_FALSE(hub2->uiTipShop);
        if (c.overGame) {
            EXPECT_FALSE(screen->levelLogic->GetPuase()) << "closing the shop unpauses the game";
            EXPECT_TRUE(screen->IsShow());
            EXPECT_EQ(screen->textCoins->text(), std::to_string(c.coinsAfter));
            for (auto& item : screen->propItems) {
                const int owned = player.GetProp(item->propType);
                // The count is compared only for props the player owns; what an item shows at zero
                // is left open here.
                if (owned > 0) {
                    EXPECT_EQ(item->textPropCount->text(), std::to_string(owned));
                }
            }
        } else {
            EXPECT_TRUE(hub2->uiHome->IsShow());
            EXPECT_EQ(hub2->uiHome->textPlayerCoins->text(), std::to_string(c.coinsAfter));
        }
    }
}

TEST_F(SettingsTest, AVideoShowingAsksForNoSecondAndALateResultStillPays) {
    PlayClassic();
    Tap(game->btnShop);
    Settle();
    UITipShop* shop = hub->uiTipShop.Get();
    ASSERT_NE(shop, nullptr);
    const int coins = PlayerManager::Instance()->GetPlayerCoins();
    AdSdk& sdk = *AdSdk::Instance();
    sdk.videoReady = true;
    Tap(shop->mFreeItems[0]->mGetRewardBtn);
    // Set again so that the missing second request cannot be explained by no video being ready.
    // What has to hold the next two taps back is the video already showing.
    sdk.videoReady = true;
    // A second tap on the card, and one on another card, while its video shows.
    Tap(shop->mFreeItems[0]->mGetRewardBtn);
    Tap(shop->mFreeItems[2]->mGetRewardBtn);
    EXPECT_EQ(RewardRequests(), std::vector<std::string>{"RVCoins:Watch"});

    // The shop closes before the network calls back (the back key reaches the shop).
    h.Back();
    Settle();
    ASSERT_FALSE(hub->uiTipShop);
    EXPECT_FALSE(Paused());
    // The shop that asked for the video is gone by now, so the payment must not depend on it. The
    // stored coins, the game screen's text, the message and the single analytics event all have to
    // come about without the dialog.
    sdk.DeliverResult(true);
    h.Step();
    EXPECT_EQ(StoredPlayer().coins, coins + UITipShop::mCoinRewardCount);
    EXPECT_EQ(game->textCoins->text(), std::to_string(coins + UITipShop::mCoinRewardCount));
    EXPECT_EQ(Messages().back(), Term("PUBLIC_TEXT_GOTTIP"));
    EXPECT_EQ(Events("PropGet_"), std::vector<std::string>{"PropGet_coin_Ad"});
}

TEST_F(SettingsTest, TheGameScreensShopButtonDoesNothingOnceTheGameIsOver) {
    PlayClassic();
    game->levelLogic->gameState = GameState::complete;
    // Cleared after the game has been entered, so that clicks from getting there are not counted
    // and only one from the shop button could show up.
    h.app().audio().ClearCalls();
    Tap(game->btnShop);
    Settle();
    EXPECT_FALSE(hub->uiTipShop);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(EffectCalls("effect", "button_click"), 0);
}

// ---------------------------------------------------------------------------------------
// Switches

TEST_F(SettingsTest, SwitchesInOptionsAndPauseApplyAtOnceAndAreStored) {
    // The options pass has to come first because it starts from home; the pause pass then enters a
    // game and stays in it.
    for (bool inPause : {false, true}) {
        SCOPED_TRACE(inPause ? "pause" : "options");
        DataGameSettingSaver& settings = *DataGameSettingSaver::Instance();
        // The options pass ends with the sound stored as off, so both switches are put back on
        // before the pause pass makes the same checks.
        settings.SetGameMusic(true);
        settings.SetGameSound(true);
        AudioManager::Instance()->SetGameMusic(true);
        if (inPause) {
            PlayClassic();
            Tap(game->btnPause);
        } else {
            Tap(home->btnOptioin);
        }
        // Taken after the tap that opens the dialog, and the audio log is cleared at the same
        // point, so the opening button's own click does not count. What remains is what the dialog
        // does while it opens: bringing its toggles to the stored values must not pass for the
        // player switching them.
        const std::string storedBefore = h.app().prefs().GetString(DataGameSettingSaver::GameSettingSaveName);
        h.app().audio().ClearCalls();
        Settle();
        // The pause dialog is used through its UITipOption base, so one pointer and one set of
        // checks serve both passes.
        UITipOption* option = inPause ? static_cast<UITipOption*>(hub->uiTipPause.Get())
                                      : static_cast<UITipOption*>(hub->uiTipOption.Get());
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(h.app().prefs().GetString(DataGameSettingSaver::GameSettingSaveName), storedBefore)
            << "opening writes nothing";
        EXPECT_EQ(EffectCalls("effect", "button_click"), 0) << "opening plays no click";
        EXPECT_TRUE(option->ToggleMusic->isOn());
        EXPECT_TRUE(option->ToggleSound->isOn());
        EXPECT_TRUE(option->btnSetLanguage->gameObject()->activeSelf());
        EXPECT_EQ(option->btnTutorial.Get() != nullptr, !inPause)
            << "the tutorial button is on the options only";

        Tap(option->ToggleMusic);
        EXPECT_FALSE(h.app().audio().IsMusicPlaying()) << "the music stops at once";
        EXPECT_FALSE(settings.GetMusicOn());
        // The stored text itself is searched, so the change must have been written by the tap and
        // not merely be held in memory until the dialog closes.
        EXPECT_NE(
            h.app().prefs().GetString(DataGameSettingSaver::GameSettingSaveName).find("\"musicOn\":false"),
            std::string::npos);
        EXPECT_EQ(EffectCalls("effect", "button_click"), 1);
        Tap(option->ToggleMusic);
        EXPECT_TRUE(h.app().audio().IsMusicPlaying());
        EXPECT_TRUE(settings.GetMusicOn());

        Tap(option->ToggleSound);
        EXPECT_FALSE(option->ToggleSound->isOn());
        EXPECT_NE(
            h.app().prefs().GetString(DataGameSettingSaver::GameSettingSaveName).find("\"soundOn\":false"),
            std::string::npos);
        // Three taps since the log was cleared: music off, music on, sound off. The third counts
        // only because it was logged as "effect" and not "effect-muted", so the click has to be
        // played before the sound is switched off.
        EXPECT_EQ(EffectCalls("effect", "button_click"), 3) << "the switch's own click still sounds";
        // The next effect is silent; the music goes on.
        Tap(option->btnClose);
        EXPECT_EQ(h.app().audio().Calls().back(), (engine::AudioCall{"effect-muted", "button_close"}));
        EXPECT_TRUE(h.app().audio().IsMusicPlaying());
        Settle();

        // Opened again, the switches show what was stored.
        if (inPause)
            Tap(game->btnPause);
        else
            Tap(home->btnOptioin);
        Settle();
        option = inPause ? static_cast<UITipOption*>(hub->uiTipPause.Get())
                         : static_cast<UITipOption*>(hub->uiTipOption.Get());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->ToggleMusic->isOn());
        EXPECT_FALSE(option->ToggleSound->isOn());
        h.Back();
        Settle();
        if (inPause) {
            EXPECT_FALSE(Paused());
        }
    }
}

// ---------------------------------------------------------------------------------------
// Statistics

TEST_F(SettingsTest, StatisticsShowTheRecordFromHomeOptionsAndPause) {
    PlayerManager& player = *PlayerManager::Instance();
    // The five scores all differ, so a text showing another period's score fails the check.
    player.playerScoreRecord->bestScoreToday = 120;
    player.playerScoreRecord->bestScoreThisWeek = 3400;
    player.playerScoreRecord->bestScoreThisMonth = 56000;
    player.playerScoreRecord->bestScoreThisYear = 789000;
    player.SavePlayerBestScore(1234567);
    // Reads the dialog from the hub on each call because it is closed and opened again between the
    // checks. The ASSERT ends only this lambda, not the test.
    auto check = [&] {
        UITipScoreRecord* stats = hub->uiTipScoreRecord.Get();
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->bestScoreTodayText->text(), "120");
        EXPECT_EQ(stats->bestScoreThisWeekText->text(), "3400");
        EXPECT_EQ(stats->bestScoreThisMonthText->text(), "56000");
        EXPECT_EQ(stats->bestScoreThisYearText->text(), "789000");
        EXPECT_EQ(stats->bestScoreEverText->text(), "1234567");
    };

    Tap(home->btnScoreRecord);
    Settle();
    check();
    Tap(hub->uiTipScoreRecord->btnClose);
    EXPECT_EQ(h.app().audio().Calls().back().clip, "button_close");
    Settle();
    EXPECT_FALSE(hub->uiTipScoreRecord);

    // Over the options the back key closes the statistics only, then the options.
    Tap(home->btnOptioin);
    Settle();
    Tap(hub->uiTipOption->btnScoreRecord);
    Settle();
    check();
    h.Back();
    Settle();
    EXPECT_FALSE(hub->uiTipScoreRecord);
    EXPECT_TRUE(hub->uiTipOption);
    h.Back();
    Settle();
    EXPECT_FALSE(hub->uiTipOption);
    EXPECT_TRUE(home->IsShow());

    // Over pause the same, and the game stays paused until pause closes.
    PlayClassic();
    Tap(game->btnPause);
    Settle();
    Tap(hub->uiTipPause->btnScoreRecord);
    Settle();
    check();
    h.Back();
    Settle();
    EXPECT_FALSE(hub->uiTipScoreRecord);
    ASSERT_TRUE(hub->uiTipPause);
    EXPECT_TRUE(Paused());
    h.Back();
    Settle();
    EXPECT_FALSE(hub->uiTipPause);
    EXPECT_FALSE(Paused());
}

// ---------------------------------------------------------------------------------------
// Opening

TEST_F(SettingsTest, HomeButtonsOpenTheirDialogOnceEach) {
    struct Case {
        const char* name;
        engine::Ref<engine::Button> button;
        // Repeats the request through the hub itself while the dialog is open, without going
        // through a button.
        std::function<void()> again;
        // Counts the dialogs in the scene, so a second copy would be found even if the hub's
        // reference pointed to only one of them.
        std::function<size_t()> count;
        std::function<bool()> open;
    };
    // The pointer argument only carries the type for the template parameter to be deduced from. It
    // is null and is never dereferenced.
    auto countOf = [this]<class T>(T*) { return h.app().scene().FindObjectsOfType<T>().size(); };
    const Case cases[] = {
        {"options", home->btnOptioin, [&] { hub->ShowUITipOption(); },
         [&] { return countOf(static_cast<UITipOption*>(nullptr)); }, [&] { return bool(hub->uiTipOption); }},
        {"shop", home->btnsShop.front(), [&] { hub->ShowUITipShop(); },
         [&] { return countOf(static_cast<UITipShop*>(nullptr)); }, [&] { return bool(hub->uiTipShop); }},
        {"statistics", home->btnScoreRecord, [&] { hub->ShowUITipScoreRecord(); },
         [&] { return countOf(static_cast<UITipScoreRecord*>(nullptr)); },
         [&] { return bool(hub->uiTipScoreRecord); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.button->gameObject()->activeInHierarchy());
        Tap(c.button);
        Settle();
        EXPECT_TRUE(c.open());
        c.again();
        Settle();
        EXPECT_EQ(c.count(), 1u) << "a second request while it is open is ignored";
        h.Back();
        Settle();
        EXPECT_FALSE(c.open());
    }
    EXPECT_FALSE(h.log().Contains("not available yet"));

    // Both requests come with no frame between them, so the second must be ignored even when the
    // first dialog has only just been asked for. The text "X5" and not "X9" shows that the first
    // reward is the one kept.
    hub->ShowUITipReward(DataReward{RewardType::Coin, 5}, [] {});
    hub->ShowUITipReward(DataReward{RewardType::Coin, 9}, [] {});
    h.Step();
    EXPECT_EQ(h.app().scene().FindObjectsOfType<UITipReward>().size(), 1u);
    EXPECT_EQ(hub->uiTipReward->rewardCount->text(), "X5");
}

TEST_F(SettingsTest, TheTutorialButtonClosesTheOptionsAndReopensTheGuideAtItsFirstBoard) {
    Tap(home->btnOptioin);
    Settle();
    ASSERT_TRUE(hub->uiTipOption);
    // Makes sure nothing has asked for the guide so far, so that the request found later comes
    // from the tutorial button.
    ASSERT_FALSE(hub->Requested("UIGuide"));
    Tap(hub->uiTipOption->btnTutorial);
    EXPECT_FALSE(hub->Requested("UIGuide")) << "the guide waits for the options to close";
    Settle();
    EXPECT_FALSE(hub->uiTipOption);
    EXPECT_TRUE(hub->Requested("UIGuide"));
    EXPECT_TRUE(home->IsShow());
    ASSERT_TRUE(hub->uiTipHelp) << "the guide opens over home";
    EXPECT_EQ(hub->uiTipHelp->currentIndex, 0);
    for (const auto& e : BlockAnalytics::Instance()->events)
        EXPECT_NE(e.name.rfind("Guide_", 0), 0u) << "a returning player's replay reports nothing";
}

// ---------------------------------------------------------------------------------------
// Reward

TEST_F(SettingsTest, TheRewardDialogShowsTheRewardAndCallsBackOnceAfterClosing) {
    struct Case {
        const char* name;
        // Left empty in one case, where the dialog is asked for without a reward.
        std::optional<DataReward> reward;
        const char* icon;   // nullptr: no icon shown
        const char* count;  // nullptr: no count shown
        const char* error;
    };
    // The last two rows expect an error in the log, yet the dialog must still open, play its sound
    // and call back. A Key has no icon but still shows "X1"; with no reward both icon and count
    // are hidden.
    const Case cases[] = {
        {"coins", DataReward{RewardType::Coin, 150}, "coin_x128", "X150", nullptr},
        {"rotate", DataReward{RewardType::Prop_Rotate, 2}, "icon_rotation", "X2", nullptr},
        {"a kind without a sprite", DataReward{RewardType::Key, 1}, nullptr, "X1", "Reward_GetIcon wrong."},
        {"no reward", std::nullopt, nullptr, nullptr, "UITipReward's dataReward is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        h.app().audio().ClearCalls();
        // The callback refers to a counter that lives for one pass of the loop, so the dialog must
        // be closed and finished with it before the pass ends.
        hub->ShowUITipReward(c.reward, [&] { ++calls; });
        Settle();
        UITipReward* dialog = hub->uiTipReward.Get();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(EffectCalls("effect", "get_prop"), 1);
        EXPECT_EQ(dialog->rewardIcon->gameObject()->activeSelf(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(dialog->rewardIconName, c.icon);
            // The size is compared with that of the sprite now shown, so it has to be set anew for
            // each reward and not kept from another icon.
            EXPECT_EQ(dialog->rewardIcon->transform().SizeDelta(), dialog->rewardIcon->sprite->Size())
                << "at its native size";
        }
        EXPECT_EQ(dialog->rewardCount->gameObject()->activeSelf(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(dialog->rewardCount->text(), c.count);
        }
        if (c.error) {
            EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, c.error));
        }
        Tap(dialog->confirmBtn);
        EXPECT_EQ(calls, 0) << "not before the close";
        // A second tap while the dialog is still closing, as from an impatient player. It must not
        // add a callback: the count is 1 after the close and still 1 thirty frames later.
        Tap(dialog->confirmBtn);
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(hub->uiTipReward);
        h.Step(30);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace ui_tests

namespace ui_tests {
namespace {

// The dialogs as a player sees them, on a 16:9 and a 19.5:9 phone.
TEST(SettingsScreenshots, EveryDialogOnBothPhoneShapes) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        testing_support::HarnessOptions options;
        options.width = width;
        options.height = height;
        testing_support::GameHarness h(options);
        UIControl* hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        PlayerManager& player = *PlayerManager::Instance();
        player.playerInfo->coins = 1250;
        player.SavePlayerInfo();
        // Saved before the period scores are written, so whatever saving does to those fields, the
        // pictures show the values set below.
        player.SavePlayerBestScore(48210);
        player.playerScoreRecord->bestScoreToday = 3120;
        player.playerScoreRecord->bestScoreThisWeek = 17480;
        player.playerScoreRecord->bestScoreThisMonth = 31075;
        player.playerScoreRecord->bestScoreThisYear = 48210;
        // Home came up before the coins and scores were changed, so it is set up again to take on
        // the new values.
        hub->uiHome->InitShow();
        // Becomes part of the picture's name, as in "options_1080x1920", and keeps the two phone
        // shapes from overwriting each other.
        const std::string size = "_" + std::to_string(width) + "x" + std::to_string(height);
        // Gives the dialog 0.6 seconds to open before the picture and as long to close after it.
        // The next button is tapped by its place on the screen, so close has to leave nothing
        // lying over it.
        auto shoot = [&](const std::function<void()>& open, const std::function<void()>& close,
                         const std::string& name) {
            open();
            h.StepSeconds(0.6f);
            h.Screenshot(name + size);
            close();
            h.StepSeconds(0.6f);
        };
        auto tap = [&](const engine::Ref<engine::Button>& b) { h.Tap(h.ScreenPointOf(*b->gameObject())); };
        shoot([&] { tap(hub->uiHome->btnOptioin); }, [&] { h.Back(); }, "options");
        shoot([&] { tap(hub->uiHome->btnScoreRecord); }, [&] { h.Back(); }, "statistics");
        shoot([&] { tap(hub->uiHome->btnsShop.front()); }, [&] { h.Back(); }, "shop_home");
        shoot(
            [&] {
                hub->ShowUITipReward(DataReward{RewardType::Coin, 150}, [] {});
            },
            [&] { h.Back(); }, "reward");
        // From here on the game screen is in front, so the pictures that start from home's buttons
        // have to be taken before this tap.
        tap(hub->uiHome->btnPlay);
        h.StepSeconds(0.6f);
        shoot([&] { tap(hub->uiGame->btnPause); }, [&] { h.Back(); }, "pause_switches");
        shoot([&] { tap(hub->uiGame->btnShop); }, [&] { h.Back(); }, "shop_game");
        // The pictures are not compared with anything here. These two checks only make sure that
        // the back key did close the dialogs opened over the game.
        EXPECT_FALSE(hub->uiTipShop);
        EXPECT_FALSE(hub->uiTipPause);
    }
}

}  // namespace
}  // namespace ui_tests
