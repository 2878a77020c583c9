/*
 * Checks the arithmetic that places objects: anchors and pivots inside a parent, world placement
 * through a chain of parents, canvas scaling, the conversions between screen, canvas and world,
 * and point tests against colliders. Each test creates a headless Application before its objects,
 * sets transforms through their setters and compares the derived values with numbers worked out by
 * hand. The canvas tests also run one Step before they read the scale.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Compares each component with a tolerance, since rotation and scaling leave small rounding errors
// that an exact comparison would reject.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expectRect;      // local rect
    Vec2 expectLocalPos;  // local position in the parent
};

// Parent: 400 x 200, pivot centre.
TEST(TransformRect, AnchorsPivotsAndStretching) {
    Application app(testing_support::HeadlessConfig());
    const AnchorCase cases[] = {
        // centred fixed size
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        // top-left anchor, top-left pivot, offset right/down
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {0, -50, 100, 50}, {-190, 80}},
        // stretch horizontally with 20 less width
        {{0, .5f}, {1, .5f}, {.5f, .5f}, {-20, 30}, {0, 0}, {-190, -15, 380, 30}, {0, 0}},
        // full stretch
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        // bottom-right anchor, pivot bottom-right
        {{1, 0}, {1, 0}, {1, 0}, {60, 60}, {-5, 5}, {-60, 0, 60, 60}, {195, -95}},
    };
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetSizeDelta({400, 200});
    for (const auto& c : cases) {
        GameObject* go = GameObject::Create("C", parent);
        Transform& t = go->transform();
        // In the top-left case the anchor lies at (-200, 100) of the centred 400 x 200 parent, and
        // adding the offset (10, -20) gives the local position (-190, 80). In the horizontal
        // stretch case the width is 400 - 20 = 380, and the centred pivot puts the left edge at
        // -190.
        t.SetAnchors(c.anchorMin, c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetSizeDelta(c.sizeDelta);
        t.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(t.LocalRect(), c.expectRect);
        ExpectNear(t.LocalPosition().xy(), c.expectLocalPos);
        // Setting the local position back gives the same anchored position.
        t.SetLocalPosition(t.LocalPosition());
        ExpectNear(t.AnchoredPosition(), c.anchored);
    }
}

TEST(TransformRect, WorldPositionRotationScaleAndCorners) {
    Application app(testing_support::HeadlessConfig());
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalScale(2);
    parent->transform().SetLocalRotation(90);
    GameObject* child = GameObject::Create("C", parent);
    child->transform().SetLocalPosition({1, 0});
    child->transform().SetSizeDelta({2, 1});

    // The child's offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and then moved
    // by the parent's (10, 0).
    ExpectNear(child->transform().Position().xy(), {10, 2});
    EXPECT_NEAR(child->transform().Rotation(), 90, 1e-4);
    auto corners = child->transform().WorldCorners();
    // Local bottom-left (-1, -0.5) → scaled (-2, -1) → rotated 90° (1, -2) → + (10, 2)
    ExpectNear(corners[0], {11, 0});
    ExpectNear(child->transform().InverseTransformPoint({10, 2}), {0, 0});

    child->transform().SetPosition({0, 0});
    ExpectNear(child->transform().Position().xy(), {0, 0});
    child->transform().SetRotation(0);
    // A world rotation of 0 under a parent turned by 90 needs a local rotation of -90.
    EXPECT_NEAR(child->transform().LocalRotation(), -90, 1e-4);
}

// World placements are cached; every change above an object must reach it.
TEST(TransformRect, CachedPlacementsFollowChangesAboveThem) {
    Application app(testing_support::HeadlessConfig());
    GameObject* root = GameObject::Create("Root");
    root->transform().SetSizeDelta({200, 100});
    GameObject* mid = GameObject::Create("Mid", root);
    mid->transform().StretchToParent();
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->transform().SetAnchors({1, 1}, {1, 1});  // the top-right corner of its parent
    leaf->transform().SetSizeDelta({10, 10});

    // Reading the position between the changes matters: each read can fill the cache, so the next
    // change is tested against a stored value and not a first calculation.
    ExpectNear(leaf->transform().Position().xy(), {100, 50});
    root->transform().SetSizeDelta({400, 100});  // the stretched parent grows with it
    ExpectNear(leaf->transform().Position().xy(), {200, 50});
    EXPECT_EQ(mid->transform().LocalRect(), (Rect{-200, -50, 400, 100}));
    root->transform().SetLocalPosition({5, 5});
    root->transform().SetLocalScale(2);
    // The corner (200, 50) is doubled to (400, 100) and then moved by (5, 5). The half turn below
    // flips it to (-400, -100) before the same move, which gives (-395, -95).
    ExpectNear(leaf->transform().Position().xy(), {405, 105});
    root->transform().SetLocalRotation(180);
    ExpectNear(leaf->transform().Position().xy(), {-395, -95});

    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({1000, 0});
    // With false the leaf keeps its anchored values instead of its world position, so it jumps to
    // the new parent's corner: (50, 50) from the centre, plus 1000 in x.
    leaf->SetParent(other, false);  // anchored to the top-right corner of a 100 x 100 parent
    ExpectNear(leaf->transform().Position().xy(), {1050, 50});
    other->transform().SetLocalPosition({0, 0});
    ExpectNear(leaf->transform().Position().xy(), {50, 50});
}

// A match of 0 follows the width and 1 follows the height, measured against 1440 x 2560, where the
// scale is 1. For 1080 x 2340 that gives 1080 / 1440 = 0.75 and 2340 / 2560 = 0.9140625.
struct ScalerCase {
    int w, h;
    float match;
    float expectScale;
};

TEST(CanvasScaler, MatchBlendsWidthAndHeightLogarithmically) {
    const ScalerCase cases[] = {
        {1440, 2560, 0, 1},
        {1440, 2560, 1, 1},
        {1080, 1920, 1, 0.75f},
        {1080, 1920, 0, 0.75f},
        {1080, 2340, 1, 0.9140625f},
        {1080, 2340, 0, 0.75f},
        // halfway between log2(0.75) and log2(0.914) in log space: the geometric mean
        {1080, 2340, 0.5f, 0.8279760f},
        {1536, 2048, 1, 0.8f},
    };
    for (const auto& c : cases) {
        // The screen size is passed in with the configuration, so each case gets an application of
        // its own.
        Application app(testing_support::HeadlessConfig(c.w, c.h));
        GameObject* root = GameObject::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        app.Step(1 / 60.f);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expectScale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        // The canvas covers the screen exactly.
        Vec2 size = root->transform().Size();
        // The size is in canvas units, so multiplying by the scale must give pixels again. For
        // 1080 x 2340 matched to the height, the canvas is 2560 units high, and 2560 * 0.9140625 =
        // 2340.
        EXPECT_NEAR(size.x * canvas->ScaleFactor(), c.w, 1e-2);
        EXPECT_NEAR(size.y * canvas->ScaleFactor(), c.h, 1e-2);
    }
}

TEST(Camera, ScreenWorldAndCanvasConversionsAgree) {
    Application app(testing_support::HeadlessConfig(1440, 2560));
    GameObject* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    app.Step(1 / 60.f);

    Camera cam(app.screen());
    // The view is 10 world units high: one world unit is 256 canvas units here.
    ExpectNear(cam.ScreenToWorld({720, 1280}), {0, 0});
    // The top edge is 1280 pixels above the centre, and 1280 / 256 = 5 world units.
    ExpectNear(cam.ScreenToWorld({720, 2560}), {0, 5});
    ExpectNear(cam.WorldToScreen({1, 0}), {720 + 256, 1280});
    ExpectNear(canvas->ScreenToCanvas({720 + 256, 1280}), {256, 0}, 1e-2f);
    ExpectNear(canvas->CanvasToScreen({0, -1280}), {720, 0}, 1e-2f);

    GameObject* item = GameObject::Create("Item", root);
    item->transform().SetAnchoredPosition({256, 512});
    // Objects under the canvas report world units too: (256, 512) / 256 = (1, 2).
    ExpectNear(item->transform().Position().xy(), {1, 2});
}

TEST(Physics2D, PointTestsFilterByLayerAndEnableFlag) {
    Application app(testing_support::HeadlessConfig());
    auto make = [&](const char* name, Vec2 at, int layer) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetLocalPosition(at);
        go->transform().SetSizeDelta({1, 1});
        go->SetLayer(layer);
        auto* c = go->AddComponent<BoxCollider2D>();
        // Called after the size is set, so that the collider takes the 1 x 1 rect, which reaches
        // 0.5 from the centre. The tests below rely on this: 0.4 is inside and 0.6 is outside.
        c->FitToRect();
        return c;
    };
    auto* cell = make("Cell", {0, 0}, 9);
    auto* other = make("Other", {0, 0}, 3);
    make("Far", {5, 5}, 9);

    // The last argument is a bit mask of layers, so 1 << 9 picks layer 9 alone although both boxes
    // cover the point.
    EXPECT_EQ(app.physics().OverlapPoint({0.4f, -0.4f}, 1 << 9), cell);
    EXPECT_EQ(app.physics().OverlapPoint({0.4f, -0.4f}, 1 << 3), other);
    EXPECT_EQ(app.physics().OverlapPoint({0.6f, 0}, 1 << 9), nullptr);
    EXPECT_EQ(app.physics().OverlapPointAll({0, 0}).size(), 2u);
    cell->SetEnabled(false);
    EXPECT_EQ(app.physics().OverlapPoint({0, 0}, 1 << 9), nullptr);
    // Enabled again first, so that the inactive object alone explains the next miss.
    cell->SetEnabled(true);
    cell->gameObject()->SetActive(false);
    EXPECT_EQ(app.physics().OverlapPoint({0, 0}, 1 << 9), nullptr);
}

}  // namespace
