#pragma once
// `ninefold bot`: plays classic games headless with BotPlayer and reports how it went.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ninefold {

struct BotCommandOptions {
    int games = 1;
    uint64_t seed = 1;
    int turnsPerSave = 0;
    std::filesystem::path dataDir;  // empty: a temporary folder, removed afterwards
    std::filesystem::path report;   // empty: no report file
    std::filesystem::path resourceDir;
    bool help = false;
};

std::string BotUsageText();
// The options after `bot`; on a bad one writes the reason into error.
std::optional<BotCommandOptions> ParseBotOptions(const std::vector<std::string>& args, std::string& error);
// Runs the bot; the exit code of the program.
int RunBotCommand(const BotCommandOptions& options);

}  // namespace ninefold
