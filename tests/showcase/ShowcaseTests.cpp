/*
 * Exercises the engine's widgets together on a demo scene: taps, sounds, particles, language,
 * animation and scrolling. The fixture builds the scene anew for each test, then tests act through
 * simulated touches at object paths and step the clock before reading results that need time.
 * Sounds are checked through the recorded list of audio calls.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Localization.h"
#include "engine/ParticleBurst.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "showcase/Showcase.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

class Showcase : public ::testing::Test {
  protected:
    Showcase() {
        ninefold::BuildShowcase(h.app());
        // Half a second passes before a test begins, so that start-up is over when the first touch
        // comes.
        h.StepSeconds(0.5f);
    }
    // Gives null both when the path finds no object and when the object carries no text.
    Text* TextAt(std::string_view path) {
        GameObject* go = h.Find(path);
        return go ? go->GetComponent<Text>() : nullptr;
    }
    // Searches all calls recorded so far, so it tells that a clip was played, not when or how
    // often.
    bool AudioPlayed(const std::string& kind, const std::string& clip) {
        for (auto& c : h.app().audio().Calls())
            if (c.kind == kind && c.clip == clip) return true;
        return false;
    }
    GameHarness h;
};

TEST_F(Showcase, TapButtonCountsPlaysAClickAndBurstsParticles) {
    EXPECT_EQ(TextAt("Canvas/Counter")->text(), "Tapped 0 times");
    h.TapObject("Canvas/TapButton");
    h.TapObject("Canvas/TapButton");
    EXPECT_EQ(TextAt("Canvas/Counter")->text(), "Tapped 2 times");
    EXPECT_TRUE(AudioPlayed("effect", "button_click"));
    auto* burst = h.Find("Canvas/Burst")->GetComponent<ParticleBurst>();
    EXPECT_TRUE(burst->IsPlaying());
    // The burst must end by itself; two seconds are more than it needs.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(Showcase, LanguageToggleSwitchesEveryBoundText) {
    EXPECT_EQ(TextAt("Canvas/Title")->text(), "Ninefold");
    GameObject* toggles = h.Find("Canvas/LanguageToggles");
    ASSERT_EQ(toggles->ChildCount(), 2u);
    // The toggle is reached by its place among the children, so the tap goes to its screen point
    // instead of a path.
    h.Tap(h.ScreenPointOf(*toggles->Child(1)));
    h.Step();
    EXPECT_EQ(h.app().localization().CurrentLanguage(), "简体中文");
    EXPECT_EQ(TextAt("Canvas/Title")->text(), "九宫方块");
    // The count is still 0: the text is put together again in the new language with the current
    // number.
    EXPECT_EQ(TextAt("Canvas/Counter")->text(), "已点击 0 次");
    EXPECT_TRUE(toggles->Child(1)->GetComponent<Toggle>()->isOn());
    EXPECT_FALSE(toggles->Child(0)->GetComponent<Toggle>()->isOn());
    h.Screenshot("showcase_chinese");

    // The language is kept for the next start.
    h.Relaunch();
    // The scene has to be built again after the relaunch. Nothing chooses a language this time, so
    // the Chinese title can only come from the kept setting.
    ninefold::BuildShowcase(h.app());
    h.Step();
    EXPECT_EQ(TextAt("Canvas/Title")->text(), "九宫方块");
}

TEST_F(Showcase, DialogOpensAndClosesThroughItsAnimator) {
    GameObject* dialog = h.Find("FloatCanvas/Dialog");
    EXPECT_FALSE(dialog->activeSelf());
    h.TapObject("Canvas/DialogButton");
    EXPECT_TRUE(dialog->activeSelf());
    auto* animator = h.Find("FloatCanvas/Dialog/Window")->GetComponent<Animator>();
    EXPECT_TRUE(animator->IsInState(0, "Open"));
    h.StepSeconds(0.4f);
    // A normalized time of 1 means the opening animation has played through once, so it is over
    // within 0.4 seconds.
    EXPECT_GE(animator->GetNormalizedTime(0), 1.0f);
    h.Screenshot("showcase_dialog");

    // The dialog covers the screen: a tap on the tap button does not reach it.
    h.TapObject("Canvas/TapButton");
    EXPECT_EQ(TextAt("Canvas/Counter")->text(), "Tapped 0 times");

    // The body's vertical stack puts the heading above the crown above the button.
    auto y = [&](const char* path) { return h.ScreenPointOf(*h.Find(path)).y; };
    // Screen y grows upwards, so a greater value means higher on the screen.
    EXPECT_GT(y("FloatCanvas/Dialog/Window/Body/Heading"), y("FloatCanvas/Dialog/Window/Body/Crown"));
    EXPECT_GT(y("FloatCanvas/Dialog/Window/Body/Crown"), y("FloatCanvas/Dialog/Window/Body/Ok"));

    h.TapObject("FloatCanvas/Dialog/Window/Close");
    EXPECT_TRUE(animator->IsInState(0, "Close"));
    // The tap only starts the closing animation; the dialog is switched off once that has had time
    // to finish.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(Showcase, ScrollListMovesWithTheFingerAndSoundSwitchesFollow) {
    auto* scroll = h.Find("Canvas/ScrollView")->GetComponent<ScrollRect>();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
    Vec2 centre = h.ScreenPointOf(*scroll->gameObject());
    // Dragging 300 to the left in 10 steps pulls later content into view, so the position rises
    // from 0. The second that follows lets the movement settle.
    h.Drag(centre, centre - Vec2{300, 0}, 10);
    h.StepSeconds(1.0f);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.1f);

    EXPECT_TRUE(h.app().audio().MusicEnabled());
    h.TapObject("Canvas/SoundToggles/Music");
    EXPECT_FALSE(h.app().audio().MusicEnabled());
    // Music and effects are switched separately, so each toggle is checked against its own flag.
    h.TapObject("Canvas/SoundToggles/Sound");
    EXPECT_FALSE(h.app().audio().EffectsEnabled());
}

}  // namespace
