#include "shell/Program.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Application.h"
#include "engine/Languages.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "shell/BotCommand.h"
#include "shell/CommandLine.h"
#include "shell/DataFolderLock.h"
#include "shell/GameScene.h"
#include "shell/LevelsCommand.h"
#include "shell/SceneSetup.h"
#include "showcase/Showcase.h"

namespace ninefold {

namespace {

// Every option of the program, written once: ParseOptions reads through it and UsageText lists it.
OptionTable ProgramOptionTable(ProgramOptions& o) {
    OptionTable table;
    table.Flag("--headless", "run without a window", o.headless)
        .Path("--data-dir", "DIR",
              "player data folder (default: $NINEFOLD_DATA_DIR, else $XDG_DATA_HOME/ninefold,\n"
              "else ~/.local/share/ninefold)",
              o.dataDir)
        .Path("--resources", "DIR",
              "resource folder (default: $NINEFOLD_RESOURCES, else next to the executable)", o.resourceDir)
        .Custom("--date", "YYYY-MM-DD", "fix today's date", [&o](const std::string& v, std::string& error) {
            o.date = engine::DateTime::Parse(v);
            if (!o.date) {
                error = fmt::format("--date: '{}' is not a date YYYY-MM-DD", v);
                return false;
            }
            // Noon of the day, whatever time the text gave: no zone change can move it to
            // another day.
            o.date->hour = 12;
            o.date->minute = o.date->second = 0;
            return true;
        });
    AddSeedOption(table, "seed of the game's random draws (default: from the clock)", o.seed);
    table.Path("--screenshot", "FILE", "render headless and write a PNG of the screen", o.screenshot)
        .Integer("--frames", "N",
                 "frames to run before the screenshot (default: until animations settle);\n"
                 "in a window, frames to show before it closes",
                 1, 1000000, "a number of frames", [&o](long long n) { o.frames = static_cast<int>(n); })
        .Custom("--size", "WxH", "screen size in pixels (default 540x960)",
                [&o](const std::string& v, std::string& error) {
                    auto x = v.find('x');
                    long long w = 0, h = 0;
                    if (x == std::string::npos || !ParseInteger(v.substr(0, x), 64, 8192, w) ||
                        !ParseInteger(v.substr(x + 1), 64, 8192, h)) {
                        error = fmt::format("--size: '{}' is not a size WxH between 64 and 8192", v);
                        return false;
                    }
                    o.width = static_cast<int>(w);
                    o.height = static_cast<int>(h);
                    return true;
                })
        .Integer("--dpi", "N", "screen density (default 160)", 50, 1000, "a density between 50 and 1000",
                 [&o](long long n) { o.dpi = static_cast<float>(n); })
        .Custom("--lang", "CODE",
                "show this language for the run, without storing it:\n"
                "en, zh-Hans, zh-Hant, ja, ko, de, fr, es, pt or ru",
                [&o](const std::string& v, std::string& error) {
                    const engine::LanguageInfo* language = engine::LanguageByCode(v);
                    if (!language) {
                        error = fmt::format("--lang: '{}' is not a language code", v);
                        return false;
                    }
                    o.language = std::string(language->name);
                    return true;
                })
        .Flag("--showcase", "show the engine showcase instead of the game", o.showcase)
        .Text("--scene", "SCENE",
              "open on home, game, pause, result, rate, language, score, collect, clear, guide or daily",
              o.scene)
        .Flag("--verbose", "write every log line to the terminal too (default: warnings and errors)",
              o.verbose)
        .Flag("--help", "this text", o.help)
        .Flag("--version", "the program's version", o.version);
    return table;
}

}  // namespace

std::string UsageText() {
    ProgramOptions o;
    return "Usage: ninefold [options]\n"
           "       ninefold bot [bot options]   (ninefold bot --help)\n"
           "       ninefold levels generate|check|calibrate [options]   (ninefold levels --help)\n" +
           ProgramOptionTable(o).Help();
}

std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    if (!ProgramOptionTable(o).Parse(args, error)) return std::nullopt;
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
// Empty, or why the screen asked for by --scene was not reached.
std::string BuildFirstScreen(const ProgramOptions& o, engine::Application& app) {
    if (o.showcase) {
        BuildShowcase(app);
        return "";
    }
    // A named screen is shown as a returning player sees it; the guide itself and the
    // plain start (a new player's, on a fresh folder) are not.
    if (!o.scene.empty() && o.scene != "guide") MarkReturningPlayer(app);
    BuildGameScene(app);
    return o.scene.empty() ? "" : SetUpScene(app, o.scene);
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
    std::string error;
    auto lock = DataFolderLock::Acquire(config.dataDir, error);
    if (!lock) {
        std::fprintf(stderr, "ninefold: %s\n", error.c_str());
        return 3;
    }
    // Frames are only stepped, not drawn, until the one that is saved.
    config.headless = true;
    config.offscreen = false;
    engine::Application app(config);
    if (std::string fault = BuildFirstScreen(o, app); !fault.empty()) {
        std::fprintf(stderr, "ninefold: --scene: %s\n", fault.c_str());
        return 2;
    }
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

engine::AppConfig GameAppConfig() {
    engine::AppConfig config;
    config.title = "Ninefold";
    config.resourceVariable = "NINEFOLD_RESOURCES";
    config.installName = "ninefold";
    config.logFileName = "ninefold.log";
    return config;
}

int RunProgram(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    if (!args.empty() && args.front() == "levels") return RunLevelsCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args.front() == "bot") {
        auto bot = ParseBotOptions({args.begin() + 1, args.end()}, error);
        if (!bot) {
            std::fprintf(stderr, "ninefold bot: %s\n(ninefold bot --help lists the options)\n",
                         error.c_str());
            return 2;
        }
        return RunBotCommand(*bot);
    }
    auto options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "ninefold: %s\n(ninefold --help lists the options)\n", error.c_str());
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

    engine::AppConfig config = GameAppConfig();
    config.width = o.width;
    config.height = o.height;
    config.dpi = o.dpi;
    config.resourceDir = o.resourceDir;
    config.date = o.date;
    config.seed = o.seed;
    config.dataDir = o.dataDir;
    config.verbose = o.verbose;
    config.language = o.language;

    try {
        if (!o.screenshot.empty()) return RunScreenshot(o, config);
        if (config.dataDir.empty()) config.dataDir = DefaultDataDir();
        // Never two games on one data folder; released after the game has shut down.
        auto lock = DataFolderLock::Acquire(config.dataDir, error);
        if (!lock) {
            std::fprintf(stderr, "ninefold: %s\n", error.c_str());
            return 3;
        }
        config.headless = o.headless;
        // The one line a terminal gets at start: where the progress and the full log are.
        std::fprintf(stderr, "ninefold %s: data in %s (log: %s there)\n", NINEFOLD_VERSION,
                     config.dataDir.c_str(), config.logFileName.c_str());
        engine::Application app(config);
        if (std::string fault = BuildFirstScreen(o, app); !fault.empty()) {
            std::fprintf(stderr, "ninefold: --scene: %s\n", fault.c_str());
            return 2;
        }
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
