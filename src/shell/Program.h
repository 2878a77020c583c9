#pragma once
// The `ninefold` program: command line, data folder, window or headless run.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace ninefold {

struct ProgramOptions {
    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path resourceDir;
    std::optional<engine::DateTime> date;
    uint64_t seed = 0;
    std::filesystem::path screenshot;
    int frames = -1;  // -1: until start-up animations have settled
    int width = 540, height = 960;
    float dpi = 160;
    bool help = false;
    bool version = false;
    bool showcase = false;
    std::string scene;  // empty: the game opens on its home screen
};

// Parses the command line; on a bad option writes the reason into error.
std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// --data-dir, else NINEFOLD_DATA_DIR, else the XDG data folder.
std::filesystem::path DefaultDataDir();

int RunProgram(int argc, char** argv);

}  // namespace ninefold
