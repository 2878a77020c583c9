#pragma once
// Boots an Application headless with a fixed clock, a seed, a temporary data folder
// and a captured log, and plays it through pointer events at screen positions, as a
// player would.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/CommandLine.h"

namespace testing_support {

struct HarnessOptions {
    int width = 1080, height = 1920;
    float dpi = 160;
    std::string date = "2026-12-29";
    uint64_t seed = 12345;
    bool persistentStore = true;  // SQLite in the temporary folder; false: memory
    bool offscreen = false;       // draw every frame (screenshots are possible either way)
    engine::RendererKind renderer = engine::RendererKind::Auto;  // offscreen: software unless Sdl
    std::filesystem::path dataDir;         // reuse this folder instead of a fresh one (relaunch)
    std::optional<engine::Rect> safeArea;  // pixels, origin bottom left; the whole screen when unset
    // A resource folder whose Config/ and jigsaw catalogue replace the build's as a
    // whole (a level missing there is missing); sprites, sounds and terms stay the
    // build's. A name without a folder is one under tests/fixtures/.
    std::filesystem::path levelFolder;
    // A language shown for this run without storing it: a code ("ja") or a name ("日本語");
    // empty: the stored one, else the locales' own.
    std::string language;
    // The system's locales the first start reads its language from; none: English.
    std::vector<std::string> locales;
    // A player starting the game for the first time: the guide opens over home. False (a
    // returning player, who has closed the guide before) unless the test is about the
    // first start.
    bool newPlayer = false;
};

// Makes the player of app's store a returning one: stores {"greenHands":false} under
// "GuidenceInfo" unless a guidance record is there already. Call it before the scene is
// built; the harness does for every test that is not about the first start.
void SeedReturningPlayer(engine::Application& app);

// A headless application with a seeded random source and the log kept off the console:
// for tests that build their own scene without the harness.
engine::AppConfig HeadlessConfig(int width = 1080, int height = 1920);
// Harness options with the preference store in memory.
HarnessOptions MemoryOnly();
// A small offscreen screen (720x1280, half the reference) with the store in memory: for
// tests that check drawn pixels.
HarnessOptions OffscreenSmall();
// A root canvas scaled to the 1440x2560 reference screen by its height, as the game's are.
engine::GameObject* MakeCanvas(engine::Application& app, const char* name = "Canvas", int sortingOrder = 0);

// A positive count from the environment variable name (longer runs on demand), else
// fallback.
int EnvCount(const char* name, int fallback);

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder : public ninefold::TemporaryFolder {
  public:
    TempFolder() : TemporaryFolder("ninefold-test-") {}
};

class GameHarness {
  public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    engine::Application& app() { return *app_; }
    engine::LogCapture& log() { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Frames of fixed length.
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    void StepSeconds(float seconds);

    // Pointer events at screen pixels (origin bottom left, y up).
    void Down(engine::Vec2 screen);
    void Move(engine::Vec2 screen);
    void Up(engine::Vec2 screen);
    // Down and up at one point with a frame between.
    void Tap(engine::Vec2 screen);
    // Down at from, then steps moves to to, one frame each, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    void Back();

    // Screen position of the centre of an object's rectangle.
    engine::Vec2 ScreenPointOf(const engine::GameObject& go) const;
    // An object by path from a root ("Canvas/Panel/Button"); fails the test when missing.
    engine::GameObject* Find(std::string_view path) const;
    void TapObject(std::string_view path);

    // Writes a screenshot under build/screenshots/NAME.png; returns its path.
    std::filesystem::path Screenshot(const std::string& name);

    // Closes the application and starts a new one on the same data folder.
    void Relaunch();
    // The same, with options changed first (a language for the run, the system's locales).
    void Relaunch(const std::function<void(HarnessOptions&)>& change);

  private:
    void Boot();

    HarnessOptions options_;
    std::unique_ptr<TempFolder> temp_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace testing_support
