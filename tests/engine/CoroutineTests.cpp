/*
 * Runs coroutines in a headless application whose time is moved by hand, so that a wait ends at a
 * known moment. Steps() passes through a row of different waits and writes to log on the way, and
 * the test reads the last entry to see how far it got. The other tests cover the time scale and
 * what a disabled or destroyed owner does to its coroutines. The Application is built before any
 * object, as GameObject::Create is not handed one.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

class Sequencer : public Component {
  public:
    std::vector<std::string> log;
    // Setting this resumes nothing by itself; Steps() notices when its WaitUntil condition is
    // looked at in a later frame.
    bool gate = false;

    Coroutine Inner() {
        log.push_back("inner start");
        co_await WaitSeconds(0.1f);
        log.push_back("inner end");
    }
    Coroutine Steps() {
        log.push_back("begin");
        co_await WaitFrame();
        log.push_back("frame " + std::to_string(app().time().frameCount));
        co_await WaitSeconds(0.5f);
        log.push_back("half second");
        co_await Inner();
        log.push_back("after inner");
        co_await WaitUntil([this] { return gate; });
        log.push_back("gate");
        co_await WaitEndOfFrame();
        log.push_back("end of frame");
    }
};

TEST(Coroutines, StepSequenceReadsTopDown) {
    Application app(testing_support::HeadlessConfig());
    auto* s = GameObject::Create("S")->AddComponent<Sequencer>();
    app.Step(1.0f / 60);  // Start
    s->StartCoroutine(s->Steps());
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));  // runs at once until the first wait
    app.Step(1.0f / 60);
    // Frame 2, because the Step before StartCoroutine was frame 1.
    EXPECT_EQ(s->log.back(), "frame 2");
    app.StepSeconds(0.48f);
    EXPECT_EQ(s->log.back(), "frame 2");
    app.StepSeconds(0.03f);
    // 0.48 + 0.03 = 0.51 s passes the half second. Inner() then starts in the same step, so its
    // entry already follows "half second".
    EXPECT_EQ(s->log.back(), "inner start");
    app.StepSeconds(0.11f);
    EXPECT_EQ(s->log.back(), "after inner");
    app.StepSeconds(1.0f);
    EXPECT_EQ(s->log.back(), "after inner");
    s->gate = true;
    app.Step(1.0f / 60);
    // One step carries it through both the gate and the end-of-frame wait.
    EXPECT_EQ(s->log.back(), "end of frame");
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST(Coroutines, ScaledWaitsFollowTheTimeScale) {
    Application app(testing_support::HeadlessConfig());
    auto* s = GameObject::Create("S")->AddComponent<Sequencer>();
    bool fired = false;
    app.scheduler().Delay(s, 1.0f, [&] { fired = true; });
    // At half speed 1.9 s count as 0.95, short of the delay of 1; another 0.15 s add 0.075 and
    // make 1.025.
    app.SetTimeScale(0.5f);
    app.StepSeconds(1.9f);
    EXPECT_FALSE(fired);
    app.StepSeconds(0.15f);
    EXPECT_TRUE(fired);
}

TEST(Coroutines, StopWhenOwnerIsDisabledOrDestroyed) {
    Application app(testing_support::HeadlessConfig());
    GameObject* go = GameObject::Create("S");
    auto* s = go->AddComponent<Sequencer>();
    int fired = 0;
    app.scheduler().Delay(s, 0.1f, [&] { ++fired; });
    s->SetEnabled(false);
    app.StepSeconds(0.2f);
    EXPECT_EQ(fired, 0);

    // Enabling it again does not revive the dropped delay: fired is still 0 at the end.
    s->SetEnabled(true);
    auto h = s->StartCoroutine(s->Steps());
    EXPECT_TRUE(app.scheduler().IsRunning(h));
    go->SetActive(false);
    EXPECT_FALSE(app.scheduler().IsRunning(h));

    go->SetActive(true);
    app.scheduler().Delay(s, 0.1f, [&] { ++fired; });
    GameObject::Destroy(go);
    app.StepSeconds(0.2f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(app.scheduler().RunningCount(), 0u);
}

TEST(Coroutines, DisabledComponentCannotStartOne) {
    Application app(testing_support::HeadlessConfig());
    auto* s = GameObject::Create("S")->AddComponent<Sequencer>();
    s->SetEnabled(false);
    auto h = s->StartCoroutine(s->Steps());
    // A refused start returns an empty handle and does not even run the body up to its first wait.
    EXPECT_FALSE(h);
    EXPECT_TRUE(s->log.empty());
}

}  // namespace
