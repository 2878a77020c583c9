/*
 * Runs delayed callbacks and delayed destruction on a clock that the test moves by hand, with
 * checks set just before and just after each due time. The waits count game time, so the time
 * scale stretches them, and they end or pause with the component or object that carries them.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "runtime/CoroutineController.h"
#include "runtime/DestroyByDelay.h"
#include "support/GameHarness.h"

using ninefold::CoroutineController;
using testing_support::GameHarness;

namespace {

class Host : public engine::Component {};

TEST(CoroutineController, WaitsAFrameOrScaledSecondsAndStopsWithItsComponent) {
    GameHarness h;
    auto* host = h.app().scene().CreateObject("Host")->AddComponent<Host>();
    int nextFrame = 0, later = 0, stopped = 0;
    host->StartCoroutine(CoroutineController::DoWaitToDo([&] { ++nextFrame; }));
    host->StartCoroutine(CoroutineController::DoWaitToDo(0.5f, [&] { ++later; }));
    EXPECT_EQ(nextFrame, 0);
    h.Step();
    EXPECT_EQ(nextFrame, 1);
    h.app().SetTimeScale(0.5f);
    h.StepSeconds(0.9f);  // 0.45 s of game time by now
    EXPECT_EQ(later, 0);
    // Adds 0.1 s of game time at half speed: 0.45 becomes 0.55, past the 0.5 s wait.
    h.StepSeconds(0.2f);
    EXPECT_EQ(later, 1);

    host->StartCoroutine(CoroutineController::DoWaitToDo(0.1f, [&] { ++stopped; }));
    host->SetEnabled(false);
    // Still 0.5 s of game time, well past the 0.1 s wait, so a zero count shows the wait was
    // dropped.
    h.StepSeconds(1.0f);
    EXPECT_EQ(stopped, 0);
}

TEST(DestroyByDelay, RemovesItsObjectAfterTheDelayOnceActive) {
    GameHarness h;
    engine::GameObject* go = h.app().scene().CreateObject("Effect");
    go->SetActive(false);
    go->AddComponent<ninefold::DestroyByDelay>()->destroyDelay = 0.5f;
    engine::Ref<engine::GameObject> ref(go);
    h.StepSeconds(1.0f);
    ASSERT_TRUE(ref) << "an inactive object waits";
    go->SetActive(true);
    // The 1.0 s spent inactive doesn't count: 0.4 s falls short of the 0.5 s delay, and 0.6 s
    // passes it.
    h.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

}  // namespace
