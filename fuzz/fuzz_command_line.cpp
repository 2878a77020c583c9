// Arbitrary bytes as the program's command line, one argument a line. Reading must
// never crash or throw; it either refuses with a reason or gives options within their
// bounds, and the options written back as a command line read to the same options.
// Every argument is also tried as a date, which must read back from its own text, and a
// line that starts with "bot" is also read as the options of the bot command.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Clock.h"
#include "shell/BotCommand.h"
#include "shell/Program.h"

namespace {

using fuzz_support::Require;

using ninefold::ProgramOptions;

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> args;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

bool SameDate(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

bool SameOptions(const ProgramOptions& a, const ProgramOptions& b) {
    return a.headless == b.headless && a.dataDir == b.dataDir && a.resourceDir == b.resourceDir &&
           a.date.has_value() == b.date.has_value() && (!a.date || SameDate(*a.date, *b.date)) &&
           a.seed == b.seed && a.screenshot == b.screenshot && a.frames == b.frames && a.width == b.width &&
           a.height == b.height && a.dpi == b.dpi && a.help == b.help && a.version == b.version &&
           a.showcase == b.showcase;
}

// The options as a command line; an empty path is the default, so it is left out.
std::vector<std::string> CommandLineOf(const ProgramOptions& o) {
    std::vector<std::string> args;
    auto add = [&](const char* flag, std::string value) {
        args.emplace_back(flag);
        args.push_back(std::move(value));
    };
    if (o.headless) args.emplace_back("--headless");
    if (o.help) args.emplace_back("--help");
    if (o.version) args.emplace_back("--version");
    if (o.showcase) args.emplace_back("--showcase");
    if (!o.dataDir.empty()) add("--data-dir", o.dataDir.string());
    if (!o.resourceDir.empty()) add("--resources", o.resourceDir.string());
    if (o.date) add("--date", o.date->DateString());
    if (o.seed != 0) add("--seed", std::to_string(o.seed));
    if (!o.screenshot.empty()) add("--screenshot", o.screenshot.string());
    if (o.frames != -1) add("--frames", std::to_string(o.frames));
    add("--size", std::to_string(o.width) + "x" + std::to_string(o.height));
    add("--dpi", std::to_string(static_cast<int>(o.dpi)));
    return args;
}

void CheckDate(const std::string& text) {
    std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
    if (!date) return;
    Require(date->month >= 1 && date->month <= 12 && date->day >= 1 && date->day <= 31);
    Require(date->hour >= 0 && date->hour <= 23 && date->minute >= 0 && date->minute <= 59 &&
            date->second >= 0 && date->second <= 59);
    const std::string written = text.size() == 10 ? date->DateString() : date->ToString();
    std::optional<engine::DateTime> again = engine::DateTime::Parse(written);
    Require(again && SameDate(*again, *date));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args =
        SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& arg : args) CheckDate(arg);

    // `ninefold bot …` reads the rest of the line as the bot's options.
    if (!args.empty() && args.front() == "bot") {
        std::string botError;
        auto bot = ninefold::ParseBotOptions({args.begin() + 1, args.end()}, botError);
        Require(bot.has_value() == botError.empty());
        if (bot) {
            Require(bot->games >= 1 && bot->games <= 1000000 && bot->seed >= 1);
            Require(bot->turnsPerSave == 0 || (bot->turnsPerSave >= 1 && bot->turnsPerSave <= 1000000));
        }
    }
    std::string error;
    std::optional<ProgramOptions> options = ninefold::ParseOptions(args, error);
    if (!options) {
        Require(!error.empty());
        return 0;
    }
    Require(error.empty());
    const ProgramOptions& o = *options;
    Require(o.width >= 64 && o.width <= 8192 && o.height >= 64 && o.height <= 8192);
    Require(o.dpi >= 50 && o.dpi <= 1000);
    Require(o.frames == -1 || (o.frames >= 1 && o.frames <= 1000000));
    // A date from the command line is noon of that day, so no zone change can move it.
    Require(!o.date || (o.date->hour == 12 && o.date->minute == 0 && o.date->second == 0));

    std::string secondError;
    std::optional<ProgramOptions> again = ninefold::ParseOptions(CommandLineOf(o), secondError);
    Require(again && secondError.empty() && SameOptions(o, *again));
    return 0;
}
