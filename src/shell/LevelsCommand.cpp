/*
 * Runs the `levels` commands: making challenge levels into files with a report, checking files
 * against a report, and working out the ends of the difficulty range. RunLevelsCommand reads the
 * options and the settings, then hands both to one of the three. Score levels come from
 * ScoreAttempts working on a GeneratorBoard, the other modes from ChallengeAttempt, which needs no
 * board. When generating and checking, collect and clear levels are shared among threads, while
 * score levels stay on one thread in each process. Report lines are keyed by mode and index, so
 * the report's order does not depend on which worker finished first.
 */
#include "shell/LevelsCommand.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "board/BoardTemplates.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "shell/CommandLine.h"
#include "shell/Program.h"
#include "tools/LevelFactory.h"

#ifndef NINEFOLD_SOURCE_TREE
// Without a path from the build, the default folders are looked for under the working directory.
#define NINEFOLD_SOURCE_TREE "."
#endif

extern char** environ;

namespace ninefold {

namespace {

// Ctrl-C ends the run after the levels in hand, with the summary.
volatile std::sig_atomic_t levelsInterrupted = 0;
// Sets a flag and nothing else, because little more is allowed in a signal handler; the loops look
// at the flag between levels.
extern "C" void OnLevelsInterrupt(int) {
    levelsInterrupted = 1;
}

struct LevelsOptions {
    std::string command;
    std::string mode = "all";
    // Only generate reads from and to; check goes over level 1 to the settings' last whatever they
    // say.
    int from = 1;
    int to = 0;  // 0: the settings' last level
    std::filesystem::path out;
    std::filesystem::path resources = std::filesystem::path(NINEFOLD_SOURCE_TREE) / "resources";
    std::filesystem::path levels = std::filesystem::path(NINEFOLD_SOURCE_TREE) / "levels";
    // Calibrate does its work on one thread whatever this says.
    int jobs = 1;
    int regenerate = 0;  // -1: all
    bool help = false;
};

// The readers refer to o, which must therefore outlive the returned table; the table itself may be
// moved freely.
OptionTable LevelsOptionTable(LevelsOptions& o) {
    OptionTable table;
    table
        .Custom("--mode", "MODE", "score, collect, clear or all (default all)",
                [&o](const std::string& v, std::string& error) {
                    if (v != "all" && !LevelModeFromName(v)) {
                        error = "--mode: '" + v + "' is not score, collect, clear or all";
                        return false;
                    }
                    o.mode = v;
                    return true;
                })
        .Integer("--from", "N", "first level (default 1)", 1, 100000, "a level from 1 to 100000",
                 [&o](long long n) { o.from = static_cast<int>(n); })
        .Integer("--to", "M", "last level (default the settings' last)", 1, 100000,
                 "a level from 1 to 100000", [&o](long long n) { o.to = static_cast<int>(n); })
        .Path("--out", "DIR", "generate: the folder to write, laid out like resources/ (default a new one)",
              o.out)
        .Path("--resources", "DIR", "check: the level files' resource folder (default the source tree's)",
              o.resources)
        .Path("--levels", "DIR", "the folder of settings.json and report.csv (default the source tree's)",
              o.levels)
        .Custom("--regenerate", "K|all", "check: also make K sampled levels per mode again, byte for byte",
                [&o](const std::string& v, std::string& error) {
                    long long n = 0;
                    // Tested before the number is read, as ParseInteger would refuse the word. The
                    // -1 later reaches SampleLevels as a negative count, which it takes as every
                    // level.
                    if (v == "all") {
                        o.regenerate = -1;
                        return true;
                    }
                    if (!ParseInteger(v, 0, 100000, n)) {
                        error = "--regenerate: '" + v + "' is not a number of levels or all";
                        return false;
                    }
                    o.regenerate = static_cast<int>(n);
                    return true;
                })
        .Integer("--jobs", "J",
                 "workers (default 1): threads for the collect and clear levels and the checks,\n"
                 "processes for the score levels",
                 1, 256, "a number of workers from 1 to 256",
                 [&o](long long n) { o.jobs = static_cast<int>(n); })
        .Flag("--help", "this text", o.help);
    return table;
}

std::vector<LevelMode> ModesOf(const std::string& name) {
    if (name == "all") return {LevelMode::score, LevelMode::collect, LevelMode::clear};
    // The dereference relies on the --mode reader, which lets through only "all" and names that
    // LevelModeFromName knows.
    return {*LevelModeFromName(name)};
}

// Nothing means that the file could not be opened; an empty file gives an empty text.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Never over an existing file; written to a neighbour and renamed, so a file is whole.
bool WriteNewFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // The log line says it; the summary lists the level.
        engine::LogWarning(fmt::format("Level file {0} exists, not overwritten", file.string()));
        // False with an empty error means that the file was already there. Callers use this to
        // tell it from a failed write, so every other failure has to set a text.
        error.clear();
        return false;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path part = file;
    // The neighbour is in the same folder, so the rename stays within one file system and puts the
    // whole file in place in one step.
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out a write error, such as a full disk, while it can still be
        // reported. The end of the block closes the stream before the rename.
        if (!out.flush()) {
            error = "cannot be written";
            return false;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        error = "cannot be written: " + ec.message();
        return false;
    }
    return true;
}

// A headless game application with one classic board, for the score levels' generator.
struct GeneratorBoard {
    // Declared before app on purpose: members are destroyed in reverse order, so the application
    // is gone before its data folder is removed.
    std::unique_ptr<TemporaryFolder> data;
    std::unique_ptr<engine::Application> app;
    MainMap* map = nullptr;
    int failedMaps = 0;

    // False when the board prefab or its MainMap is missing; map may only be used after true.
    bool Open() {
        data = std::make_unique<TemporaryFolder>("ninefold-levels-data-");
        engine::AppConfig config = GameAppConfig();
        config.headless = true;
        config.width = 1080;
        config.height = 1920;
        config.dataDir = data->path();
        app = std::make_unique<engine::Application>(config);
        // A map that reaches a cap is an attempt that failed: counted for the summary, not
        // printed; any other warning or error reaches the terminal.
        app->log().SetConsole(false);
        // The sink holds this, so the object has to stay where it is while app lives. Capped maps
        // are known by their message text alone: with another wording they would go to the
        // terminal and failedMaps would stay 0.
        app->log().AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level < engine::LogLevel::Warning) return;
            if (text.find("Error ,Check In mapGenerator.GenerateLevel()") != std::string_view::npos)
                ++failedMaps;
            else
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        });
        RegisterBoardTemplates(app->resources());
        engine::GameObject* root = app->scene().CreateObject("LevelGenerator");
        engine::GameObject* board = app->resources().Instantiate("Prefabs/MainMap", root);
        map = board ? board->GetComponent<MainMap>() : nullptr;
        if (!map) return false;
        map->CreateMap(DataMap::kSide, true);
        return true;
    }
};

// What one mode adds up to for the summary; failedMaps is filled for score only.
struct ModeTally {
    int failedMaps = 0;
    int levels = 0;
    int attempts = 0;
    int flagged = 0;
    double seconds = 0;
    // Levels that were tried but got no new file, including those whose file already existed. A
    // single entry makes generate return 1.
    std::vector<int> missing;
};

// The score levels split over worker processes (the map generator's board work stays on
// one thread a process): each worker is a `levels generate` of its own range into a folder
// of its own, whose files and report lines are then gathered. Ctrl-C reaches the workers
// too, and each stops after the level in hand.
void GenerateScoreInProcesses(const LevelsOptions& o, int to, const std::filesystem::path& out, ModeTally& t,
                              std::map<std::pair<int, int>, std::string>& lines) {
    struct Worker {
        pid_t pid = -1;
        int from = 0, to = 0;
        std::filesystem::path folder;
        int status = -1;
    };
    std::error_code ec;
    // The workers run this very binary, wherever it was started from and whatever name it was
    // called by.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const int count = to - o.from + 1;
    // No more workers than levels, so no worker gets an empty range.
    const int jobs = std::min(o.jobs, count);
    std::vector<Worker> workers;
    for (int k = 0; k < jobs; ++k) {
        Worker w;
        // Splits the range without gaps or overlaps, since each worker ends just before the next
        // one starts. Ten levels from 1 over 3 workers: 10 * 1 / 3 = 3 and 10 * 2 / 3 = 6 give 1
        // to 3, 4 to 6 and 7 to 10.
        w.from = o.from + count * k / jobs;
        w.to = o.from + count * (k + 1) / jobs - 1;
        w.folder = out / (".score-worker-" + std::to_string(k));
        std::filesystem::create_directories(w.folder, ec);
        // No --jobs is passed, so a worker runs with the default of 1 and makes its levels itself
        // instead of splitting them again.
        std::vector<std::string> args = {
            self.string(),          "levels", "generate",           "--mode", "score",           "--from",
            std::to_string(w.from), "--to",   std::to_string(w.to), "--out",  w.folder.string(), "--levels",
            o.levels.string()};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must stay unchanged until the spawn
        // below.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string log = (w.folder / "worker.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // With stderr in the log as well, the worker sees no terminal and leaves out its progress
        // line. What it does print is read back from the log further down.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // A worker that did not start keeps pid -1 and status -1: the waiting loop passes over it,
        // and its range ends up among the missing levels.
        if (ec || posix_spawn(&w.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) w.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        workers.push_back(w);
    }
    bool forwarded = false;
    for (size_t left = workers.size(); left > 0;) {
        // Ctrl-C at a terminal goes to the whole process group, but a SIGINT sent to this process
        // alone reaches the workers only through here. Once is enough, as their handler keeps the
        // flag set.
        if (levelsInterrupted && !forwarded) {
            // The test on pid matters: it is 0 for a worker already waited for and -1 for one
            // never started, and kill takes both numbers as a whole group of processes.
            for (Worker& w : workers)
                if (w.pid > 0) kill(w.pid, SIGINT);
            forwarded = true;
        }
        left = 0;
        for (Worker& w : workers) {
            if (w.pid <= 0) continue;
            int status = 0;
            // WNOHANG returns at once while the worker still runs, so the loop keeps coming back
            // to look at the interrupt flag.
            if (waitpid(w.pid, &status, WNOHANG) == w.pid) {
                w.pid = 0;
                // -1 also stands for a worker ended by a signal, which then counts as having tried
                // its whole range.
                w.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else {
                ++left;
            }
        }
        if (left) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (Worker& w : workers) {
        std::set<int> made;
        // A worker writes its report last. One that died earlier has none, so no row is gathered
        // and its whole range is listed as missing.
        std::istringstream report(ReadWhole(w.folder / "report.csv").value_or(""));
        std::string line, error;
        // The first getline drops the header line.
        for (std::getline(report, line); std::getline(report, line);) {
            std::optional<ReportRow> row = ParseReportLine(line, error);
            if (!row) continue;
            const std::filesystem::path from = LevelFilePath(w.folder, LevelMode::score, row->index);
            const std::filesystem::path into = LevelFilePath(out, LevelMode::score, row->index);
            std::filesystem::create_directories(into.parent_path(), ec);
            if (std::filesystem::exists(into, ec)) {
                engine::LogWarning(fmt::format("Level file {0} exists, not overwritten", into.string()));
                continue;
            }
            // The worker's folder lies inside out, so this moves the file within one file system.
            // A level whose move fails, or whose place is taken, never gets into made and is
            // listed as missing.
            std::filesystem::rename(from, into, ec);
            if (ec) continue;
            made.insert(row->index);
            lines[{static_cast<int>(LevelMode::score), row->index}] = line;
            ++t.levels;
            t.flagged += row->flagged;
            t.attempts += row->attempts;
        }
        std::istringstream log(ReadWhole(w.folder / "worker.log").value_or(""));
        while (std::getline(log, line)) {
            int capped = 0;
            // In a worker's summary the cap line is blanks followed by the number, and the leading
            // blank in the format skips the former. Lines that begin with "score " are the
            // failures printed by record; the summary's own score lines are indented, so they are
            // not passed on.
            if (std::sscanf(line.c_str(), " %d attempts stopped at a cap", &capped) == 1)
                t.failedMaps += capped;
            else if (line.rfind("score ", 0) == 0 || line.rfind("[", 0) == 0)
                std::fprintf(stderr, "%s\n", line.c_str());
        }
        // A worker stopped by Ctrl-C has not tried the rest of its range.
        if (w.status != 130)
            for (int n = w.from; n <= w.to; ++n)
                if (!made.count(n)) t.missing.push_back(n);
        std::filesystem::remove_all(w.folder, ec);
    }
}

// Makes the levels mode by mode, then writes the report and prints the summary. An interrupted run
// still does both for the levels it finished. Returns 0 when every level got its file and the
// report was written, 1 when something is missing, and 130 after an interrupt.
int Generate(const LevelsOptions& o, const LevelSettings& settings) {
    std::filesystem::path out = o.out;
    if (out.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ninefold-levels-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "ninefold levels: cannot make an output folder\n");
            return 1;
        }
        out = pattern;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::filesystem::path report = out / "report.csv";
    // Asked before the long work, because WriteNewFile would refuse the report only at the very
    // end.
    if (std::filesystem::exists(report, ec)) {
        std::fprintf(stderr, "ninefold levels: %s exists, not overwritten\n", report.c_str());
        return 1;
    }
    const int to = o.to ? o.to : settings.levels;
    std::printf("levels: generating %s %d to %d into %s\n", o.mode.c_str(), o.from, to, out.c_str());
    std::fflush(stdout);

    const bool tty = isatty(fileno(stderr)) != 0;
    // Guards lines, tallies, done and lastProgress while threads run; between modes only this
    // thread touches them.
    std::mutex lock;
    std::map<std::pair<int, int>, std::string> lines;  // (mode, index) -> report line
    std::map<int, ModeTally> tallies;
    int done = 0;
    // The max is for a --from beyond the settings' last level with no --to: from 50 with 40 levels
    // gives 40 - 50 + 1 = -9, counted as 0.
    const int total = static_cast<int>(ModesOf(o.mode).size()) * std::max(0, to - o.from + 1);
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double lastProgress = -1;
    // Takes in one finished level, possibly from several threads at once. The file is written
    // before the lock is taken, which works because each index has its own path and is handed out
    // once.
    auto record = [&](LevelMode mode, const ChosenLevel& level) {
        std::string error;
        const bool written =
            level.made && WriteNewFile(LevelFilePath(out, mode, level.index), level.text, error);
        std::lock_guard<std::mutex> guard(lock);
        ModeTally& t = tallies[static_cast<int>(mode)];
        t.attempts += level.attempts;
        ++done;
        if (!written) {
            t.missing.push_back(level.index);
            // The level was made but its file already existed; WriteNewFile has logged that, so
            // nothing more is printed.
            if (level.made && error.empty()) return;
            // On a terminal the line is cleared first, or the message would be mixed with the
            // progress text standing there.
            std::fprintf(stderr, "%s%s %d: %s\n", tty ? "\r\033[K" : "", LevelModeName(mode), level.index,
                         level.made ? error.c_str() : "no attempt passed the checks");
            return;
        }
        ++t.levels;
        t.flagged += level.flagged;
        lines[{static_cast<int>(mode), level.index}] = ReportLine(mode, level);
        const double now = seconds();
        // At most five updates a second. Starting lastProgress at -1 lets the first finished level
        // show at once.
        if (tty && now - lastProgress >= 0.2) {
            lastProgress = now;
            std::fprintf(stderr, "\r%s %d  %d/%d levels  %.1f s   ", LevelModeName(mode), level.index, done,
                         total, now);
        }
    };

    levelsInterrupted = 0;
    // The old handler is kept and put back on both ways out of the work below, so that Ctrl-C
    // means the same as before once this function returns.
    auto previous = std::signal(SIGINT, OnLevelsInterrupt);
    for (LevelMode mode : ModesOf(o.mode)) {
        const double modeStart = seconds();
        tallies[static_cast<int>(mode)];
        // A single level has nothing to split and stays in this process. So does every worker's
        // range, since workers run with one job.
        if (mode == LevelMode::score && o.jobs > 1 && to > o.from) {
            GenerateScoreInProcesses(o, to, out, tallies[static_cast<int>(mode)], lines);
            done += to - o.from + 1;
        } else if (mode == LevelMode::score) {
            // The board work of the map generator stays on this thread.
            GeneratorBoard board;
            TemporaryFolder scratch("ninefold-levels-scratch-");
            if (!board.Open() || scratch.path().empty()) {
                std::fprintf(stderr, "ninefold levels: cannot set up the map generator's board\n");
                std::signal(SIGINT, previous);
                return 1;
            }
            ScoreAttempts attempts(board.map, settings, scratch.path());
            // The flag is read between levels, so the level in hand is finished and recorded
            // before the loop ends.
            for (int n = o.from; n <= to && !levelsInterrupted; ++n)
                record(mode, ChooseLevel(settings, mode, n, [&](int index, int, uint64_t seed) {
                           return attempts(index, seed);
                       }));
            tallies[static_cast<int>(mode)].failedMaps = board.failedMaps;
        } else {
            // Each thread draws its next level here, so an index is handed out once and a slow
            // level does not hold up the others. Levels 1 to 3 on two threads: 1, 2 and 3 are
            // worked on, and the draws of 4 and 5 end the threads.
            std::atomic<int> next{o.from};
            std::vector<std::thread> workers;
            for (int j = 0; j < o.jobs; ++j)
                workers.emplace_back([&] {
                    for (int n = next++; n <= to && !levelsInterrupted; n = next++)
                        record(mode, ChooseLevel(settings, mode, n, [&](int index, int, uint64_t seed) {
                                   return ChallengeAttempt(settings, mode, index, seed);
                               }));
                });
            // After the join the tallies can be read and written without the lock.
            for (std::thread& w : workers) w.join();
        }
        tallies[static_cast<int>(mode)].seconds = seconds() - modeStart;
        if (levelsInterrupted) break;
    }
    // The levels are done, so a Ctrl-C during the report and summary is no longer caught here.
    std::signal(SIGINT, previous);
    if (tty) std::fputs("\r\033[K", stderr);

    std::string reportText = ReportHeader() + "\n";
    // The map is sorted by mode and then by index as numbers, so level 2 comes before level 10 and
    // the same levels give the same file with any number of jobs.
    for (const auto& [key, line] : lines) reportText += line + "\n";
    std::string error;
    const bool reportWritten = WriteNewFile(report, reportText, error);
    // An empty error means the report appeared during the run, which WriteNewFile has already
    // logged.
    if (!reportWritten && !error.empty())
        std::fprintf(stderr, "ninefold levels: %s %s\n", report.c_str(), error.c_str());

    std::printf("\nlevels summary%s\n", levelsInterrupted ? " (stopped by the user)" : "");
    bool missing = false;
    // Goes over all the chosen modes, so those an interrupt kept from starting are shown with
    // zeros.
    for (LevelMode mode : ModesOf(o.mode)) {
        const ModeTally& t = tallies[static_cast<int>(mode)];
        std::printf("  %-8s %d levels, %d attempts, %d flagged, %.1f s\n", LevelModeName(mode), t.levels,
                    t.attempts, t.flagged, t.seconds);
        if (mode == LevelMode::score)
            std::printf("  %-8s %d attempts stopped at a cap of the map generator\n", "", t.failedMaps);
        if (!t.missing.empty()) {
            missing = true;
            std::string list;
            for (int n : t.missing) list += (list.empty() ? "" : " ") + std::to_string(n);
            std::printf("  %-8s without a file: %s\n", LevelModeName(mode), list.c_str());
        }
    }
    std::printf("  report   %s\n", report.c_str());
    std::fflush(stdout);
    // 130 is the shell's 128 + 2 for SIGINT. It comes before the test for missing levels, and
    // GenerateScoreInProcesses relies on it to know that a worker did not try its whole range.
    if (levelsInterrupted) return 130;
    return missing || !reportWritten ? 1 : 0;
}

// Puts a row that was read back into the report's form. Check compares the result with ReportLine
// as text, so the order of the fields and their formatting must match it exactly.
std::string RowLine(const ReportRow& r) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{}", LevelModeName(r.mode), r.index, r.seed,
                       r.attempt, r.d, r.target, r.flagged ? 1 : 0, r.attempts, r.filled, r.obstacles,
                       r.cherries, r.measure, r.witness);
}

// K distinct levels of 1 … count, drawn from the master seed.
std::vector<int> SampleLevels(uint64_t seed, LevelMode mode, int count, int k) {
    std::vector<int> all;
    for (int n = 1; n <= count; ++n) all.push_back(n);
    // A negative k stands for "all", and a k that covers every level needs no drawing.
    if (k < 0 || k >= count) return all;
    // Seeded from the settings and the mode, so repeated checks with the same K make the same
    // levels again.
    engine::Random random(seed ^ (0x5A5Aull * static_cast<uint64_t>(mode)));
    // The first k steps of a shuffle: step i swaps a random entry from i onwards into place i, so
    // no level comes twice. This needs Range to leave out its upper end, for with 5 levels an
    // offset of 5 at step 0 would be past the last entry.
    for (int i = 0; i < k; ++i) std::swap(all[i], all[i + random.Range(0, count - i)]);
    all.resize(k);
    // Back in level order after the drawing.
    std::sort(all.begin(), all.end());
    return all;
}

// Gathers faults and goes on, so one run shows them all; only an unreadable report ends it early.
// Each level is checked from its file and its report row, and sampled levels are then made again
// if asked. Returns 1 when there is a single fault.
int Check(const LevelsOptions& o, const LevelSettings& settings) {
    std::vector<std::string> faults;
    std::mutex lock;
    // Called from the worker threads too, hence the lock. A caller must not hold that lock
    // already.
    auto fault = [&](const std::string& line) {
        std::lock_guard<std::mutex> guard(lock);
        faults.push_back(line);
    };
    const std::filesystem::path reportFile = o.levels / "report.csv";
    std::optional<std::string> reportText = ReadWhole(reportFile);
    if (!reportText) {
        std::fprintf(stderr, "ninefold levels: cannot read %s\n", reportFile.c_str());
        return 1;
    }
    std::map<std::pair<int, int>, ReportRow> rows;
    {
        std::istringstream in(*reportText);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (number == 1) {
                if (line != ReportHeader()) fault("report.csv line 1: not the report's header");
                continue;
            }
            std::string error;
            std::optional<ReportRow> row = ParseReportLine(line, error);
            if (!row) {
                fault(fmt::format("report.csv line {}: {}", number, error));
                continue;
            }
            // emplace keeps the first of two rows for the same level, and the later checks use
            // that one.
            if (!rows.emplace(std::make_pair(static_cast<int>(row->mode), row->index), *row).second)
                fault(fmt::format("report.csv line {}: {} {} is listed twice", number,
                                  LevelModeName(row->mode), row->index));
        }
    }
    // Every level of every mode has its line, and every line its file.
    struct Job {
        LevelMode mode;
        int index;
        const ReportRow* row;
    };
    std::vector<Job> jobs;
    for (LevelMode mode : ModesOf(o.mode))
        for (int n = 1; n <= settings.levels; ++n) {
            auto it = rows.find({static_cast<int>(mode), n});
            if (it == rows.end()) {
                fault(fmt::format("{} {}: not in report.csv", LevelModeName(mode), n));
                continue;
            }
            // Pointers to the rows stay good because a map does not move its entries, and rows is
            // not changed after this. For the same reason the threads can read them without a
            // lock.
            jobs.push_back({mode, n, &it->second});
        }
    // Looks at the rows of every mode, even when --mode names just one.
    for (const auto& [key, row] : rows)
        if (row.index > settings.levels)
            fault(fmt::format("{} {}: beyond the settings' levels", LevelModeName(row.mode), row.index));

    // Counts places in jobs, not level numbers, since levels without a row were left out.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) {
                const Job& job = jobs[i];
                const std::string name = fmt::format("{} {}", LevelModeName(job.mode), job.index);
                std::optional<std::string> text = ReadWhole(LevelFilePath(o.resources, job.mode, job.index));
                if (!text) {
                    fault(name + ": no level file");
                    continue;
                }
                const LevelVerdict v = VerifyLevel(settings, job.mode, *text, job.row->witness);
                for (const std::string& f : v.faults) fault(name + ": " + f);
                // A level that fails its own checks is not compared with the report as well.
                if (!v.ok()) continue;
                if (v.filled != job.row->filled || v.obstacles != job.row->obstacles ||
                    v.cherries != job.row->cherries)
                    fault(name + ": the board's counts differ from report.csv");
                // Compared in the printed form that the report holds, so the rounding in it does
                // not count as a difference.
                if (job.row->target != FormatDifficulty(TargetDifficulty(settings, job.mode, job.index)))
                    fault(name + ": the target in report.csv is not the ramp's");
                // The seed is worked out again from the row's own attempt number, so the two
                // columns have to agree with each other and with the master seed.
                if (job.row->seed != LevelSeed(settings.masterSeed, job.mode, job.index, job.row->attempt))
                    fault(name + ": the seed in report.csv is not the attempt's");
            }
        });
    for (std::thread& w : workers) w.join();

    // Making sampled levels again, byte for byte.
    int regenerated = 0;
    if (o.regenerate != 0) {
        for (LevelMode mode : ModesOf(o.mode)) {
            std::vector<int> sample = SampleLevels(settings.masterSeed, mode, settings.levels, o.regenerate);
            // Gives at most one fault a level, the first that applies. A level without a report
            // row is not faulted for its line here, because that was reported above.
            auto compare = [&](int n, const ChosenLevel& level) {
                const std::string name = fmt::format("{} {}", LevelModeName(mode), n);
                auto it = rows.find({static_cast<int>(mode), n});
                std::optional<std::string> text = ReadWhole(LevelFilePath(o.resources, mode, n));
                if (!level.made) {
                    fault(name + ": made again, no attempt passes the checks");
                } else if (!text || *text != level.text) {
                    fault(name + ": made again, the file differs");
                } else if (it != rows.end() && ReportLine(mode, level) != RowLine(it->second)) {
                    fault(name + ": made again, its report line differs");
                }
                // Taken only after the calls to fault, which lock the same mutex; one thread
                // locking it twice would hang.
                std::lock_guard<std::mutex> guard(lock);
                ++regenerated;
            };
            // Score levels are made again one after the other on this thread, whatever --jobs
            // says, because they share a single board.
            if (mode == LevelMode::score) {
                GeneratorBoard board;
                TemporaryFolder scratch("ninefold-levels-scratch-");
                if (!board.Open() || scratch.path().empty()) {
                    fault("score: cannot set up the map generator's board");
                    // Only the score levels are given up; the other modes are still made again.
                    continue;
                }
                ScoreAttempts attempts(board.map, settings, scratch.path());
                for (int n : sample)
                    compare(n, ChooseLevel(settings, mode, n, [&](int index, int, uint64_t seed) {
                                return attempts(index, seed);
                            }));
            } else {
                // Draws places in sample, which holds level numbers that need not follow one
                // another.
                std::atomic<size_t> at{0};
                std::vector<std::thread> pool;
                for (int j = 0; j < o.jobs; ++j)
                    pool.emplace_back([&] {
                        for (size_t i = at++; i < sample.size(); i = at++)
                            compare(
                                sample[i],
                                ChooseLevel(settings, mode, sample[i], [&](int index, int, uint64_t seed) {
                                    return ChallengeAttempt(settings, mode, index, seed);
                                }));
                    });
                for (std::thread& w : pool) w.join();
            }
        }
    }
    // Threads add faults in whatever order they finish, and sorting makes the output the same each
    // time. The order is that of text, so "score 10" comes before "score 2".
    std::sort(faults.begin(), faults.end());
    for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    std::printf("levels check: %zu levels checked, %d made again, %zu fault%s\n", jobs.size(), regenerated,
                faults.size(), faults.size() == 1 ? "" : "s");
    return faults.empty() ? 0 : 1;
}

// Prints the two difficulty ends found for each mode and writes no file; taking them into
// settings.json is left to the user. Of the options it reads only the mode.
int CalibrateCommand(const LevelsOptions& o, const LevelSettings& settings) {
    for (LevelMode mode : ModesOf(o.mode)) {
        Calibration c;
        if (mode == LevelMode::score) {
            GeneratorBoard board;
            TemporaryFolder scratch("ninefold-levels-scratch-");
            if (!board.Open() || scratch.path().empty()) return 1;
            ScoreAttempts attempts(board.map, settings, scratch.path());
            c = Calibrate(settings, mode, [&](int index, uint64_t seed) { return attempts(index, seed); });
        } else {
            c = Calibrate(settings, mode, [&](int index, uint64_t seed) {
                return ChallengeAttempt(settings, mode, index, seed);
            });
        }
        std::printf("%s: dStart %s, dEnd %s (%d of %d candidates pass the checks)\n", LevelModeName(mode),
                    FormatDifficulty(c.dStart).c_str(), FormatDifficulty(c.dEnd).c_str(), c.usable,
                    c.candidates);
        // Shows each mode's result as soon as it is ready, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

std::string LevelsUsageText() {
    // A throwaway set of options: the table needs fields to refer to, but Help never stores into
    // them.
    LevelsOptions o;
    return "Usage: ninefold levels generate|check|calibrate [options]\n"
           "Makes the challenge levels from levels/settings.json, or checks the committed ones\n"
           "against levels/report.csv.\n" +
           LevelsOptionTable(o).Help();
}

// The first argument has to be the command, so options placed before it are refused. Returns 2 for
// a mistake on the command line, with the usage text on stderr, 1 when the settings cannot be
// loaded, and otherwise what the command returns.
int RunLevelsCommand(const std::vector<std::string>& args) {
    LevelsOptions o;
    std::string error;
    if (args.empty() || (args[0] != "generate" && args[0] != "check" && args[0] != "calibrate")) {
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::fputs(LevelsUsageText().c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "ninefold levels: say generate, check or calibrate\n%s",
                     LevelsUsageText().c_str());
        return 2;
    }
    o.command = args[0];
    // Leaves out the command word, which the table would refuse as an unknown option.
    if (!LevelsOptionTable(o).Parse({args.begin() + 1, args.end()}, error)) {
        std::fprintf(stderr, "ninefold levels: %s\n%s", error.c_str(), LevelsUsageText().c_str());
        return 2;
    }
    // Comes before the settings are loaded, so help works without a settings file. It comes after
    // parsing, so a wrong option next to --help is still refused.
    if (o.help) {
        std::fputs(LevelsUsageText().c_str(), stdout);
        return 0;
    }
    // A to of 0 means that --to was not given, and there is nothing to compare yet.
    if (o.to && o.to < o.from) {
        std::fprintf(stderr, "ninefold levels: --to %d comes before --from %d\n%s", o.to, o.from,
                     LevelsUsageText().c_str());
        return 2;
    }
    LevelSettings settings;
    if (!LoadLevelSettings(o.levels / "settings.json", settings, error)) {
        std::fprintf(stderr, "ninefold levels: %s\n", error.c_str());
        return 1;
    }
    if (o.command == "generate") return Generate(o, settings);
    if (o.command == "check") return Check(o, settings);
    // Only calibrate is left, since the first test refused every other word.
    return CalibrateCommand(o, settings);
}

}  // namespace ninefold
