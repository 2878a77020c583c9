// What a frame of a busy screen costs: 100 images and 10 texts under a canvas, first
// updated only (headless, as tests and bots run), then drawn offscreen at 1080x1920:
// whole every frame (as if everything moved), and unchanged (the frame is recorded and
// compared, and nothing is drawn).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Texture.h"

namespace {

std::unique_ptr<engine::Application> MakeApp(bool draw,
                                             engine::RendererKind kind = engine::RendererKind::Software) {
    engine::AppConfig config;
    config.renderer = kind;
    config.headless = true;
    config.offscreen = draw;
    config.width = 1080;
    config.height = 1920;
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.seed = 7;
    config.logToConsole = false;
    return std::make_unique<engine::Application>(config);
}

// A board-like grid of blocks on a panel with a few labels, as the game screen has.
void BuildScreen(engine::Application& app) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    std::shared_ptr<engine::Sprite> block = app.resources().GetSprite("block_blue");
    if (!block) block = engine::Sprite::Create(engine::Texture2D::Create(128, 128, engine::Color::White()));
    std::shared_ptr<engine::Sprite> panel = app.resources().GetSprite("ui_panel");

    auto* board = engine::GameObject::Create("Board", canvas);
    board->transform().SetSizeDelta({1300, 1300});
    auto* bg = board->AddComponent<engine::Image>();
    bg->sprite = panel;
    bg->type = engine::Image::Type::Sliced;
    for (int i = 0; i < 99; ++i) {
        auto* go = engine::GameObject::Create("Cell", board);
        go->transform().SetSizeDelta({130, 130});
        go->transform().SetAnchoredPosition({-585.0f + (i % 10) * 130, -585.0f + (i / 10) * 130});
        go->AddComponent<engine::Image>()->sprite = block;
    }
    const char* labels[] = {"Score",  "1280",     "Best",     "4096",  "Combo x3",
                            "Great!", "Level 12", "开始游戏", "Pause", "Tap to continue"};
    for (int i = 0; i < 10; ++i) {
        auto* go = engine::GameObject::Create("Label", canvas);
        go->transform().SetSizeDelta({600, 120});
        go->transform().SetAnchoredPosition(
            {(i % 2 ? 350.0f : -350.0f), 800.0f + (i / 2) * 120 - 1600 * (i >= 6)});
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(labels[i]);
        text->fontSize = 64;
        if (i % 3 == 0) text->shadowColor = engine::Color(0, 0, 0, 0.5f);
    }
}

void BM_FrameUpdateOnly(benchmark::State& state) {
    auto app = MakeApp(false);
    BuildScreen(*app);
    app->Step(1.0f / 60);
    for (auto _ : state) app->Step(1.0f / 60);
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);

void DrawnWhole(benchmark::State& state, engine::RendererKind kind) {
    auto app = MakeApp(true, kind);
    BuildScreen(*app);
    app->Step(1.0f / 60);  // uploads, scaled sprites and text rasters happen once, here
    for (auto _ : state) {
        app->renderer()->Invalidate();
        app->Step(1.0f / 60);
    }
}

void BM_FrameDrawnOffscreen(benchmark::State& state) {
    DrawnWhole(state, engine::RendererKind::Software);
}
BENCHMARK(BM_FrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

void BM_FrameDrawnOffscreenSdl(benchmark::State& state) {
    DrawnWhole(state, engine::RendererKind::Sdl);
}
BENCHMARK(BM_FrameDrawnOffscreenSdl)->Unit(benchmark::kMillisecond);

void BM_FrameUnchangedOffscreen(benchmark::State& state) {
    auto app = MakeApp(true);
    BuildScreen(*app);
    app->Step(1.0f / 60);
    uint64_t shown = app->framesShown();
    for (auto _ : state) app->Step(1.0f / 60);
    if (app->framesShown() != shown) state.SkipWithError("a still screen drew frames");
}
BENCHMARK(BM_FrameUnchangedOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
