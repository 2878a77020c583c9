#include "shell/Program.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bot/BotCommand.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "shell/CommandLine.h"
#include "shell/GameScene.h"
#include "showcase/Showcase.h"

namespace ninefold {

std::string UsageText() {
    return "Usage: ninefold [options]\n"
           "       ninefold bot [bot options]   (ninefold bot --help)\n"
           "  --headless              run without a window\n"
           "  --data-dir DIR          player data folder (default: $NINEFOLD_DATA_DIR or "
           "~/.local/share/ninefold)\n"
           "  --resources DIR         resource folder (default: next to the executable)\n"
           "  --date YYYY-MM-DD       fix today's date\n"
           "  --seed N                seed of the game's random draws\n"
           "  --screenshot FILE       render headless and write a PNG of the screen\n"
           "  --frames N              frames to run before the screenshot (default: until animations "
           "settle);\n"
           "                          in a window, frames to show before it closes\n"
           "  --size WxH              screen size in pixels (default 540x960)\n"
           "  --dpi N                 screen density (default 160)\n"
           "  --showcase              show the engine showcase instead of the game\n"
           "  --help                  this text\n"
           "  --version               the program's version\n";
}

std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    ArgReader reader(args, error);
    while (reader.Next()) {
        const std::string& a = reader.Current();
        long long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--showcase") {
            o.showcase = true;
        } else if (a == "--data-dir") {
            auto v = reader.Value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--resources") {
            auto v = reader.Value("a folder");
            if (!v) return std::nullopt;
            o.resourceDir = *v;
        } else if (a == "--date") {
            auto v = reader.Value("a date YYYY-MM-DD");
            if (!v) return std::nullopt;
            o.date = engine::DateTime::Parse(*v);
            if (!o.date) {
                error = fmt::format("--date: '{}' is not a date YYYY-MM-DD", *v);
                return std::nullopt;
            }
            // Noon of the day, whatever time the text gave: no zone change can move it to another day.
            o.date->hour = 12;
            o.date->minute = o.date->second = 0;
        } else if (a == "--seed") {
            auto v = reader.Value("a number");
            if (!v) return std::nullopt;
            if (!ParseInteger(*v, 0, INT64_MAX, n)) {
                error = fmt::format("--seed: '{}' is not a number", *v);
                return std::nullopt;
            }
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--screenshot") {
            auto v = reader.Value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--frames") {
            auto v = reader.Value("a number");
            if (!v) return std::nullopt;
            if (!ParseInteger(*v, 1, 1000000, n)) {
                error = fmt::format("--frames: '{}' is not a number of frames", *v);
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--size") {
            auto v = reader.Value("a size WxH");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInteger(v->substr(0, x), 64, 8192, w) ||
                !ParseInteger(v->substr(x + 1), 64, 8192, h)) {
                error = fmt::format("--size: '{}' is not a size WxH between 64 and 8192", *v);
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--dpi") {
            auto v = reader.Value("a number");
            if (!v) return std::nullopt;
            if (!ParseInteger(*v, 50, 1000, n)) {
                error = fmt::format("--dpi: '{}' is not a density between 50 and 1000", *v);
                return std::nullopt;
            }
            o.dpi = static_cast<float>(n);
        } else {
            error = fmt::format("unknown option '{}'", a);
            return std::nullopt;
        }
    }
    return o;
}

std::filesystem::path DefaultDataDir() {
    if (const char* env = std::getenv("NINEFOLD_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ninefold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ninefold";
    return std::filesystem::current_path() / "ninefold-data";
}

namespace {
void BuildFirstScreen(const ProgramOptions& o, engine::Application& app) {
    if (o.showcase)
        BuildShowcase(app);
    else
        BuildGameScene(app);
}

struct QuitCountdown {
    engine::Application* app;
    std::shared_ptr<int> left;
    void operator()() const {
        if (--*left <= 0)
            app->Quit();
        else
            app->RunOnce(*this);
    }
};

// Asks the window loop to stop once frames frames have been stepped and presented: the
// request is made at the start of the last one, which the loop still finishes.
void QuitAfterFrames(engine::Application& app, int frames) {
    app.RunOnce(QuitCountdown{&app, std::make_shared<int>(frames)});
}

int RunScreenshot(const ProgramOptions& o, engine::AppConfig config) {
    // A folder of the run's own: screenshots never touch a player's data.
    TemporaryFolder temp("ninefold-");
    if (config.dataDir.empty()) config.dataDir = temp.path();
    // Frames are only stepped, not drawn, until the one that is saved.
    config.headless = true;
    config.offscreen = false;
    engine::Application app(config);
    BuildFirstScreen(o, app);
    constexpr float kDt = 1.0f / 60.0f;
    if (o.frames > 0) {
        for (int i = 0; i < o.frames; ++i) app.Step(kDt);
    } else {
        // Until start-up animations have settled: at least a few frames, then until no
        // finite tween runs any more (endless ones, like a pulse, never settle).
        int frame = 0;
        do {
            app.Step(kDt);
            ++frame;
        } while (frame < 600 && (frame < 10 || app.tweens().FiniteCount() > 0));
    }
    if (!app.SaveScreenshot(o.screenshot)) {
        std::fprintf(stderr, "ninefold: cannot write the screenshot %s\n", o.screenshot.c_str());
        return 1;
    }
    return 0;
}
}  // namespace

int RunProgram(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!args.empty() && args.front() == "bot") {
        auto bot = ParseBotOptions({args.begin() + 1, args.end()}, error);
        if (!bot) {
            std::fprintf(stderr, "ninefold bot: %s\n%s", error.c_str(), BotUsageText().c_str());
            return 2;
        }
        return RunBotCommand(*bot);
    }
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "ninefold: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    const ProgramOptions& o = *options;
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("ninefold %s\n", NINEFOLD_VERSION);
        return 0;
    }

    engine::AppConfig config;
    config.width = o.width;
    config.height = o.height;
    config.dpi = o.dpi;
    config.resourceDir = o.resourceDir;
    config.date = o.date;
    config.seed = o.seed;
    config.dataDir = o.dataDir;

    try {
        if (!o.screenshot.empty()) return RunScreenshot(o, config);
        if (config.dataDir.empty()) config.dataDir = DefaultDataDir();
        config.headless = o.headless;
        engine::Application app(config);
        BuildFirstScreen(o, app);
        if (o.headless) {
            int frames = o.frames > 0 ? o.frames : 600;
            for (int i = 0; i < frames && !app.quitRequested(); ++i) app.Step(1.0f / 60.0f);
            return 0;
        }
        // --frames in a window: it closes after that many frames (timing a start-up, say).
        if (o.frames > 0) QuitAfterFrames(app, o.frames);
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ninefold: %s\n", e.what());
        return 1;
    }
}

}  // namespace ninefold
