/*
 * Each boot turns the harness options into an engine configuration, builds an application from it,
 * swaps in test levels, captures its log and stores the returning-player record. Tests then feed
 * pointer and key events to the application and step frames so the game reacts to them. The data
 * folder is chosen once, in the constructor, and outlives every relaunch, which is how a stored
 * game can be resumed. Free helpers at the top serve tests that need only a configuration or a
 * canvas.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Canvas.h"
#include "engine/Languages.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "shell/Program.h"
#include "shell/SceneSetup.h"

namespace testing_support {

// Unset, non-numeric, zero and negative values all give the fallback, since atoi yields 0 for text
// without a leading number: "250" gives 250, "-3" and "abc" give fallback.
int EnvCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : fallback;
}

engine::AppConfig HeadlessConfig(int width, int height) {
    engine::AppConfig c = ninefold::GameAppConfig();
    c.headless = true;
    c.logToConsole = false;
    c.width = width;
    c.height = height;
    c.seed = 1;
    c.locales = std::vector<std::string>{};
    return c;
}

void SeedReturningPlayer(engine::Application& app) {
    ninefold::MarkReturningPlayer(app);
}

HarnessOptions MemoryOnly() {
    HarnessOptions o;
    o.persistentStore = false;
    return o;
}

HarnessOptions OffscreenSmall() {
    HarnessOptions o = MemoryOnly();
    o.width = 720;
    o.height = 1280;
    o.offscreen = true;
    return o;
}

engine::GameObject* MakeCanvas(engine::Application& app, const char* name, int sortingOrder) {
    engine::GameObject* go = app.scene().CreateObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    return go;
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        temp_ = std::make_unique<TempFolder>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options_.dataDir;
    }
    Boot();
}

// The log capture was built on the application's log, so it goes first; the application goes
// before the temporary folder its store may lie in.
GameHarness::~GameHarness() {
    log_.reset();
    app_.reset();
}

void GameHarness::Boot() {
    engine::AppConfig config = ninefold::GameAppConfig();
    config.headless = true;
    config.offscreen = options_.offscreen;
    config.renderer = options_.renderer;
    config.width = options_.width;
    config.height = options_.height;
    config.dpi = options_.dpi;
    config.safeArea = options_.safeArea;
    config.dataDir = options_.persistentStore ? dataDir_ : std::filesystem::path{};
    config.resourceDir = NINEFOLD_TEST_RESOURCES;
    config.date = engine::DateTime::Parse(options_.date);
    // Noon is set only when the date parsed; an unparsable date leaves the configuration without
    // one.
    if (config.date) config.date->hour = 12;
    config.seed = options_.seed;
    config.logToConsole = false;
    config.locales = options_.locales;
    // A known code such as "ja" becomes the language's name; a name or an empty string matches no
    // code and passes through unchanged.
    if (const engine::LanguageInfo* l = engine::LanguageByCode(options_.language))
        config.language = std::string(l->name);
    else
        config.language = options_.language;
    app_ = std::make_unique<engine::Application>(config);
    if (!options_.levelFolder.empty()) {
        std::filesystem::path folder = options_.levelFolder;
        if (folder.is_relative()) folder = std::filesystem::path(NINEFOLD_TEST_FIXTURES) / folder;
        app_->resources().ReplaceFromFolder(folder, {"Config", "JigsawLevelConfig.csv"});
    }
    log_ = std::make_unique<engine::LogCapture>(app_->log());
    if (!options_.newPlayer) SeedReturningPlayer(*app_);
}

void GameHarness::Relaunch() {
    log_.reset();
    app_.reset();
    Boot();
}

// The change runs while no application exists. Changing dataDir here has no effect, because only
// the constructor reads it. References taken earlier from app() or log() are dangling afterwards.
void GameHarness::Relaunch(const std::function<void(HarnessOptions&)>& change) {
    log_.reset();
    app_.reset();
    change(options_);
    Boot();
}

void GameHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) app_->Step(dt);
}

void GameHarness::StepSeconds(float seconds) {
    app_->StepSeconds(seconds);
}

void GameHarness::Down(engine::Vec2 p) {
    app_->events().PointerDown(p);
}
void GameHarness::Move(engine::Vec2 p) {
    app_->events().PointerMove(p);
}
void GameHarness::Up(engine::Vec2 p) {
    app_->events().PointerUp(p);
}

void GameHarness::Tap(engine::Vec2 p) {
    Down(p);
    Step();
    Up(p);
    Step();
}

// With 8 steps the first move lands an eighth of the way and the last exactly on the end point,
// ten frames in all. With 0 steps the release comes straight after the press.
void GameHarness::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    Down(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Step();
    }
    Up(to);
    Step();
}

void GameHarness::Back() {
    app_->events().PressKey(engine::Key::Back);
    Step();
}

engine::Vec2 GameHarness::ScreenPointOf(const engine::GameObject& go) const {
    engine::Rect r = go.transform().LocalRect();
    engine::Vec2 world = go.transform().TransformPoint(r.Center());
    return engine::Camera(app_->screen()).WorldToScreen(world);
}

// The expectation does not stop the test, so a missing object still returns null and callers must
// check it, as TapObject does.
engine::GameObject* GameHarness::Find(std::string_view path) const {
    engine::GameObject* go = app_->scene().Find(path);
    EXPECT_NE(go, nullptr) << "no object at " << path;
    return go;
}

void GameHarness::TapObject(std::string_view path) {
    if (engine::GameObject* go = Find(path)) Tap(ScreenPointOf(*go));
}

std::filesystem::path GameHarness::Screenshot(const std::string& name) {
    std::filesystem::path dir = NINEFOLD_SCREENSHOT_DIR;
    std::error_code ec;
    auto file = dir / (name + ".png");
    // The name may contain subfolders. A failure to create them is not reported here but shows up
    // in the expectation on saving.
    std::filesystem::create_directories(file.parent_path(), ec);
    EXPECT_TRUE(app_->SaveScreenshot(file)) << "screenshot " << file;
    return file;
}

}  // namespace testing_support
