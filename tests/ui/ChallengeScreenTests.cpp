// The challenge screens on the screen shapes players have: headers, board and tray in
// sight, nothing on top of another, and a screenshot of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "modes/GameChallenge.h"
#include "shell/ChallengeScenes.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"

namespace ui_tests {
namespace {

using namespace ninefold;

// A rectangle in screen pixels with y growing upwards, so bottom is the smaller value.
struct ScreenRect {
    float left, bottom, right, top;
    bool Inside(const ScreenRect& outer) const {
        // Half a pixel of tolerance for rounding in the projection: a left edge at -0.3 still
        // counts as inside a screen that starts at 0.
        constexpr float kSlack = 0.5f;
        return left >= outer.left - kSlack && bottom >= outer.bottom - kSlack &&
               right <= outer.right + kSlack && top <= outer.top + kSlack;
    }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: a right
    // edge at 100 beside a left edge at 100 passes.
    bool Overlaps(const ScreenRect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Projects two opposite corners of the object's local rectangle and sorts them, so a mirrored
// object still gives left below right. Two corners describe the object exactly only while it is
// not rotated.
ScreenRect RectOf(engine::Application& app, const engine::GameObject& go) {
    const engine::Rect r = go.transform().LocalRect();
    // Built from the application's current screen, so the result follows the size set in the
    // harness options.
    const engine::Camera camera(app.screen());
    const engine::Vec2 a = camera.WorldToScreen(go.transform().TransformPoint({r.x, r.y}));
    const engine::Vec2 b =
        camera.WorldToScreen(go.transform().TransformPoint({r.x + r.width, r.y + r.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct Shape {
    int width, height;
};

TEST(ChallengeScreens, FitEveryScreenShape) {
    // The first three share the 9:16 ratio at different resolutions; the last is a wider 3:4
    // screen, where height is scarcer for the same width.
    const Shape shapes[] = {{1080, 1920}, {720, 1280}, {1440, 2560}, {1536, 2048}};
    for (const Shape& shape : shapes) {
        for (const std::string& scene : ChallengeSceneNames()) {
            const std::string name =
                scene + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height);
            SCOPED_TRACE(name);
            testing_support::HarnessOptions options = testing_support::MemoryOnly();
            options.width = shape.width;
            options.height = shape.height;
            // Each pairing of shape and scene gets its own harness, so no layout or game state
            // carries over.
            testing_support::GameHarness h(options);
            UIControl* hub = BuildGameScene(h.app());
            // The set-up reports trouble as text; an empty string means the scene stands.
            ASSERT_EQ(SetUpChallengeScene(h.app(), scene), "");
            UIGame* screen = hub->uiGame.Get();
            ASSERT_TRUE(screen->Challenge());
            EXPECT_FALSE(hub->uiTipTarget) << "the banner has gone";

            const ScreenRect whole{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
            MainMap& map = *screen->mainMap;
            const ScreenRect first = RectOf(h.app(), *map.GetBlockMap(0, 0)->gameObject());
            const ScreenRect last = RectOf(h.app(), *map.GetBlockMap(8, 8)->gameObject());
            // Cell (0, 0) is the top-left corner and (8, 8) the bottom-right, so two cells are
            // enough to span the whole board.
            const ScreenRect board{first.left, last.bottom, last.right, first.top};
            const ScreenRect header = RectOf(h.app(), *screen->textProgrss->gameObject()->parent());
            const ScreenRect pause = RectOf(h.app(), *screen->btnPause->gameObject());
            EXPECT_TRUE(board.Inside(whole));
            EXPECT_TRUE(header.Inside(whole));
            EXPECT_FALSE(header.Overlaps(board));
            EXPECT_FALSE(header.Overlaps(pause));
            // The header must agree with the live game: 3 of 40 reads as 3/40.
            EXPECT_EQ(screen->textProgrss->text(), std::to_string(screen->Challenge()->progressCount()) +
                                                       "/" +
                                                       std::to_string(screen->Challenge()->targetCount()));
            for (auto& slot : map.spawnLocations) {
                const ScreenRect tray = RectOf(h.app(), *slot);
                EXPECT_TRUE(tray.Inside(whole)) << slot->name();
                EXPECT_FALSE(tray.Overlaps(board)) << slot->name();
            }
            if (scene == "collect") {
                engine::GameObject* cherry = screen->gameObject()->Find("Header/Cherry/ImgCherry");
                ASSERT_TRUE(cherry);
                // Checked through the hierarchy, because the icon could be active itself under a
                // hidden parent.
                EXPECT_TRUE(cherry->activeInHierarchy());
                EXPECT_TRUE(RectOf(h.app(), *cherry).Inside(whole));
            }
            // The size is part of the file name, as in challenge_collect_720x1280, so the shapes
            // do not overwrite one another's pictures.
            h.Screenshot("challenge_" + scene + "_" + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
        }
    }
}

}  // namespace
}  // namespace ui_tests
