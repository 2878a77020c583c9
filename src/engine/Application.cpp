/*
 * Starts, steps and shuts down one running game. The constructor builds the services in order,
 * then the window or offscreen renderer if one is wanted, and the scene last. Run loops over
 * polling SDL events, calling Step with the real time passed and presenting a changed picture,
 * while tests can call Step or StepSeconds directly. Step moves the clocks first, then runs
 * updates, scheduled work and tweens, and draws at the end, so a picture shows the state its own
 * frame produced. The current application is a process-wide pointer that the constructor takes
 * over and the destructor hands back.
 */
#include "engine/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Font.h"
#include "engine/Languages.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;

// The /proc link is Linux's own pointer to the running program, so the answer does not depend on
// where the program was started. If it cannot be read, the working directory stands in.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Explicit choices win and are returned without checking that they exist. Otherwise, for a program
// at /opt/game/bin/app, the order is /opt/game/bin/resources, /opt/game/resources, then
// /opt/game/share/<installName>.
std::filesystem::path FindResourceDir(const AppConfig& config) {
    if (!config.resourceDir.empty()) return config.resourceDir;
    if (!config.resourceVariable.empty()) {
        // A variable that is set but empty counts as unset.
        if (const char* env = std::getenv(config.resourceVariable.c_str()); env && *env) return env;
    }
    auto dir = ExecutableDir();
    std::vector<std::filesystem::path> candidates = {dir / "resources", dir.parent_path() / "resources"};
    if (!config.installName.empty()) candidates.push_back(dir.parent_path() / "share" / config.installName);
    for (const auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate)) return candidate;
    // Nothing was found, yet a path is still returned, so callers get a definite folder name and
    // not an empty path.
    return dir / "resources";
}

// The variable is read only when the configuration says Auto. Unset or unknown text leaves Auto,
// and the comparison is case-sensitive, so "SDL" is not recognised.
RendererKind ChosenRenderer(RendererKind configured) {
    if (configured != RendererKind::Auto) return configured;
    const char* env = std::getenv("NINEFOLD_RENDERER");
    std::string_view v = env ? env : "";
    if (v == "software") return RendererKind::Software;
    if (v == "sdl") return RendererKind::Sdl;
    return RendererKind::Auto;
}
}  // namespace

Application& Application::Current() {
    if (!gCurrent) throw std::logic_error("no Application is running");
    return *gCurrent;
}

Application* Application::CurrentOrNull() {
    return gCurrent;
}

Application::Application(AppConfig config) : config_(std::move(config)) {
    // Set before any service is built, so Current() already answers while the rest of this
    // constructor runs. The old pointer is kept for the destructor.
    previous_ = gCurrent;
    gCurrent = this;
    log_.SetConsole(config_.logToConsole);
    log_.SetConsoleLevel(config_.verbose ? LogLevel::Info : LogLevel::Warning);
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        if (!log_.SetFile(config_.dataDir / config_.logFileName))
            log_.Warning("Cannot write the log file in " + config_.dataDir.string());
    }

    screen_.width = config_.width;
    screen_.height = config_.height;
    screen_.dpi = config_.dpi;
    screen_.safeArea = config_.safeArea.value_or(Rect{0, 0, float(config_.width), float(config_.height)});
    if (config_.date) clock_.Fix(*config_.date);
    // Steady-clock ticks make unseeded runs differ. A fixed seed gives both random sources the
    // same start each time.
    const uint64_t seed =
        config_.seed ? config_.seed
                     : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.Seed(seed);
    // A stream of its own, so that how many sparkles a clear makes never changes the
    // pieces a seeded game deals.
    effectsRandom_.Seed(seed ^ 0x9e3779b97f4a7c15ull);

    events_ = std::make_unique<EventSystem>(*this);
    // An empty dataDir goes to the memory store without complaint; the error below is only for a
    // folder that was given but whose store did not open.
    if (!config_.dataDir.empty()) prefs_ = PreferenceStore::OpenSqlite(config_.dataDir / "prefs.sqlite3");
    if (!prefs_) {
        if (!config_.dataDir.empty())
            log_.Error("Cannot open the preference store in " + config_.dataDir.string() +
                       "; progress will not be kept");
        prefs_ = PreferenceStore::Memory();
    }
    // The resolved folder replaces the configured one, because the terms table, the sounds and the
    // atlas below all build their paths from config_.resourceDir.
    config_.resourceDir = FindResourceDir(config_);
    resources_ = std::make_unique<Resources>(config_.resourceDir);
    localization_ = std::make_unique<Localization>();
    localization_->SetStore(prefs_.get());
    localization_->SetDefaultLanguage(
        LanguageForLocales(config_.locales ? *config_.locales : SystemLocales()));
    auto terms = config_.resourceDir / "Localization" / "terms.csv";
    if (std::filesystem::exists(terms)) localization_->Load(terms);
    // Asked after the table is loaded, since whether a language can be shown depends on what the
    // table holds. A refusal is logged and the start goes on.
    if (!config_.language.empty() && !localization_->ShowForRun(config_.language))
        log_.Error("The terms table has no language " + config_.language);
    tweens_ = std::make_unique<TweenManager>();
    audio_ = std::make_unique<Audio>(config_.headless, config_.resourceDir / "Sounds");

    if (!config_.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
        // Remembered separately from window_, so Shutdown gives back the video system exactly when
        // this object started it.
        sdlVideo_ = true;
        // SDL reads this hint when a texture is created, so it has to be set before the renderer
        // and its atlas exist.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ =
            SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config_.width, config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
        renderer_ = Renderer::CreateForWindow(window_, ChosenRenderer(config_.renderer));
        if (!renderer_) throw std::runtime_error("Cannot create a renderer for the window");
        renderer_->UseAtlas(config_.resourceDir / "Atlas");
        // On a high-DPI display a 540 by 960 window may have a 1080 by 1920 output. The game's
        // screen is counted in output pixels, so the size is taken from the renderer.
        int w = 0, h = 0;
        renderer_->OutputSize(w, h);
        SetScreenSize(w, h);
    } else if (config_.offscreen) {
        // Unlike the window case, a missing offscreen renderer does not stop the start: Step then
        // simply draws nothing.
        renderer_ = Renderer::CreateOffscreen(config_.width, config_.height, OffscreenKind());
        if (renderer_) renderer_->UseAtlas(config_.resourceDir / "Atlas");
    }
    scene_ = std::make_unique<Scene>(this);
}

// The pointer goes back only after Shutdown, so objects being torn down can still reach this
// application through Current().
Application::~Application() {
    Shutdown();
    gCurrent = previous_;
}

// Scene objects hear of the quit and are cleared while tweens, audio and the renderer still exist.
// Those services go next, and the renderers go before the window they may draw into. An empty
// scene_ marks the work as done, so a second call returns at once.
void Application::Shutdown() {
    if (!scene_) return;
    scene_->BroadcastQuit();
    scene_->Clear();
    scene_.reset();
    tweens_.reset();
    renderer_.reset();
    screenshotRenderer_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlVideo_ = false;
}

void Application::SetScreenSize(int width, int height) {
    // Compared before the size changes: a safe area that covered the whole old screen must cover
    // the whole new one. A smaller configured area keeps its pixel values through a resize.
    bool fullSafe = screen_.safeArea == Rect{0, 0, float(screen_.width), float(screen_.height)};
    // At least one pixel each way, which keeps later divisions by the screen size away from zero.
    screen_.width = std::max(1, width);
    screen_.height = std::max(1, height);
    if (fullSafe || !config_.safeArea) screen_.safeArea = {0, 0, float(screen_.width), float(screen_.height)};
    // Only an offscreen surface is resized here; a window's output size comes from the window
    // itself.
    if (renderer_ && !window_) renderer_->Resize(screen_.width, screen_.height);
}

void Application::SetPaused(bool paused) {
    // Minimising can bring both a minimised and a hidden event, and this check makes sure the
    // scene hears of one change only once.
    if (paused_ == paused) return;
    paused_ = paused;
    scene_->BroadcastPause(paused);
}

void Application::SendToBack() {
    // With a window, paused_ does not change here; it follows when PollPlatformEvents receives the
    // minimised event.
    if (window_)
        SDL_MinimizeWindow(window_);
    else
        SetPaused(true);
}

// Only canvases sitting directly on root objects are fitted.
void Application::FitCanvases() {
    for (auto& root : scene_->roots())
        if (auto* canvas = root->GetComponent<Canvas>()) canvas->FitToScreen(screen_);
}

void Application::Step(float dt) {
    if (!onceQueue_.empty()) {
        // The queue is moved out before it runs, so a function that calls RunOnce again adds to
        // the next frame and does not disturb the loop.
        auto queue = std::move(onceQueue_);
        onceQueue_.clear();
        for (auto& fn : queue) fn();
    }
    events_->BeginFrame();
    time_.frameCount++;
    // With dt 0.02 and a time scale of 0.5, unscaledDeltaTime is 0.02 and deltaTime 0.01. At scale
    // 0 game time stands still while the unscaled time and clock_ keep moving.
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    clock_.Advance(dt);
    // Handed over after the times have moved and before either Tick, so both phases of a frame see
    // the same time.
    scheduler_.SetClock(time_.frameCount, time_.time, time_.unscaledTime);

    FitCanvases();
    scene_->RunUpdate();
    scheduler_.Tick(Scheduler::Phase::Step);
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    scene_->RunLateUpdate();
    scheduler_.Tick(Scheduler::Phase::EndOfFrame);
    // Delayed destruction counts game time, so a time scale of 0 holds it back too.
    scene_->AdvanceDelayedDestroys(time_.deltaTime);
    scene_->FlushDestroyed();
    audio_->Update();
    if (renderer_) Draw();
}

void Application::StepSeconds(float seconds, float dt) {
    // Rounds up to whole frames: 0.51 s at 1/60 s is 30.6, so 31 frames. The small subtraction
    // stops a quotient a hair above 30 from becoming 31. Zero seconds still makes one step; dt
    // must be above zero.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4f)));
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Application::Draw() {
    // Fitted a second time because updates may have added canvases or changed the screen since the
    // start of the step.
    FitCanvases();
    drawList_.Build(*scene_, screen_);
    renderer_->Render(drawList_, screen_);
    if (renderer_->FrameChanged()) ++framesShown_;
}

// Auto ends up as software here, so offscreen drawing uses SDL only when the configuration or,
// under Auto, the variable names it.
RendererKind Application::OffscreenKind() const {
    return ChosenRenderer(config_.renderer) == RendererKind::Sdl ? RendererKind::Sdl : RendererKind::Software;
}

// Draws the scene as it stands without stepping it, through the frame renderer if there is one.
// Nothing is added to framesShown_.
bool Application::SaveScreenshot(const std::filesystem::path& file) {
    Renderer* target = renderer_.get();
    if (!target) {
        // Headless runs draw nothing per frame; a screenshot gets a renderer of its own
        // (kept for the next one) so later frames stay as cheap as before.
        if (!screenshotRenderer_)
            screenshotRenderer_ = Renderer::CreateOffscreen(screen_.width, screen_.height, OffscreenKind());
        target = screenshotRenderer_.get();
        if (!target) return false;
        // The faces the texts were measured with draw them too: opened once.
        target->ShareFonts(&Storage<Font>());
        // The kept renderer may date from an earlier screenshot taken at another screen size.
        target->Resize(screen_.width, screen_.height);
    }
    FitCanvases();
    drawList_.Build(*scene_, screen_);
    target->Render(drawList_, screen_);
    return target->SavePng(file);
}

// Needs an open window, which Run checks before calling. It empties SDL's queue completely,
// turning each event it knows into a pause, a size change or input for the event system.
void Application::PollPlatformEvents() {
    SDL_Event ev;
    int outW = screen_.width, outH = screen_.height;
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    float sx = static_cast<float>(outW) / std::max(1, winW),
          sy = static_cast<float>(outH) / std::max(1, winH);
    // SDL counts window units from the top left, the game counts output pixels from the bottom
    // left. With a 540 by 960 window and a 1080 by 1920 output, a click at (100, 200) becomes
    // (200, 1520).
    auto toScreen = [&](int x, int y) { return Vec2{x * sx, outH - y * sy}; };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        renderer_->OutputSize(w, h);
                        SetScreenSize(w, h);
                        // The same scene needs drawing again at the new size, even if nothing in
                        // it moved.
                        renderer_->Invalidate();
                        break;
                    }
                    case SDL_WINDOWEVENT_EXPOSED:
                        renderer_->Invalidate();  // the window system lost what was shown
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    events_->PointerDown(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    events_->PointerUp(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                events_->PointerMove(toScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_KEYDOWN:
                // SDL repeats this event while a key is held, and repeats are passed on too, so a
                // held arrow or backspace keeps acting.
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    // The back key of a phone and Escape on a keyboard mean the same to the game.
                    case SDLK_AC_BACK:
                        events_->PressKey(Key::Back);
                        break;
                    case SDLK_RETURN:
                        events_->PressKey(Key::Enter);
                        break;
                    case SDLK_BACKSPACE:
                        events_->PressKey(Key::Backspace);
                        break;
                    case SDLK_LEFT:
                        events_->PressKey(Key::Left);
                        break;
                    case SDLK_RIGHT:
                        events_->PressKey(Key::Right);
                        break;
                    case SDLK_UP:
                        events_->PressKey(Key::Up);
                        break;
                    case SDLK_DOWN:
                        events_->PressKey(Key::Down);
                        break;
                    case SDLK_TAB:
                        events_->PressKey(Key::Tab);
                        break;
                    case SDLK_DELETE:
                        events_->PressKey(Key::Delete);
                        break;
                    case SDLK_HOME:
                        events_->PressKey(Key::Home);
                        break;
                    case SDLK_END:
                        events_->PressKey(Key::End);
                        break;
                    case SDLK_F1:
                        events_->PressKey(Key::F1);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_TEXTINPUT:
                // Typed characters come as UTF-8 apart from key presses, so keyboard layouts and
                // composed letters are already worked out.
                events_->TypeText(ev.text.text);
                break;
            default:
                break;
        }
    }
}

int Application::Run() {
    // Steps at the target rate; a frame is presented only when its picture changed, and
    // between steps the loop sleeps until the next one is due or an event arrives.
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quitRequested_) {
        if (window_) PollPlatformEvents();
        // A close request ends the loop before another frame is stepped.
        if (quitRequested_) break;
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        // Moved on even while paused. Polling continues every 50 ms or so, so the restoring event
        // is still seen and the first step afterwards does not include the time spent in the
        // background.
        last = now;
        dt = std::min(dt, 0.1f);  // a stall (debugger, window drag) is not a leap in game time
        if (paused_) {
            SDL_Delay(50);
            continue;
        }
        Step(dt);
        if (renderer_ && renderer_->FrameChanged()) renderer_->Present();
        // A target of zero or less means 60 frames per second.
        const int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
        // Due time counts from the start of this round, so work shortens the sleep: at 50 frames
        // per second, a step of 5 ms leaves about 15 ms. A round that overran does not sleep.
        auto next =
            last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - clock::now()).count();
        // Events that arrive meanwhile wait in SDL's queue for the next step.
        if (left >= 1) SDL_Delay(static_cast<Uint32>(left));
    }
    // The player sees the window go at once; the shutdown that follows (the game stored,
    // the store closed, the sound device let go) happens out of sight.
    if (window_) SDL_HideWindow(window_);
    return 0;
}

}  // namespace engine
