/*
 * Drives the game's hub through a real scene kept in memory: start-up, canvas scaling, dialogs and
 * rewarded videos. Tests build the scene, step the harness so that start-up code runs, and then
 * read the hub's public state. Dialog openings are followed through the hub's list of requests,
 * and video results are delivered by hand through the ad service's single instance, so a test
 * decides when a video ends and whether it was watched.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdSdk.h"
#include "board/MainMap.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "progress/PlayerManager.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipMessage.h"

namespace shell_tests {
namespace {

using namespace ninefold;

testing_support::HarnessOptions Screen(int width, int height, float dpi) {
    testing_support::HarnessOptions o = testing_support::MemoryOnly();
    o.width = width;
    o.height = height;
    o.dpi = dpi;
    return o;
}

TEST(UIControlStartUp, TheSceneComesUpOnTheHomeScreenWithItsBoardsBuilt) {
    testing_support::GameHarness h(testing_support::MemoryOnly());
    UIControl* hub = BuildGameScene(h.app());
    h.Step();
    EXPECT_TRUE(PlayerManager::Instance()->playerInfo) << "the records are loaded at creation";
    ASSERT_TRUE(hub->uiHome);
    EXPECT_TRUE(hub->uiHome->IsShow());
    EXPECT_FALSE(hub->canShowBanner) << "the home screen withholds the banner";
    EXPECT_FALSE(hub->uiGame->IsShow());
    // The first two boards are 9 cells a side and the third is 10, so a size shared by all of them
    // would fail here.
    for (auto [name, side] : {std::pair{"Center", 9}, std::pair{"Center1", 9}, std::pair{"Center2", 10}}) {
        engine::GameObject* board = h.Find(std::string("Canvas/UIGame/Column/") + name + "/ItemBoard");
        EXPECT_EQ(board->GetComponent<MainMap>()->maxRowCloumn, side) << name;
    }
}

TEST(UIControlStartUp, CanvasesMatchByTheScreensShapeAndTheDragThresholdByItsDensity) {
    struct Case {
        int width, height;
        float dpi;
        bool matchWidth;
        float match;
        int threshold;
    };
    // Width divided by height is about 0.46 for the first screen, which matches by width at 0.5;
    // the others, at about 0.56 and 0.75, use 1.0. The threshold is 10 at 160 dpi and three times
    // that at 480 dpi, but stays 10 at 120 dpi instead of shrinking.
    for (Case c : {Case{1080, 2340, 480, true, 0.5f, 30}, Case{1080, 1920, 120, false, 1.0f, 10},
                   Case{1536, 2048, 160, false, 1.0f, 10}}) {
        testing_support::GameHarness h(Screen(c.width, c.height, c.dpi));
        UIControl* hub = BuildGameScene(h.app());
        h.Step();
        EXPECT_EQ(hub->isMatchWidth, c.matchWidth) << c.width << "x" << c.height;
        for (auto& canvas : {hub->canvas, hub->floatCanvas})
            EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
        EXPECT_EQ(h.app().events().pixelDragThreshold, c.threshold) << c.dpi << " dpi";
    }
}

class UIControlDialogs : public ::testing::Test {
  protected:
    UIControlDialogs() : hub(BuildGameScene(h.app())) { h.Step(); }
    // The harness must stay declared before hub: members are built in declaration order, and hub's
    // initializer already uses h.
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    UIControl* hub;
};

TEST_F(UIControlDialogs, ADialogOfAScreenStillToComeIsLoggedAndOpensNothing) {
    hub->ShowUIJigSawLockTip();
    EXPECT_FALSE(hub->uiJigsawLockTip);
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error, "UIDialog.Create: no template Prefabs/UIJigsawLock"));
}

TEST_F(UIControlDialogs, ASecondMessageReplacesTheFirst) {
    hub->ShowUITipMessage("first");
    hub->ShowUITipMessage("second");
    // Time has to pass before counting, so that the replaced message can leave the scene.
    h.StepSeconds(0.5f);
    auto messages = h.app().scene().FindObjectsOfType<UITipMessage>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front()->message, "second");
}

TEST_F(UIControlDialogs, RewardedVideosPreferTheInterstitialAndPayOnlyWhenWatched) {
    AdSdk& sdk = *AdSdk::Instance();
    int paid = 0;
    hub->ShowRewardedVideo("RVRive", [&] { ++paid; });
    EXPECT_EQ(hub->requests.back().dialog, "UITipMessage") << "nothing ready: the no-video message";

    // With both kinds ready, the one that loses its ready flag shows which was chosen.
    sdk.videoReady = sdk.rewardInterstitialReady = true;
    hub->ShowRewardedVideo("RVRive", [&] { ++paid; });
    EXPECT_FALSE(sdk.rewardInterstitialReady) << "the rewarded interstitial goes first";
    EXPECT_TRUE(sdk.videoReady);
    // False means the video was closed before its end; this also ends the showing, so the next
    // request is accepted.
    sdk.DeliverResult(false);
    EXPECT_EQ(paid, 0) << "closed early: no reward";

    // Only the ordinary video is still ready, so this request uses it.
    hub->ShowRewardedVideo("RVRive", [&] { ++paid; });
    // A second request while the video shows asks for nothing and logs nothing.
    const size_t requests = hub->requests.size();
    // The different amount tells the callbacks apart: the final 1 proves that the first one ran
    // once and the second not at all.
    hub->ShowRewardedVideo("RVRive", [&] { paid += 10; });
    EXPECT_EQ(hub->requests.size(), requests);
    sdk.DeliverResult(true);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hub->requests.back().argument, "RVRive:Finished");
}

}  // namespace
}  // namespace shell_tests
