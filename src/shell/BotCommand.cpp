/*
 * Runs a whole bot session, from parsed options to exit code. One option table serves both the
 * parsing and the usage text. The run first settles its data folder and locks it, then builds a
 * headless application with its scene, and then the bot, whose callbacks print progress, saves and
 * results while PlayGames works through the games. Results go to stdout, the live progress line
 * and failures to stderr. The exit code is 0 on success, 1 for a failure, 3 for a folder that
 * cannot be locked and 130 after an interrupt.
 */
#include "shell/BotCommand.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "bot/BotPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "shell/CommandLine.h"
#include "shell/DataFolderLock.h"
#include "shell/GameScene.h"
#include "shell/Program.h"

namespace ninefold {

namespace {

// The folder of the run: the one given, else a temporary one that is removed when the
// run ends, so a bot run never touches a player's data unless it is told to.
struct RunFolder {
    std::optional<TemporaryFolder> temporary;
    std::filesystem::path path;
    explicit RunFolder(const std::filesystem::path& given) {
        if (!given.empty()) {
            path = given;
            return;
        }
        temporary.emplace("ninefold-bot-");
        // RunBotCommand takes an empty path here as a failure to make the folder.
        path = temporary->path();
    }
    bool owned() const { return temporary.has_value(); }
};

// Ctrl-C ends the run after the move in hand, with its summary and report.
volatile std::sig_atomic_t interrupted = 0;
// A signal handler may do little more than set such a flag; PlayGames learns of it through the
// predicate it is given.
extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

// 0.5 s over 250 turns gives 500 / 250 = 2 ms; no turns gives 0 instead of a division by zero.
double PerTurnMs(double seconds, long long turns) {
    return turns > 0 ? seconds * 1000.0 / static_cast<double>(turns) : 0.0;
}

// finished is false in the reports renewed after each game and takes the result of PlayGames in
// the last one, so false marks a run that is still under way, was cut off or failed.
nlohmann::ordered_json Report(const BotCommandOptions& o, const BotStats& s, double wallSeconds, int errors,
                              bool finished) {
    nlohmann::ordered_json j;
    j["finished"] = finished;
    j["seed"] = o.seed;
    j["gamesAsked"] = o.games;
    j["games"] = s.games;
    j["turns"] = s.turns;
    j["meanScore"] = s.MeanScore();
    j["bestScore"] = s.BestScore();
    j["scores"] = s.scores;
    j["seconds"] = wallSeconds;
    j["turnsPerSecond"] = wallSeconds > 0 ? static_cast<double>(s.turns) / wallSeconds : 0.0;
    j["msPerTurn"] = {{"think", PerTurnMs(s.thinkSeconds, s.turns)},
                      {"logic", PerTurnMs(s.logicSeconds, s.turns)},
                      {"frames", PerTurnMs(s.frameSeconds, s.turns)}};
    j["revives"] = s.revives;
    j["turnedDrops"] = s.turnedDrops;
    j["boxMoves"] = s.boxMoves;
    j["saves"] = s.saves;
    j["misses"] = s.misses;
    j["disagreements"] = s.disagreements;
    j["errorsLogged"] = errors;
    return j;
}

// Written to a neighbour and renamed over the report, so a run stopped at any moment
// leaves the last whole report.
bool WriteReport(const std::filesystem::path& file, const nlohmann::ordered_json& report) {
    // Adding to the name keeps the neighbour in the same folder, so the rename needs no copy
    // between file systems: run.json is first written as run.json.part.
    std::filesystem::path temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) return false;
        out << report.dump(2) << '\n';
        // Flushed here so that a full disk shows up before the old report is replaced.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace

namespace {

// Every option of `ninefold bot`, written once for its reading and its usage text.
OptionTable BotOptionTable(BotCommandOptions& o) {
    // The lambdas keep a reference to o, so o must outlive the table.
    OptionTable table;
    table.Integer("--games", "N", "games to finish (default 1)", 1, 1000000,
                  "a number of games from 1 to 1000000",
                  [&o](long long n) { o.games = static_cast<int>(n); });
    AddSeedOption(table, "seed of the game's draws (default 1): the same seed plays the same games", o.seed);
    table
        .Integer("--turns-per-save", "K", "send the game to the background every K moves (default never)", 1,
                 1000000, "a number of moves from 1 to 1000000",
                 [&o](long long n) { o.turnsPerSave = static_cast<int>(n); })
        .Path("--data-dir", "DIR",
              "player data folder (default: a temporary one, removed afterwards);\n"
              "a game stored there is continued",
              o.dataDir)
        .Path("--report", "FILE", "write a JSON report, renewed after every game", o.report)
        .Path("--resources", "DIR", "resource folder (default: next to the executable)", o.resourceDir)
        .Flag("--help", "this text", o.help);
    return table;
}

}  // namespace

std::string BotUsageText() {
    BotCommandOptions o;
    return "Usage: ninefold bot [options]\n"
           "Plays classic games headless, by touch, and reports the scores and the speed.\n" +
           BotOptionTable(o).Help();
}

std::optional<BotCommandOptions> ParseBotOptions(const std::vector<std::string>& args, std::string& error) {
    BotCommandOptions o;
    // On failure the partly filled options are dropped, so the caller gets a complete set or none.
    if (!BotOptionTable(o).Parse(args, error)) return std::nullopt;
    return o;
}

int RunBotCommand(const BotCommandOptions& o) {
    // Answered before any folder is made or locked.
    if (o.help) {
        std::fputs(BotUsageText().c_str(), stdout);
        return 0;
    }
    RunFolder folder(o.dataDir);
    if (folder.path.empty()) {
        std::fprintf(stderr, "ninefold bot: cannot make a temporary data folder\n");
        return 1;
    }

    std::string lockError;
    // Held until the function returns. Declared after folder and before app, it is destroyed once
    // the application is gone but before a temporary folder is removed, so the data stays locked
    // for as long as the application exists.
    auto lock = DataFolderLock::Acquire(folder.path, lockError);
    if (!lock) {
        std::fprintf(stderr, "ninefold bot: %s\n", lockError.c_str());
        return 3;
    }

    engine::AppConfig config = GameAppConfig();
    config.headless = true;
    config.width = 1080;
    config.height = 1920;
    config.seed = o.seed;
    config.dataDir = folder.path;
    config.resourceDir = o.resourceDir;
    engine::Application app(config);
    // Warnings and errors reach the console; every error is counted for the summary.
    int errors = 0;
    app.log().AddSink([&errors](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors;
    });
    // Comes after the sink is added, so errors logged while the scene is built count too, and
    // before the bot is created on the application.
    BuildGameScene(app);

    BotPlayer::Options playerOptions;
    playerOptions.turnsPerSave = o.turnsPerSave;
    BotPlayer bot(app, playerOptions);

    // The progress line redraws itself with a carriage return, so it is shown only when stderr is
    // a terminal; redirected output gets none.
    const bool tty = isatty(fileno(stderr)) != 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Further below zero than the 0.2 s gap between redraws, so the first turn is shown at once:
    // 0.05 - (-1) = 1.05.
    double lastProgress = -1;
    std::printf("bot: %d game%s, seed %llu, data in %s\n", o.games, o.games == 1 ? "" : "s",
                static_cast<unsigned long long>(o.seed),
                folder.owned() ? "a temporary folder" : folder.path.c_str());
    std::fflush(stdout);
    // stats().games counts finished games, so the one being started is games + 1.
    bot.onGameStart = [&](const BotPlayer& player) {
        if (player.ResumedGame())
            std::printf("game %d: continued at score %d\n", player.stats().games + 1, player.StartScore());
        else
            std::printf("game %d: new\n", player.stats().games + 1);
        std::fflush(stdout);
    };
    bot.onTurn = [&](const BotPlayer& player) {
        if (!tty) return;
        const double now = elapsed();
        if (now - lastProgress < 0.2) return;
        lastProgress = now;
        const BotStats& s = player.stats();
        std::fprintf(stderr, "\rgame %d/%d  turn %d  score %d  best %d  %.0f turns/s   ", s.games + 1,
                     o.games, player.TurnsThisGame(), player.CurrentScore(),
                     std::max(s.BestScore(), player.CurrentScore()),
                     now > 0 ? static_cast<double>(s.turns) / now : 0.0);
    };
    bot.onSave = [&](const BotPlayer& player, int stored) {
        std::printf("saved: game %d, turn %d, score %d\n", player.stats().games + 1, player.TurnsThisGame(),
                    stored);
        std::fflush(stdout);
    };
    bot.onGameEnd = [&](const BotPlayer& player, int score, int turns) {
        // Clears the progress line so that the result does not share a terminal row with it.
        if (tty) std::fputs("\r\033[K", stderr);
        const BotStats& s = player.stats();
        std::printf("game %d/%d: %d points in %d turns (mean %.0f, best %d)\n", s.games, o.games, score,
                    turns, s.MeanScore(), s.BestScore());
        std::fflush(stdout);
        // A report that fails here costs a message and the run goes on; a failure of the last
        // report ends in exit code 1.
        if (!o.report.empty() && !WriteReport(o.report, Report(o, s, elapsed(), errors, false)))
            std::fprintf(stderr, "ninefold bot: cannot write the report %s\n", o.report.c_str());
    };

    // Reset before the handler goes in, so an interrupt that arrives right after is not wiped out.
    interrupted = 0;
    auto previous = std::signal(SIGINT, OnInterrupt);
    const bool ok = bot.PlayGames(o.games, [] { return interrupted != 0; });
    // Puts the earlier handler back, so Ctrl-C during the summary acts as it did before the run.
    std::signal(SIGINT, previous);
    if (interrupted)
        std::printf("bot: stopped by the user in game %d, at score %d after %d turns\n",
                    bot.stats().games + 1, bot.CurrentScore(), bot.TurnsThisGame());
    const double seconds = elapsed();
    if (tty) std::fputs("\r\033[K", stderr);
    const BotStats& s = bot.stats();
    std::printf("\nbot summary\n");
    std::printf("  games      %d\n", s.games);
    std::printf("  turns      %lld\n", s.turns);
    std::printf("  score      mean %.1f, best %d\n", s.MeanScore(), s.BestScore());
    std::printf("  speed      %.0f turns/s (%.1f s)\n",
                seconds > 0 ? static_cast<double>(s.turns) / seconds : 0.0, seconds);
    std::printf("  per turn   think %.3f ms, logic %.3f ms, frames %.3f ms\n",
                PerTurnMs(s.thinkSeconds, s.turns), PerTurnMs(s.logicSeconds, s.turns),
                PerTurnMs(s.frameSeconds, s.turns));
    std::printf("  moves      %d into the box, %d turned drops, %d revives, %d saves, %d missed\n",
                s.boxMoves, s.turnedDrops, s.revives, s.saves, s.misses);
    std::printf("  errors     %d logged, %d boards unlike the bot's prediction\n", errors, s.disagreements);
    std::fflush(stdout);
    if (!o.report.empty() && !WriteReport(o.report, Report(o, s, seconds, errors, ok))) {
        std::fprintf(stderr, "ninefold bot: cannot write the report %s\n", o.report.c_str());
        return 1;
    }
    if (s.disagreements > 0)
        std::fprintf(stderr, "ninefold bot: the first board unlike the prediction:\n%s",
                     bot.firstDisagreement().c_str());
    if (!ok) {
        std::fprintf(stderr, "ninefold bot: %s\n", bot.lastError().c_str());
        return 1;
    }
    // 130 is 128 + 2, the shell's usual code for a program ended by SIGINT; a failed run has
    // already returned 1, interrupted or not.
    return interrupted ? 130 : 0;
}

}  // namespace ninefold
