/*
 * Follows a per-application manager from first access to the end of its application. Instance()
 * takes a component already in the scene or else creates one on a new object, and says in the log
 * which it did. Once that instance is destroyed the answer stays null until another application
 * starts, so the harness scopes matter as much as the calls.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "runtime/Singleton.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class ScoreKeeper : public ninefold::Singleton<ScoreKeeper> {
  public:
    int value = 0;
};

// A manager that reaches its own instance while it is being created.
class SelfAware : public ninefold::Singleton<SelfAware> {
  public:
    SelfAware* seenInAwake = nullptr;

  protected:
    // Runs inside the outer Instance() call, so the object under construction must already be
    // known by then. Otherwise this call would start a second one.
    void Awake() override { seenInAwake = Instance(); }
};

// Held in one place because one test counts this exact text and then checks that it is absent from
// the next application's log.
const char* kDestroyedWarning =
    "[Singleton] Instance 'ScoreKeeper' already destroyed on application quit. Won't create again - "
    "returning null.";

TEST(Singleton, CreatesOneInstanceOnFirstAccessAndReusesIt) {
    GameHarness h;
    ScoreKeeper* first = ScoreKeeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) ScoreKeeper");
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Info,
                         "[Singleton] An instance of ScoreKeeper is needed in the scene, so '(singleton) "
                         "ScoreKeeper' was created with DontDestroyOnLoad."));
    first->value = 7;
    EXPECT_EQ(ScoreKeeper::Instance(), first);
    EXPECT_EQ(h.app().scene().FindObjectsOfType<ScoreKeeper>().size(), 1u);
}

TEST(Singleton, AManagerMayReachItselfWhileBeingCreated) {
    GameHarness h;
    SelfAware* made = SelfAware::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(h.app().scene().FindObjectsOfType<SelfAware>().size(), 1u);
}

TEST(Singleton, FindsAnInstanceAlreadyInTheScene) {
    GameHarness h;
    engine::GameObject* go = h.app().scene().CreateObject("Keeper");
    auto* placed = go->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::Instance(), placed);
    // The log gives the name of the object that carries the component, not the class name.
    EXPECT_TRUE(h.log().Contains("[Singleton] Using instance already created: Keeper"));
}

TEST(Singleton, TwoInScenePicksTheFirstAndReportsTheError) {
    GameHarness h;
    auto* a = h.app().scene().CreateObject("A")->AddComponent<ScoreKeeper>();
    h.app().scene().CreateObject("B")->AddComponent<ScoreKeeper>();
    // Having two is reported as an error but still yields a usable result, the one created
    // earlier.
    EXPECT_EQ(ScoreKeeper::Instance(), a);
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error,
                         "[Singleton] Something went really wrong  - there should never be more than 1 "
                         "singleton! Reopenning the scene might fix it."));
}

TEST(Singleton, StaysEmptyAfterDestructionUntilANewApplication) {
    {
        GameHarness h;
        ScoreKeeper* keeper = ScoreKeeper::Instance();
        engine::GameObject::Destroy(keeper->gameObject());
        // Lets the frame finish the destruction before the instance is asked for again.
        h.Step();
        EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
        EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
        // Each refused access logs its own warning, so two calls give two entries.
        EXPECT_EQ(h.log().Count(kDestroyedWarning), 2u);
        EXPECT_EQ(h.app().scene().FindObjectsOfType<ScoreKeeper>().size(), 0u);
    }
    // Starts after the first application has ended, which clears the destroyed state.
    GameHarness fresh;
    EXPECT_NE(ScoreKeeper::Instance(), nullptr);
    EXPECT_FALSE(fresh.log().Contains(kDestroyedWarning));
}

}  // namespace
