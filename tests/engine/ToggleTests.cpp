/*
 * Drives toggles that share one group, first through their setters and then through simulated
 * taps, and checks the same state from several sides: isOn, whether the check mark is enabled, and
 * the strings that listeners append to heard. The fixture builds a canvas with one group for each
 * test, and MakeToggle hangs toggles under that canvas. Each test steps the harness once after
 * making its toggles, then changes or taps them and compares heard with the exact expected order.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

class Toggles : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
        group = canvas->AddComponent<ToggleGroup>();
    }
    // A switch with a background and a check mark, listening into a shared record.
    Toggle* MakeToggle(const std::string& name, Vec2 at) {
        GameObject* go = GameObject::Create(name, canvas);
        go->transform().SetSizeDelta({300, 120});
        go->transform().SetAnchoredPosition(at);
        go->AddComponent<Image>();
        GameObject* mark = GameObject::Create("Checkmark", go);
        auto* toggle = go->AddComponent<Toggle>();
        toggle->graphic = mark->AddComponent<Image>();
        toggle->SetGroup(group);
        // The name is captured by value because the listener runs long after this call has
        // returned.
        toggle->onValueChanged.AddListener(
            [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    static bool MarkShown(const Toggle* t) { return t->graphic->enabled(); }

    testing_support::GameHarness harness{testing_support::MemoryOnly()};
    GameObject* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(Toggles, GroupKeepsExactlyOneOnAndSilentChangesTellNobody) {
    Toggle* a = MakeToggle("a", {0, 300});
    Toggle* b = MakeToggle("b", {0, 0});
    Toggle* c = MakeToggle("c", {0, -300});
    harness.Step();
    EXPECT_FALSE(MarkShown(a));

    a->SetIsOn(true);
    b->SetIsOn(true);
    // The order counts: the toggle losing its place reports off before the new one reports on.
    EXPECT_EQ(heard, (Heard{"a on", "a off", "b on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(MarkShown(a));
    EXPECT_TRUE(MarkShown(b));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    // The only one on cannot be switched off while the group forbids it.
    heard.clear();
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(heard.empty());

    // Silent means only that no listener hears it: b still goes off and the mark still moves to c.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_TRUE(MarkShown(c));
    EXPECT_TRUE(heard.empty());

    group->allowSwitchOff = true;
    c->SetIsOn(false);
    EXPECT_EQ(heard, (Heard{"c off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    group->allowSwitchOff = false;
    a->SetIsOn(true);
    heard.clear();
    // This call clears the group even though allowSwitchOff is false, and must leave that flag as
    // it found it.
    group->SetAllTogglesOff();
    EXPECT_EQ(heard, (Heard{"a off"}));
    EXPECT_TRUE(group->ActiveToggles().empty());
    EXPECT_FALSE(group->allowSwitchOff);

    // Without a group a toggle is a plain switch.
    a->SetGroup(nullptr);
    a->SetIsOn(true);
    a->SetIsOn(false);
    EXPECT_FALSE(a->isOn());
}

TEST_F(Toggles, TapsSwitchThemThroughPointerEvents) {
    Toggle* a = MakeToggle("a", {0, 300});
    Toggle* b = MakeToggle("b", {0, -300});
    harness.Step();
    Vec2 atA = harness.ScreenPointOf(*a->gameObject());
    Vec2 atB = harness.ScreenPointOf(*b->gameObject());

    harness.Tap(atA);
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(MarkShown(a));
    harness.Tap(atA);  // the chosen one stays chosen
    EXPECT_TRUE(a->isOn());
    harness.Tap(atB);
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(heard, (Heard{"a on", "a off", "b on"}));

    // A press that wanders off the toggle does not click it.
    harness.Drag(atA, atA + Vec2{0, 400});
    // b holds the group at this point, so a would have come on if the drag had counted as a click.
    EXPECT_FALSE(a->isOn());

    heard.clear();
    a->interactable = false;
    harness.Tap(atA);
    // Unlocked again before the second tap, so that the CanvasGroup on the parent is the only
    // thing left to block it.
    a->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    harness.Tap(atA);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
