// What one drag event costs: the pointer moves while a piece is held, over a screen of
// 200 images that all take pointer hits.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"

namespace {

// Follows the pointer, as a held piece does.
class Follower : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
  public:
    // Counts the drag events delivered; the benchmark reads it once the loop is over.
    int drags = 0;
    // Nothing is recorded at the start of a drag, because OnDrag places the piece from the
    // pointer's position alone, with no grab offset.
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override {
        ++drags;
        transform().SetPosition(e.WorldPosition());
    }
};

void BM_DragEvent(benchmark::State& state) {
    engine::AppConfig config;
    config.headless = true;
    config.width = 1080;
    config.height = 1920;
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.logToConsole = false;
    engine::Application app(config);

    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    for (int i = 0; i < 200; ++i) {
        auto* go = engine::GameObject::Create("Cell", canvas);
        go->transform().SetSizeDelta({100, 100});
        // Fourteen columns 100 apart and rows 130 apart: cell 0 is at (-650, -1000), and cell 199
        // (column 3, row 14) at (-350, 820).
        go->transform().SetAnchoredPosition({-650.0f + (i % 14) * 100, -1000.0f + (i / 14) * 130});
        go->AddComponent<engine::Image>();
    }
    // Created after the cells under the same canvas, so it lies over them and takes the press at
    // the centre.
    auto* piece = engine::GameObject::Create("Piece", canvas);
    piece->transform().SetSizeDelta({300, 300});
    piece->AddComponent<engine::Image>();
    auto* follower = piece->AddComponent<Follower>();
    app.Step(1.0f / 60);

    engine::EventSystem& events = app.events();
    engine::Vec2 centre{540, 960};
    events.PointerDown(centre);
    // Sent before the loop so that the start of the drag is not timed.
    events.PointerMove(centre + engine::Vec2{40, 40});  // past the drag threshold
    float t = 0;
    // No frame is stepped in the loop, so the time is that of the event handling alone.
    for (auto _ : state) {
        t += 1;
        // The x offset stays between 40 and 239: t = 1 gives 41, t = 199 gives 239 and t = 200
        // wraps to 40.
        events.PointerMove(centre + engine::Vec2{40 + static_cast<float>(static_cast<int>(t) % 200), 40});
    }
    events.PointerUp(centre);
    benchmark::DoNotOptimize(follower->drags);
}
BENCHMARK(BM_DragEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
