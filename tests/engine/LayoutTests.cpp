/*
 * Checks where grid, vertical and horizontal layout groups put their children and what sizes they
 * give them. Each test builds a panel and its items through the Layouts fixture, sets the group's
 * fields, lets the layout run and reads the result through TopLeftIn. The grid and row tests call
 * Rebuild() to place children at once, without a frame. The list test steps the harness instead,
 * because there the group and its fitter have to notice changes by themselves.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LayoutGroup.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// A child's rectangle corner measured from its parent's top left, y downwards: the
// coordinates a layout designer reads.
Vec2 TopLeftIn(const GameObject& child) {
    // LocalRect is measured from the object's own pivot, so position plus rectangle gives the
    // edges in the parent's space. For a 500 by 500 parent with a centred pivot, a centred-pivot
    // 100 by 100 child at (-200, 200) gives x = -200 - 50 + 250 = 0 and y = 250 - (200 - 50 + 100)
    // = 0.
    Rect r = child.transform().LocalRect();
    Vec3 p = child.transform().LocalPosition();
    Rect pr = child.parent()->transform().LocalRect();
    return {p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height)};
}

class Layouts : public ::testing::Test {
  protected:
    GameObject* MakePanel(Vec2 size) {
        GameObject* panel = GameObject::Create("Panel");
        panel->transform().SetSizeDelta(size);
        return panel;
    }
    std::vector<GameObject*> AddChildren(GameObject* parent, int n, Vec2 size = {50, 50}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            GameObject* c = GameObject::Create("Item" + std::to_string(i), parent);
            c->transform().SetSizeDelta(size);
            out.push_back(c);
        }
        return out;
    }
    testing_support::GameHarness harness{testing_support::MemoryOnly()};
};

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint; the Flexible cases leave it at 0.
    int constraintCount;
    // The order is left, right, top, bottom.
    RectOffset padding;
    Vec2 spacing;
    TextAnchor alignment;
    GridLayoutGroup::Corner corner;
    int children;
    // Zero-based, so it must be smaller than children.
    int probe;      // which child to look at
    Vec2 expected;  // its top left corner
};

TEST_F(Layouts, GridPlacesChildrenByConstraintPaddingSpacingAndAlignment) {
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    // Panels are 500 by 500 and cells 100 by 100. With padding, child 4 is in the second column
    // and row: 20 + 100 + 5 = 125 and 30 + 100 + 8 = 138. Two fixed rows for five children need
    // three columns, still filled row by row, so child 4 lands at (100, 100). The centred 200 by
    // 200 block starts at 150, its second row at 250. From the upper right corner, the first child
    // takes the right end of a 320-wide block, at 220.
    const GridCase cases[] = {
        // 500 wide holds floor((500 + 10) / 110) = 4 columns.
        {"flexible wraps after four",
         C::Flexible,
         0,
         {},
         {10, 10},
         TextAnchor::UpperLeft,
         K::UpperLeft,
         6,
         4,
         {0, 110}},
        {"flexible last of first row",
         C::Flexible,
         0,
         {},
         {10, 10},
         TextAnchor::UpperLeft,
         K::UpperLeft,
         6,
         3,
         {330, 0}},
        {"fixed columns with padding",
         C::FixedColumnCount,
         3,
         {20, 0, 30, 0},
         {5, 8},
         TextAnchor::UpperLeft,
         K::UpperLeft,
         5,
         4,
         {125, 138}},
        {"fixed rows spread columns",
         C::FixedRowCount,
         2,
         {},
         {0, 0},
         TextAnchor::UpperLeft,
         K::UpperLeft,
         5,
         4,
         {100, 100}},
        {"centred block",
         C::FixedColumnCount,
         2,
         {},
         {0, 0},
         TextAnchor::MiddleCenter,
         K::UpperLeft,
         3,
         2,
         {150, 250}},
        // Two children use two of the three columns; the block sits at the lower right.
        {"lower right block",
         C::FixedColumnCount,
         3,
         {},
         {0, 0},
         TextAnchor::LowerRight,
         K::UpperLeft,
         2,
         0,
         {300, 400}},
        {"right padding moves a right-aligned block",
         C::FixedColumnCount,
         1,
         {0, 40, 0, 0},
         {0, 0},
         TextAnchor::UpperRight,
         K::UpperLeft,
         1,
         0,
         {360, 0}},
        {"upper right start corner",
         C::Flexible,
         0,
         {},
         {10, 10},
         TextAnchor::UpperLeft,
         K::UpperRight,
         3,
         0,
         {220, 0}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* panel = MakePanel({500, 500});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraintCount;
        grid->padding = c.padding;
        grid->spacing = c.spacing;
        grid->childAlignment = c.alignment;
        grid->startCorner = c.corner;
        auto children = AddChildren(panel, c.children);
        // Children and fields must be in place first, since this single call does all the placing
        // the checks below read.
        grid->Rebuild();
        Vec2 got = TopLeftIn(*children[static_cast<size_t>(c.probe)]);
        EXPECT_NEAR(got.x, c.expected.x, 0.01f);
        EXPECT_NEAR(got.y, c.expected.y, 0.01f);
        EXPECT_EQ(children[0]->transform().Size(), (Vec2{100, 100}));  // cells size their children
        // No frame runs in this loop, so the panel is removed at once instead of being left for
        // the end of a frame.
        GameObject::DestroyImmediate(panel);
    }
}

TEST_F(Layouts, VerticalListFollowsChildrenFrameByFrameAndFitsItsHeight) {
    GameObject* list = MakePanel({300, 10});
    // With the pivot on the top edge, a height set by the fitter grows the list downwards.
    list->transform().SetPivot({0.5f, 1});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 20, 5};
    column->spacing = 4;
    column->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto items = AddChildren(list, 3, {100, 40});
    items[1]->transform().SetPivot({0, 0});  // the child's own pivot must not shift its slot
    harness.Step();

    // The fitter replaces the initial height of 10 with 153: padding, three items and two gaps.
    // The width of 300 is not fitted, which centres the 100-wide items at x = 100.
    EXPECT_FLOAT_EQ(list->transform().Size().y, 20 + 3 * 40 + 2 * 4 + 5);
    EXPECT_EQ(TopLeftIn(*items[0]), (Vec2{100, 20}));
    EXPECT_EQ(TopLeftIn(*items[1]), (Vec2{100, 64}));
    EXPECT_EQ(TopLeftIn(*items[2]), (Vec2{100, 108}));

    // Inactive children leave no gap; the list shrinks and closes up by itself.
    items[1]->SetActive(false);
    harness.Step();
    EXPECT_EQ(TopLeftIn(*items[2]), (Vec2{100, 64}));
    EXPECT_FLOAT_EQ(list->transform().Size().y, 20 + 2 * 40 + 4 + 5);

    // A new child and a new order are picked up the same way.
    GameObject* added = AddChildren(list, 1, {100, 60})[0];
    // New children are appended at the end, so only this call puts the item first; the old first
    // item then starts at 20 + 60 + 4 = 84.
    added->SetAsFirstSibling();
    harness.Step();
    EXPECT_EQ(TopLeftIn(*added), (Vec2{100, 20}));
    EXPECT_EQ(TopLeftIn(*items[0]), (Vec2{100, 84}));

    // A disabled group leaves its children where they are.
    column->SetEnabled(false);
    // An enabled group would overwrite this position in the next Step.
    items[0]->transform().SetAnchoredPosition({7, -7});
    harness.Step();
    EXPECT_EQ(items[0]->transform().AnchoredPosition(), (Vec2{7, -7}));
}

TEST_F(Layouts, HorizontalRowSizesOnlyWhenAsked) {
    GameObject* row = MakePanel({400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleRight;
    auto items = AddChildren(row, 3, {50, 40});
    group->Rebuild();
    // Own sizes kept, packed against the right edge, centred across.
    EXPECT_EQ(items[0]->transform().Size(), (Vec2{50, 40}));
    EXPECT_EQ(TopLeftIn(*items[0]), (Vec2{400 - 170, 30}));
    EXPECT_EQ(TopLeftIn(*items[2]), (Vec2{350, 30}));
    // The preferred size is that of the packed content, 3 * 50 + 2 * 10 by 40, and not the panel's
    // 400 by 100.
    EXPECT_EQ(group->PreferredSize(), (Vec2{170, 40}));

    group->childControlWidth = group->childForceExpandWidth = true;
    group->childControlHeight = group->childForceExpandHeight = true;
    group->padding = {10, 10, 5, 5};
    group->Rebuild();
    // (400 - 20 padding - 20 spacing) / 3 = 120 each, the full inner height.
    EXPECT_EQ(items[1]->transform().Size(), (Vec2{120, 90}));
    EXPECT_EQ(TopLeftIn(*items[1]), (Vec2{140, 5}));

    // Expanding without control spreads the slots but keeps the sizes.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandHeight = false;
    group->padding = {};
    // The previous Rebuild wrote 120 by 90 into the items, and without control the group keeps
    // whatever size it finds, so the sizes are set back first.
    for (auto* item : items) item->transform().SetSizeDelta({50, 40});
    group->childAlignment = TextAnchor::UpperLeft;
    group->Rebuild();
    // Free length 400 - 170 = 230 spread as 76.67 more per slot.
    EXPECT_NEAR(TopLeftIn(*items[1]).x, 50 + 230.0f / 3 + 10, 0.01f);
    EXPECT_EQ(items[1]->transform().Size(), (Vec2{50, 40}));
}

}  // namespace
