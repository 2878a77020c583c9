#pragma once
// The running game: owns the window (or none, headless), the scene, the clock and
// every engine service. Everything a game would call process-wide (single instances,
// the message bus's table) lives in the Application too, so a test, a soak run or a
// relaunch can build several in turn and nothing leaks from one to the next.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Coroutine.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Time.h"

struct SDL_Window;

namespace engine {

class Scene;
class PreferenceStore;
class Localization;
class Resources;
class TweenManager;
class Audio;

struct AppConfig {
    bool headless = false;   // no window; with offscreen set, frames are still drawn
    bool offscreen = false;  // draw into an offscreen surface (screenshots)
    int width = 540, height = 960;
    float dpi = 160;
    std::optional<Rect> safeArea;       // pixels; the whole screen when unset
    std::filesystem::path dataDir;      // empty: the preference store lives in memory
    std::filesystem::path resourceDir;  // empty: found next to the executable
    std::optional<DateTime> date;       // fixes the clock
    uint64_t seed = 0;                  // 0: seeded from the clock
    // Which renderer draws: Auto picks SDL's on a real GPU and our software one otherwise
    // (the NINEFOLD_RENDERER variable, "software" or "sdl", overrides Auto); offscreen
    // pictures are drawn in software unless Sdl is asked for.
    RendererKind renderer = RendererKind::Auto;
    bool logToConsole = true;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    // A language name shown for this run only, over any stored choice; empty: the stored
    // one, else the system's.
    std::string language;
    // The locales the system's language is read from, most wanted first; unset: the
    // system's own (tests fix them, so the machine's locale never leaks in).
    std::optional<std::vector<std::string>> locales;

    // What the program calls itself; the engine names no program of its own.
    std::string title;             // the window's title
    std::string resourceVariable;  // an environment variable that may name the resource folder
    std::string installName;       // an installed copy keeps its resources in <prefix>/share/<installName>
    std::string logFileName = "app.log";  // the log file in dataDir
};

class Application {
  public:
    explicit Application(AppConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application that runs now; there is at most one at a time.
    static Application& Current();
    static Application* CurrentOrNull();

    const AppConfig& config() const { return config_; }
    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    // Chance for looks only (particles): never draws from the game's own source.
    Random& effectsRandom() { return effectsRandom_; }
    Log& log() { return log_; }
    Scheduler& scheduler() { return scheduler_; }
    EventSystem& events() { return *events_; }
    Physics2D& physics() { return physics_; }
    Screen& screen() { return screen_; }
    PreferenceStore& prefs() { return *prefs_; }
    Localization& localization() { return *localization_; }
    Resources& resources() { return *resources_; }
    TweenManager& tweens() { return *tweens_; }
    Audio& audio() { return *audio_; }
    Renderer* renderer() { return renderer_.get(); }
    const std::filesystem::path& dataDir() const { return config_.dataDir; }

    // One frame of dt real seconds: events, Update, step sequences, tweens,
    // LateUpdate, end of frame, destruction, drawing.
    void Step(float dt);
    // Steps frames of 1/60 s until seconds have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // The window loop; returns when the player closes the window or Quit is called.
    int Run();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    // Sends the application to the background (paused) or back.
    void SetPaused(bool paused);
    // What a phone does when the back key leaves the game: the window is minimised, which
    // pauses the game until it is restored; without a window the game just pauses.
    void SendToBack();
    bool paused() const { return paused_; }
    // Changes the screen the game sees (a resized window, or a test's virtual screen).
    void SetScreenSize(int width, int height);

    // Frames whose picture differed from the one before and were drawn (and, in the
    // window, presented): a screen where nothing moves adds none.
    uint64_t framesShown() const { return framesShown_; }

    // Draws the current frame offscreen and writes it as PNG.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Per-application storage of any type, created on first use.
    template <class T>
    T& Storage() {
        auto key = std::type_index(typeid(T));
        auto it = storage_.find(key);
        if (it == storage_.end()) it = storage_.emplace(key, std::make_shared<T>()).first;
        return *std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    bool HasStorage() const {
        return storage_.count(std::type_index(typeid(T))) > 0;
    }

    // Called once at the very start of the next frame (used by start-up code that must
    // run after every object of the scene was created).
    void RunOnce(std::function<void()> fn) { onceQueue_.push_back(std::move(fn)); }

  private:
    void PollPlatformEvents();
    void FitCanvases();
    void Draw();
    RendererKind OffscreenKind() const;
    void Shutdown();

    AppConfig config_;
    Log log_;
    Time time_;
    Clock clock_;
    Random random_;
    Random effectsRandom_;
    Screen screen_;
    Physics2D physics_;
    Scheduler scheduler_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Audio> audio_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> storage_;
    std::vector<std::function<void()>> onceQueue_;
    DrawList drawList_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Renderer> screenshotRenderer_;
    std::unique_ptr<Scene> scene_;  // last: destroyed first, while every service still lives
    uint64_t framesShown_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool sdlVideo_ = false;
    Application* previous_ = nullptr;
};

}  // namespace engine
