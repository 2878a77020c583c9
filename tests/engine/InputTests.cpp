#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;
using testing_support::GameHarness;

namespace {

// A plain rectangle that records every pointer event it receives.
class Pad : public Graphic,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
  public:
    std::vector<std::string> events;
    int touchesInClick = -1;
    void Draw(Renderer&, const DrawItem&) const override {}
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override {
        events.push_back("click");
        touchesInClick = app().events().TouchCount();
    }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Only clicks: a drag that starts on it goes to a drag handler further up.
class ClickOnly : public Graphic, public IPointerClickHandler {
  public:
    int clicks = 0;
    void Draw(Renderer&, const DrawItem&) const override {}
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Vec2 total;
    int begins = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& e) override { total += e.delta; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

class PointerRouting : public ::testing::Test {
  protected:
    PointerRouting() : h(Options()) {
        canvas = h.app().scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
        h.Step();
    }
    static testing_support::HarnessOptions Options() {
        testing_support::HarnessOptions o;
        o.width = 1440;
        o.height = 2560;
        return o;
    }
    template <class T>
    T* Make(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas);
        go->transform().SetAnchoredPosition(at);
        go->transform().SetSizeDelta(size);
        return go->AddComponent<T>();
    }
    // Canvas units equal pixels on this screen; the centre of the screen is (720, 1280).
    static Vec2 Screen(Vec2 canvasPoint) { return {720 + canvasPoint.x, 1280 + canvasPoint.y}; }

    GameHarness h;
    GameObject* canvas;
};

using V = std::vector<std::string>;

TEST_F(PointerRouting, TapClicksAndDragPastThresholdDrags) {
    auto* pad = Make<Pad>("Pad", {0, 0}, {400, 400});
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(pad->events, (V{"down", "up", "click"}));
    EXPECT_EQ(pad->touchesInClick, 1);  // the click counts as one finger inside its handler
    EXPECT_EQ(h.app().events().TouchCount(), 0);

    pad->events.clear();
    h.Down(Screen({0, 0}));
    h.Move(Screen({9, 0}));  // under the 10 px threshold: still a press
    EXPECT_EQ(pad->events, (V{"down"}));
    EXPECT_EQ(h.app().events().TouchCount(), 1);
    h.Move(Screen({30, 0}));
    h.Move(Screen({60, 0}));
    h.Up(Screen({60, 0}));
    // The same object presses and drags: it keeps its press, and the release still clicks.
    EXPECT_EQ(pad->events, (V{"down", "begin", "drag", "drag", "up", "click", "end"}));
}

TEST_F(PointerRouting, DragFromAClickableChildScrollsTheParentAndCancelsTheClick) {
    auto* list = Make<Dragger>("List", {0, 0}, {800, 800});
    auto* item = Make<ClickOnly>("Item", {0, 0}, {200, 200}, list->gameObject());
    h.Drag(Screen({0, 0}), Screen({0, 300}), 6);
    EXPECT_EQ(item->clicks, 0);
    EXPECT_EQ(list->begins, 1);
    EXPECT_EQ(list->ends, 1);
    EXPECT_NEAR(list->total.y, 300, 1e-3);  // the deltas of the drag events add up to the whole move
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(item->clicks, 1);
}

TEST_F(PointerRouting, TopMostHitWinsAndFlagsFilter) {
    auto* below = Make<ClickOnly>("Below", {0, 0}, {400, 400});
    auto* above = Make<ClickOnly>("Above", {0, 0}, {400, 400});
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(below->clicks, 0);

    above->raycastTarget = false;
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(below->clicks, 1);

    above->raycastTarget = true;
    above->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(below->clicks, 2);

    // Releasing elsewhere is no click.
    h.Down(Screen({0, 0}));
    h.Up(Screen({1000, 0}));
    EXPECT_EQ(below->clicks, 2);
}

TEST_F(PointerRouting, SortOrderAndClippingDecideTheHit) {
    GameObject* overlay = h.app().scene().CreateObject("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    overlay->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    auto* front = Make<ClickOnly>("Front", {0, 0}, {100, 100}, overlay);
    // Created later but on a canvas drawn below the overlay.
    auto* back = Make<ClickOnly>("Back", {0, 0}, {400, 400});
    h.Step();
    h.Tap(Screen({0, 0}));
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(back->clicks, 0);

    // A child outside its RectMask2D parent cannot be hit where it is clipped.
    GameObject* mask = GameObject::Create("Mask", canvas);
    mask->transform().SetAnchoredPosition({0, 600});
    mask->transform().SetSizeDelta({200, 200});
    mask->AddComponent<RectMask2D>();
    auto* clipped = Make<ClickOnly>("Clipped", {0, 150}, {200, 200}, mask);
    h.Tap(Screen({0, 760}));  // inside the child, outside the mask
    EXPECT_EQ(clipped->clicks, 0);
    h.Tap(Screen({0, 690}));  // inside both
    EXPECT_EQ(clipped->clicks, 1);
}

TEST_F(PointerRouting, BackKeyIsSeenForOneFrame) {
    h.app().events().PressKey(Key::Back);
    EXPECT_FALSE(h.app().events().GetBackKeyDown());
    h.Step();
    EXPECT_TRUE(h.app().events().GetBackKeyDown());
    h.Step();
    EXPECT_FALSE(h.app().events().GetBackKeyDown());
}

}  // namespace
