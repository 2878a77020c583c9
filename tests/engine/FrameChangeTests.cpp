// A frame is drawn (and in the window presented) only when its picture changed: every
// kind of visible change draws, a still screen draws nothing, and a frame drawn in
// changed rectangles only is the same picture as one drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/Renderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "support/GameHarness.h"

namespace frame_change_tests {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Builds one small scene and draws it with the software renderer off screen. The tests compare two
// things: the count of frames shown before and after a step, and the picture itself against a
// whole redraw.
class FrameChangeTest : public ::testing::Test {
  protected:
    // Static because the initialiser of harness calls it while the fixture is still being
    // constructed.
    static testing_support::HarnessOptions Options() {
        testing_support::HarnessOptions o;
        o.width = 360;
        o.height = 640;
        o.offscreen = true;
        o.persistentStore = false;
        o.renderer = engine::RendererKind::Software;
        return o;
    }

    void SetUp() override {
        canvas = testing_support::MakeCanvas(harness.app());
        // The background and the panel come first and so are the first two draws of the frame. The
        // layer test expects exactly these two in the layer, so an image added before the block
        // would change its count.
        background = AddImage(canvas, {0, 0}, {1440, 2560}, Color::Hex(0x203050));
        panel = AddImage(canvas, {0, 300}, {900, 900}, Color::Hex(0x4060a0));
        auto tex = engine::Texture2D::Create(16, 16, Color::White());
        // A red diagonal on white lets a turned or shifted sprite differ in its pixels inside the
        // block too, not just at its edges.
        for (int i = 0; i < 16; ++i) tex->SetPixel(i, i, Color::Hex(0xff0000));
        tex->Apply();
        texture = tex;
        block = AddImage(panel->gameObject(), {-200, 0}, {200, 200}, Color::White());
        block->sprite = engine::Sprite::Create(tex);
        auto* label = GameObject::Create("Label", canvas);
        label->transform().SetSizeDelta({1000, 160});
        label->transform().SetAnchoredPosition({0, -500});
        text = label->AddComponent<engine::Text>();
        text->SetText("Score 10");
        text->fontSize = 90;
        auto* buttonGo = GameObject::Create("Button", canvas);
        buttonGo->transform().SetSizeDelta({500, 200});
        buttonGo->transform().SetAnchoredPosition({0, -900});
        buttonGo->AddComponent<engine::Image>()->color = Color::Hex(0x40c040);
        buttonGo->AddComponent<engine::Button>();
        button = buttonGo;
        // Gets the opening frames out of the way, so that the tests count from a picture already
        // drawn.
        harness.Step(3);
    }

    engine::Image* AddImage(GameObject* parent, Vec2 position, Vec2 size, Color color) {
        auto* go = GameObject::Create("Image", parent);
        go->transform().SetAnchoredPosition(position);
        go->transform().SetSizeDelta(size);
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    // A running total for the application's whole life, so tests compare two readings and never
    // the number alone.
    uint64_t Shown() const { return harness.app().framesShown(); }
    engine::Renderer& renderer() { return *harness.app().renderer(); }

    // The picture as it stands, against the same scene drawn whole by a fresh renderer.
    void ExpectSameAsWholeRedraw(const std::string& what) {
        // Taken without stepping, so no time passes between the two pictures. The fresh renderer
        // has no earlier frame, layer or cached sprite to build on and has to draw everything. The
        // bytes must be equal, with no tolerance, so partial drawing may not round differently
        // from whole drawing.
        auto partial = renderer().Capture();
        engine::Application& app = harness.app();
        engine::DrawList list;
        list.Build(app.scene(), app.screen());
        auto fresh = engine::Renderer::CreateOffscreen(app.screen().width, app.screen().height);
        fresh->Render(list, app.screen());
        auto whole = fresh->Capture();
        // Guards the dereferences below. A failure leaves only this function; the caller's loop
        // goes on with its next entry.
        ASSERT_TRUE(partial && whole);
        EXPECT_TRUE(partial->Bytes() == whole->Bytes())
            << what << ": the rectangles drawn differ from a whole frame";
    }

    // mutable because the const Shown() reaches the application through it.
    mutable testing_support::GameHarness harness{Options()};
    GameObject* canvas = nullptr;
    engine::Image* background = nullptr;
    engine::Image* panel = nullptr;
    engine::Image* block = nullptr;
    engine::Text* text = nullptr;
    GameObject* button = nullptr;
    std::shared_ptr<engine::Texture2D> texture;
};

TEST_F(FrameChangeTest, AStillScreenDrawsNothingAndEveryVisibleChangeDraws) {
    uint64_t before = Shown();
    harness.Step(60);
    EXPECT_EQ(Shown(), before) << "a screen where nothing moves drew frames";

    // apply makes the change, and visible says whether the next frame has to be drawn for it. The
    // entries with false guard against drawing for nothing.
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool visible;
    };
    // Pixels edited without Apply may show in a renderer that reads them afresh: that
    // case is put right before the picture is compared again.
    auto restore = [&] { texture->Apply(); };
    auto other = engine::Texture2D::Create(8, 8, Color::Hex(0x00ff00));
    // The entries run in order on one scene and build on each other: the repeated tint needs the
    // tint before it, and showing the block needs it hidden first. Take care when moving or
    // removing one.
    const Change changes[] = {
        {"move an image",
         [&] {
             block->transform().SetAnchoredPosition({-150, 40});
         },
         true},
        {"scale an image",
         [&] {
             block->transform().SetLocalScale({1.2f, 1.2f, 1});
         },
         true},
        {"turn an image", [&] { block->transform().SetLocalRotation(20); }, true},
        {"tint an image", [&] { block->color = Color::Hex(0xffe080); }, true},
        {"the same tint again", [&] { block->color = Color::Hex(0xffe080); }, false},
        {"another sprite", [&] { block->sprite = engine::Sprite::Create(other); }, true},
        {"edited pixels",
         [&] {
             // Puts back the sprite that the entry before replaced and draws it once, so that the
             // edit below changes a texture already on the screen.
             block->sprite = engine::Sprite::Create(texture);
             harness.Step();
             texture->SetPixel(3, 12, Color::Hex(0x0000ff));
             texture->Apply();
         },
         true},
        {"pixels edited but not applied", [&] { texture->SetPixel(4, 12, Color::Hex(0x00ffff)); }, false},
        {"a new text", [&] { text->SetText("Score 20"); }, true},
        {"a group fades", [&] { panel->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f; },
         true},
        {"an object hidden", [&] { block->gameObject()->SetActive(false); }, true},
        {"an object shown", [&] { block->gameObject()->SetActive(true); }, true},
        {"a screen opens",
         [&] {
             // The order of 10 puts the dialog above the first canvas. The next entry raises that
             // canvas to 20, so its background then covers the dialog.
             auto* dialog = testing_support::MakeCanvas(harness.app(), "Dialog", 10);
             AddImage(dialog, {0, 0}, {600, 400}, Color::Hex(0xa04040));
         },
         true},
        {"sort order", [&] { canvas->GetComponent<engine::Canvas>()->sortingOrder = 20; }, true},
        {"a press on a button", [&] { harness.Down(harness.ScreenPointOf(*button)); }, true},
        {"its release", [&] { harness.Up(harness.ScreenPointOf(*button)); }, true},
        {"a pointer over nothing",
         [&] {
             // A corner with no button under it, so the pointer moves without anything reacting.
             harness.Move({5, 5});
         },
         false},
        {"the output lost", [&] { renderer().Invalidate(); }, true},
        {"a resize", [&] { harness.app().SetScreenSize(400, 640); }, true},
    };
    for (const Change& c : changes) {
        harness.Step(20);  // whatever the last change started settles
        // Read after the settling frames, so that frames still owed to the entry before are not
        // credited to this one.
        uint64_t start = Shown();
        c.apply();
        harness.Step();
        // More than before, not exactly one more: it is enough that something was drawn for the
        // change.
        EXPECT_EQ(Shown() > start, c.visible) << c.name;
        if (std::string(c.name) == "pixels edited but not applied") {
            restore();
            harness.Step();
        }
        ExpectSameAsWholeRedraw(c.name);
        harness.Step(30);  // a press animates a little
        uint64_t settled = Shown();
        // After 30 frames for any animation to finish, another 20 must not add a single drawn
        // frame.
        harness.Step(20);
        EXPECT_EQ(Shown(), settled) << c.name << ": frames drawn after the change held still";
    }
}

TEST_F(FrameChangeTest, AnimationsDrawEveryFrameWhileTheyRunAndNothingOnceTheyEnd) {
    struct Animation {
        const char* name;
        std::function<void()> start;
        // Counted at 60 frames a second: 0.5 s makes 30 for the tween and the clip, and 0.3 s, the
        // shortest particle life, makes 18 for the burst.
        int frames;  // how long it runs
    };
    auto* burst = panel->gameObject()->AddComponent<engine::ParticleBurst>();
    burst->count = 6;
    burst->lifetimeMin = 0.3f;
    burst->lifetimeMax = 0.4f;
    auto* animator = block->gameObject()->AddComponent<engine::Animator>();
    engine::AnimationClip grow("Grow", 0.5f, false);
    grow.AddScale("", {{0, 1}, {0.5f, 1.5f}});
    // An empty clip, added first, so the block holds still until Grow is played.
    animator->AddState(0, "Idle", engine::AnimationClip("Idle", 1, false));
    animator->AddState(0, "Grow", grow);
    harness.Step(30);
    const Animation animations[] = {
        {"a tween",
         [&] {
             engine::Tween::To([&] { return panel->transform().AnchoredPosition().x; },
                               [&](float x) {
                                   panel->transform().SetAnchoredPosition({x, 300});
                               },
                               200.0f, 0.5f);
         },
         30},
        {"an animator", [&] { animator->Play("Grow"); }, 30},
        {"a particle burst", [&] { burst->Play(); }, 18},
    };
    for (const Animation& a : animations) {
        harness.Step(30);
        uint64_t start = Shown();
        a.start();
        // Stops two frames short of the end, so the check does not hang on which exact frame is
        // the last: 28 of 30, or 16 of 18, must each have been drawn.
        harness.Step(a.frames - 2);
        EXPECT_EQ(Shown() - start, static_cast<uint64_t>(a.frames - 2)) << a.name << " skipped frames";
        ExpectSameAsWholeRedraw(a.name);
        // Well past the end: the longest particle life of 0.4 s is 24 frames, and 16 + 40 = 56
        // have gone by.
        harness.Step(40);
        uint64_t settled = Shown();
        harness.Step(30);
        EXPECT_EQ(Shown(), settled) << a.name << " went on drawing after it ended";
    }
}

TEST_F(FrameChangeTest, OnlyTheChangedRectanglesAreRedrawnAndTheOpeningDrawsBecomeALayer) {
    harness.Step(10);
    // The block swings between x = -200 and -190 while the draws before it stay the same, which
    // gives the renderer a run of frames with an unchanged opening to make into a layer. The last
    // round, i = 5, moves it to -190, so the report below is about a real move.
    for (int i = 0; i < 6; ++i) {
        block->transform().SetAnchoredPosition({-200.0f + 10 * (i % 2), 0});
        harness.Step();
    }
    const auto& report = renderer().LastFrame();
    EXPECT_TRUE(report.changed);
    EXPECT_FALSE(report.full);
    // The block is 50 px square here: its old and new place, 2.5 px apart, with a pixel of
    // slack, merged into one rectangle.
    EXPECT_EQ(report.dirtyRects, 1u);
    // 360 pixels show a canvas of 1440, so a quarter: 200 units are 50 px and a move of 10 is 2.5
    // px. The merged area is thus 52.5 by 50 before slack and rounding to whole pixels, which is
    // why there are two bounds and no exact number.
    EXPECT_GE(report.dirtyPixels, 53 * 52);
    EXPECT_LE(report.dirtyPixels, 56 * 56);
    // The layer and cache figures belong to SoftwareRenderer, not to the Renderer interface;
    // Options() asks for that kind, so the cast has to succeed.
    auto* software = dynamic_cast<engine::SoftwareRenderer*>(&renderer());
    ASSERT_TRUE(software);
    // The background and the panel open every frame unchanged: they are composited once.
    EXPECT_EQ(software->GetStats().layerCommands, 2u);
    ExpectSameAsWholeRedraw("a block moving over the layer");

    panel->color = Color::Hex(0x6080c0);  // inside the layer: it goes, and the frame is still right
    harness.Step();
    // Zero in the very frame of the change: the old layer is given up at once and the opening
    // draws are done directly.
    EXPECT_EQ(software->GetStats().layerCommands, 0u);
    ExpectSameAsWholeRedraw("a change inside the layer");

    // A cache of scaled sprites too small for the screen evicts as it goes and draws the same.
    software->SetScaledCacheLimit(64 * 1024, 2);
    text->SetText("Score 30");
    // Makes the whole screen be drawn again, so that all visible sprites pass through the small
    // cache in one frame; the new text alone would redraw just its own rectangle.
    renderer().Invalidate();
    harness.Step();
    EXPECT_LE(software->GetStats().scaledCached, 2u);
    ExpectSameAsWholeRedraw("a cache of two scaled sprites");
}

// A window without a GPU (SDL's dummy video driver has none) draws with our compositor
// into the window's surface, and presents only frames that changed.
TEST(WindowFrames, AWindowWithoutAGpuShowsTheSoftwareFrame) {
    // Must come before the Application is built, because SDL reads these when it starts its video
    // and audio. The 1 overwrites values already set, and they stay set for the rest of the
    // process.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AppConfig config;
    config.width = 200;
    config.height = 320;
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.logToConsole = false;
    engine::Application app(config);
    // The config names no renderer, so this checks that the application chose the software one by
    // itself.
    ASSERT_TRUE(dynamic_cast<engine::SoftwareRenderer*>(app.renderer()));
    auto* canvas = testing_support::MakeCanvas(app);
    auto* go = GameObject::Create("Block", canvas);
    go->transform().SetSizeDelta({400, 400});
    go->AddComponent<engine::Image>()->color = Color(1, 0, 0, 1);

    // Reads the middle pixel of the window's surface, not of the renderer, so it shows what
    // Present() delivered. It looks for window 1, the first id SDL gives out. Rows are pitch bytes
    // apart, which can be more than 4 * w, and the pixel is taken as four bytes.
    auto centre = [&] {
        SDL_Window* window = SDL_GetWindowFromID(1);
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        if (!surface) return Color{};
        uint32_t word = 0;
        std::memcpy(&word,
                    static_cast<const uint8_t*>(surface->pixels) + surface->pitch * (surface->h / 2) +
                        4 * (surface->w / 2),
                    4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(word, surface->format, &r, &g, &b);
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
    };
    app.Step(1.0f / 60);
    ASSERT_TRUE(app.renderer()->FrameChanged());
    // Step() draws the frame but the test presents it itself; without this call the surface would
    // not yet hold the red block.
    app.renderer()->Present();
    // Compared exactly: a channel of 0 or 255 divided by 255 gives precisely 0 or 1.
    EXPECT_EQ(centre(), Color(1, 0, 0, 1));

    app.Step(1.0f / 60);
    EXPECT_FALSE(app.renderer()->FrameChanged());
    go->GetComponent<engine::Image>()->color = Color(0, 0, 1, 1);
    app.Step(1.0f / 60);
    ASSERT_TRUE(app.renderer()->FrameChanged());
    // The colour changed but the place did not, so the old and new area of the block are one
    // rectangle.
    EXPECT_EQ(app.renderer()->LastFrame().dirtyRects, 1u);
    app.renderer()->Present();
    EXPECT_EQ(centre(), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace frame_change_tests
