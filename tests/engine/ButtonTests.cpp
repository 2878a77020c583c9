// Buttons played through pointer events at their screen position.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

namespace {

// The pointers own nothing, they refer to objects in the scene. One test destroys buttonGo, after
// which buttonGo, button and image must not be used.
class ButtonTest : public ::testing::Test {
  protected:
    testing_support::GameHarness harness;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* buttonGo = nullptr;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    int clicks = 0;

    void SetUp() override {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
        panel = engine::GameObject::Create("Panel", canvas);
        panel->transform().StretchToParent();
        buttonGo = engine::GameObject::Create("Play", panel);
        buttonGo->transform().SetSizeDelta({400, 160});
        buttonGo->transform().SetAnchoredPosition({0, -300});
        image = buttonGo->AddComponent<engine::Image>();
        button = buttonGo->AddComponent<engine::Button>();
        button->AddListener([this] { ++clicks; });
        harness.Step();
    }
    engine::Vec2 Centre() const { return harness.ScreenPointOf(*buttonGo); }
};

TEST_F(ButtonTest, TapClicksOnceAndPressShrinksTheButton) {
    harness.Down(Centre());
    // The shrink takes several frames, so the scale is read after six of them and with a small
    // tolerance.
    harness.Step(6);
    EXPECT_NEAR(buttonGo->transform().LocalScale().x, 0.94f, 1e-3f);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);  // a click is a release
    harness.Up(Centre());
    // No Step in between: the click is delivered while the release is handled, not in the next
    // frame.
    EXPECT_EQ(clicks, 1);
    harness.Step(6);
    EXPECT_FLOAT_EQ(buttonGo->transform().LocalScale().x, 1.0f);

    harness.Tap(Centre() + engine::Vec2{80, 20});  // anywhere on it
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DraggingOffTheButtonCancelsTheClick) {
    // The press lands on the button and the release 400 away from its centre, well outside it.
    harness.Drag(Centre(), Centre() + engine::Vec2{0, 400});
    EXPECT_EQ(clicks, 0);
    harness.Step(6);
    EXPECT_FLOAT_EQ(buttonGo->transform().LocalScale().x, 1.0f);
}

struct InteractableCase {
    bool button;
    bool group;
    bool groupEnabled;
    int clicks;
};

TEST_F(ButtonTest, NotInteractableDoesNothingAndLooksGreyed) {
    const InteractableCase cases[] = {
        {true, true, true, 1},
        {false, true, true, 0},
        {true, false, true, 0},   // a canvas group above switches it off
        {true, false, false, 1},  // unless the group itself is disabled
    };
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    const engine::Color original = image->color;
    // A row sets all three switches, so it does not depend on the row before. Its clicks value
    // doubles as the expected interactable state: 1 is on, 0 is off.
    for (const InteractableCase& c : cases) {
        clicks = 0;
        button->interactable = c.button;
        group->interactable = c.group;
        group->SetEnabled(c.groupEnabled);
        harness.Step();
        harness.Tap(Centre());
        // c must stay a reference into cases, as the index is the distance between two pointers
        // into the same array.
        int index = static_cast<int>(&c - cases);
        EXPECT_EQ(clicks, c.clicks) << "case " << index;
        EXPECT_EQ(button->IsInteractable(), c.clicks == 1) << "case " << index;
        // original was taken before the first case, so the fourth row, coming after two greyed
        // ones, also shows that the colour is given back.
        EXPECT_EQ(image->color == original, c.clicks == 1) << "case " << index;
        EXPECT_FLOAT_EQ(buttonGo->transform().LocalScale().x, 1.0f) << "case " << index;
        button->Invoke();
        // The tap and the Invoke add up: 1 + 1 when interactable, 0 + 0 when not.
        EXPECT_EQ(clicks, 2 * c.clicks) << "Invoke honours interactable, case " << index;
    }
}

TEST_F(ButtonTest, ListenersMayChangeTheListWhileCalled) {
    // Drops the counting listener from SetUp, which would otherwise make the total 3.
    button->RemoveAllListeners();
    button->AddListener([this] {
        ++clicks;
        button->RemoveAllListeners();
        engine::GameObject::Destroy(buttonGo);
    });
    button->AddListener([this] { ++clicks; });  // still called: the click started with it
    harness.Tap(Centre());
    EXPECT_EQ(clicks, 2);
    // The lookup waits for a frame, so the test does not demand that Destroy takes effect during
    // the click.
    harness.Step();
    EXPECT_EQ(harness.app().scene().Find("Canvas/Panel/Play"), nullptr);
}

}  // namespace
