#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// On the harness's 1080 × 1920 screen the 1440 × 2560 canvas draws 0.75 pixels per unit.
constexpr float kPixelsPerUnit = 0.75f;

// A 600 × 800 view in the middle of the screen over a 600 × 2000 list of ten rows
// 200 apart, the first of them a button.
class ScrollView : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;

        view = GameObject::Create("Scroll", canvas);
        view->transform().SetSizeDelta({600, 800});
        view->AddComponent<Image>()->SetAlpha(0);
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;

        // A list as the game builds one: a column that grows with its rows.
        content = GameObject::Create("Content", view);
        content->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        content->transform().SetPivot({0.5f, 1});
        content->transform().SetSizeDelta({600, 0});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->padding.bottom = 10;
        column->childAlignment = TextAnchor::UpperCenter;
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i), content);
            row->transform().SetSizeDelta({560, 190});
            row->AddComponent<Image>();
            rows.push_back(row);
        }
        button = rows[0]->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
        scroll->onValueChanged.AddListener([this](Vec2 p) { heard.push_back(p.y); });
        harness.Step();
        ASSERT_EQ(content->transform().Size(), (Vec2{600, 2000}));
        centre = harness.ScreenPointOf(*view);
    }

    // Presses, passes the drag threshold, then moves by exactly delta pixels and lets go:
    // the content follows the finger from where the drag began.
    void DragBy(Vec2 from, Vec2 delta) {
        Vec2 begin = from + Vec2{0, delta.y >= 0 ? 20.0f : -20.0f};
        harness.Down(from);
        harness.Step();
        harness.Move(begin);
        harness.Step();
        harness.Move(begin + delta * 0.5f);
        harness.Step();
        harness.Move(begin + delta);
        harness.Step();
        harness.Up(begin + delta);
        harness.Step();
    }
    float ContentY() const { return content->transform().AnchoredPosition().y; }

    testing_support::GameHarness harness{testing_support::MemoryOnly()};
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    std::vector<GameObject*> rows;
    std::vector<float> heard;
    int clicks = 0;
    Vec2 centre;
};

TEST_F(ScrollView, DragMovesTheContentWithTheFingerAndStopsAtTheEnds) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // top of the list showing

    DragBy(centre, {40, 300});  // sideways movement is ignored: horizontal is off
    EXPECT_NEAR(ContentY(), 300 / kPixelsPerUnit, 0.01f);
    EXPECT_FLOAT_EQ(content->transform().AnchoredPosition().x, 0);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 400.0f / 1200, 1e-4f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 1 - 400.0f / 1200, 1e-4f);

    harness.Drag(centre, centre + Vec2{0, 1500});  // far past the bottom of the list
    EXPECT_NEAR(ContentY(), 1200, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);

    harness.Drag(centre, centre - Vec2{0, 1500});
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);

    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(ContentY(), 900, 0.01f);
    scroll->SetNormalizedPosition({0, -3});  // clamped
    EXPECT_NEAR(ContentY(), 1200, 0.01f);
    scroll->SetContentPosition({0, 5000});
    EXPECT_NEAR(ContentY(), 1200, 0.01f);

    // A switched-off scroll view ignores the finger.
    scroll->SetEnabled(false);
    heard.clear();
    harness.Drag(centre, centre - Vec2{0, 500});
    EXPECT_NEAR(ContentY(), 1200, 0.01f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollView, ButtonsInTheListClickOnATapAndScrollOnADrag) {
    Vec2 onButton = harness.ScreenPointOf(*rows[0]);
    harness.Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentY(), 0);

    // A wobble inside the drag threshold is still a tap.
    harness.Drag(onButton, onButton + Vec2{4, 5}, 2);
    EXPECT_EQ(clicks, 2);

    harness.Drag(onButton, onButton + Vec2{0, 300});
    EXPECT_EQ(clicks, 2);
    EXPECT_GT(ContentY(), 100);

    // Rows scrolled out of the view are clipped away from the finger too.
    scroll->SetContentPosition({0, 300});  // row 0 is on screen, just above the view
    harness.Tap(harness.ScreenPointOf(*rows[0]));
    EXPECT_EQ(clicks, 2);
    view->GetComponent<RectMask2D>()->SetEnabled(false);
    harness.Tap(harness.ScreenPointOf(*rows[0]));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScrollView, AFlickGlidesSlowsDownAndStopsOrIsStopped) {
    scroll->inertia = true;
    harness.Down(centre);
    harness.Step();
    for (int i = 1; i <= 4; ++i) {
        harness.Move(centre + Vec2{0, 40.0f * i});
        harness.Step();
    }
    harness.Up(centre + Vec2{0, 160});
    float released = ContentY();
    std::vector<float> steps;
    for (int i = 0; i < 600; ++i) {
        float before = ContentY();
        harness.Step();
        steps.push_back(ContentY() - before);
    }
    EXPECT_GT(steps.front(), 1);
    EXPECT_TRUE(std::is_sorted(steps.rbegin(), steps.rend()));  // ever slower
    EXPECT_EQ(steps.back(), 0);                                 // and at rest
    EXPECT_GT(ContentY(), released + 50);
    EXPECT_LE(ContentY(), 1200.01f);

    // A new flick stops dead on StopMovement, and at the end of the list.
    scroll->SetContentPosition({0, 600});
    scroll->SetVelocity({0, 2000});
    harness.Step();
    EXPECT_GT(ContentY(), 600);
    scroll->StopMovement();
    float stopped = ContentY();
    harness.Step(5);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
    scroll->SetVelocity({0, 1e6f});
    harness.Step();
    EXPECT_NEAR(ContentY(), 1200, 0.01f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollView, ContentThatFitsTheViewStaysPut) {
    for (size_t i = 2; i < rows.size(); ++i) rows[i]->SetActive(false);  // the list shrinks to 400
    harness.Step();
    ASSERT_FLOAT_EQ(content->transform().Size().y, 400);
    DragBy(centre, {0, 300});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
}

TEST_F(ScrollView, ElasticContentStretchesPastTheEndAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    harness.Down(centre);
    harness.Step();
    harness.Move(centre - Vec2{0, 20});
    harness.Step();
    harness.Move(centre - Vec2{0, 320});  // 400 units past the top
    harness.Step();
    float pulled = ContentY();
    EXPECT_LT(pulled, -20);   // it gives...
    EXPECT_GT(pulled, -400);  // ...with resistance
    harness.Up(centre - Vec2{0, 320});
    harness.StepSeconds(1);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollView, TheListDrawsOnlyInsideItsView) {
    constexpr Color kRow = Color::Hex(0xff8a1e);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->GetComponent<Image>()->SetColor(i % 2 ? kRow : Color::Hex(0xffb347));
        GameObject* label = GameObject::Create("Label", rows[i]);
        label->transform().StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->SetText("Level " + std::to_string(i + 1));
        text->fontSize = 72;
        text->bold = true;
    }
    view->GetComponent<Image>()->SetColor(Color::Hex(0x26324a));
    scroll->SetContentPosition({0, 300});  // row 0 sits above the view, row 1 across its top edge
    harness.Step();
    auto shot = Texture2D::LoadPng(harness.Screenshot("scroll_list"));
    ASSERT_NE(shot, nullptr);

    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
    };
    auto pixel = [&](Vec2 canvasOffset) {
        Vec2 p = centre + canvasOffset * kPixelsPerUnit;
        return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Row i spans 510 - 200 i to 700 - 200 i above the view's centre; the view ends at 400.
    EXPECT_TRUE(near(pixel({-250, 350}), kRow));                   // row 1, inside the view
    EXPECT_TRUE(near(pixel({-250, 395}), kRow));                   // row 1, just inside the top edge
    EXPECT_TRUE(near(pixel({-250, 205}), Color::Hex(0xffb347)));   // row 2
    EXPECT_FALSE(near(pixel({-250, 410}), kRow));                  // row 1, clipped above the edge
    EXPECT_FALSE(near(pixel({-250, 605}), Color::Hex(0xffb347)));  // row 0, clipped away
}

}  // namespace
