// The game's real screens as the renderers draw them: a home screen left alone stops
// drawing once its opening has played, and our software compositor draws every screen
// as SDL's renderer does (rectangle copies, and triangles from the atlas pages as an
// accelerated renderer draws them), up to filtering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/Texture.h"
#include "engine/TweenManager.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/ClassicPlay.h"
#include "support/GameHarness.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace screen_frame_tests {
namespace {

using namespace ninefold;

constexpr const char* kHomePlay = "Canvas/UIHome/Column/Content/BtnPlay";

testing_support::HarnessOptions Offscreen(int width, int height) {
    testing_support::HarnessOptions o;
    o.width = width;
    o.height = height;
    o.offscreen = true;
    o.renderer = engine::RendererKind::Software;
    return o;
}

// Steps until no finite tween runs (at most ten seconds), then a second more.
void Settle(testing_support::GameHarness& h) {
    for (int i = 0; i < 600 && h.app().tweens().FiniteCount() > 0; ++i) h.Step();
    h.Step(60);
}

TEST(IdleScreens, HomeAndGameScreenDrawNothingOnceTheirOpeningHasPlayed) {
    testing_support::GameHarness h(Offscreen(540, 960));
    UIControl* hub = BuildGameScene(h.app());
    h.Step(10);
    EXPECT_GT(h.app().framesShown(), 0u);
    Settle(h);
    uint64_t settled = h.app().framesShown();
    h.Step(300);  // five seconds of a screen nobody touches
    EXPECT_EQ(h.app().framesShown(), settled);

    h.Down(h.ScreenPointOf(*h.Find(kHomePlay)));
    h.Step();
    EXPECT_EQ(h.app().framesShown(), settled + 1) << "a press on Play shows nothing";

    // The game screen, once its tray has arrived, is as still.
    h.Up(h.ScreenPointOf(*h.Find(kHomePlay)));
    Settle(h);
    ASSERT_TRUE(hub->uiGame && hub->uiGame->Classic() && !hub->uiGame->Classic()->Containers().empty());
    settled = h.app().framesShown();
    h.Step(300);
    EXPECT_EQ(h.app().framesShown(), settled) << "the game screen drew while nobody touched it";
}

struct Difference {
    double mean = 0;      // of the largest channel difference, 0..255
    double farShare = 0;  // pixels more than kFar apart
    static constexpr int kFar = 48;
};

Difference Compare(const engine::Texture2D& a, const engine::Texture2D& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) return {255, 1};
    const auto& pa = a.Bytes();
    const auto& pb = b.Bytes();
    size_t far = 0, n = pa.size() / 4;
    double sum = 0;
    for (size_t i = 0; i < pa.size(); i += 4) {
        int m = 0;
        for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(int(pa[i + c]) - int(pb[i + c])));
        sum += m;
        far += m > Difference::kFar;
    }
    d.mean = sum / n;
    d.farShare = static_cast<double>(far) / n;
    return d;
}

// The current scene drawn by SDL's renderer offscreen, as copies or as batched triangles
// from the atlas pages.
std::shared_ptr<engine::Texture2D> DrawWithSdl(engine::Application& app, bool triangles, bool manyDraws) {
    auto renderer =
        engine::Renderer::CreateOffscreen(app.screen().width, app.screen().height, engine::RendererKind::Sdl);
    auto* sdl = dynamic_cast<engine::SdlRenderer*>(renderer.get());
    EXPECT_TRUE(sdl);
    if (!sdl) return nullptr;
    sdl->SetQuadsAsGeometry(triangles);
    if (triangles) sdl->UseAtlas(app.resources().root() / "Atlas");
    engine::DrawList list;
    list.Build(app.scene(), app.screen());
    renderer->Render(list, app.screen());
    if (triangles) {
        auto stats = sdl->GetStats();
        EXPECT_GT(stats.atlasHits, 0u) << "no sprite was drawn from the atlas";
        // One call per run of draws from one page or one text: the game screen's 130
        // draws go out in about 20.
        if (manyDraws) {
            EXPECT_LT(stats.geometryCalls * 4, renderer->LastFrame().commands);
        }
    }
    return renderer->Capture();
}

TEST(ScreenPaths, EveryScreenLooksTheSameInSoftwareAndThroughSdl) {
    testing_support::GameHarness h(Offscreen(540, 960));
    UIControl* hub = BuildGameScene(h.app());
    struct Screen {
        std::string name;
        std::function<void()> reach;
    };
    std::vector<Screen> screens = {
        {"home", [] {}},
        {"game", [&] { h.TapObject(kHomePlay); }},
        {"drag",
         [&] {
             auto move = testing_support::ChooseClassicMove(*hub->uiGame->Classic(), *hub->uiGame->mainMap);
             ASSERT_TRUE(move.piece);
             engine::Vec2 from = engine::Camera(h.app().screen())
                                     .WorldToScreen(move.piece->triggerArea->transform().Position().xy());
             h.Down(from);
             h.Step();
             move.piece->UpdateYOffset();  // lifted, the piece is scaled: the target is measured now
             engine::Vec2 to = testing_support::FingerForMove(h.app(), *hub->uiGame->mainMap, move);
             for (int i = 1; i <= 10; ++i) {
                 h.Move(engine::Vec2::Lerp(from, to, i / 10.0f));
                 h.Step();
             }
         }},
    };
    for (const Screen& s : screens) {
        s.reach();
        Settle(h);
        auto software = h.app().renderer()->Capture();
        ASSERT_TRUE(software);
        h.Screenshot("paths_" + s.name + "_software");
        for (bool triangles : {false, true}) {
            auto sdl = DrawWithSdl(h.app(), triangles, s.name != "home");
            ASSERT_TRUE(sdl);
            if (triangles)
                sdl->SavePng(std::filesystem::path(NINEFOLD_SCREENSHOT_DIR) /
                             ("paths_" + s.name + "_sdl.png"));
            Difference d = Compare(*software, *sdl);
            std::string what = s.name + (triangles ? " (SDL triangles, atlas)" : " (SDL copies)");
            // SDL's own software triangles sample without filtering, which a GPU does
            // not: that path is held to a looser tolerance.
            EXPECT_LT(d.mean, triangles ? 5.0 : 3.0) << what;
            EXPECT_LT(d.farShare, triangles ? 0.03 : 0.005) << what;
        }
    }
}

}  // namespace
}  // namespace screen_frame_tests
