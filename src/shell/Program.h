#pragma once
// The `ninefold` program: command line, data folder, window or headless run.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"

namespace ninefold {

struct ProgramOptions {
    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path resourceDir;
    std::optional<engine::DateTime> date;
    uint64_t seed = 0;  // 0: seeded from the clock
    std::filesystem::path screenshot;
    int frames = -1;  // -1: until start-up animations have settled
    int width = 540, height = 960;
    float dpi = 160;
    bool help = false;
    bool version = false;
    bool showcase = false;
    bool verbose = false;
    std::string scene;     // empty: the game opens on its home screen
    std::string language;  // a language name shown for this run only; empty: stored or system's
};

// Parses the command line; on a bad option writes the reason into error.
std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// NINEFOLD_DATA_DIR, else $XDG_DATA_HOME/ninefold, else ~/.local/share/ninefold.
std::filesystem::path DefaultDataDir();

// The engine's settings as the game has them: the window's title "Ninefold", resources also
// named by NINEFOLD_RESOURCES or installed in share/ninefold, the log in "ninefold.log". Every
// run of the game starts from it: the window, the screenshots, the bot, the tests' harness.
engine::AppConfig GameAppConfig();

int RunProgram(int argc, char** argv);

}  // namespace ninefold
