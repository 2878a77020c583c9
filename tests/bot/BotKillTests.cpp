// The game killed at any moment while it plays: `ninefold bot` runs as a child process
// and gets SIGKILL at a random time, round after round, on one data folder. After every
// kill each record reads, the stored game holds at least the score of the last save the
// bot saw, and the next run continues exactly that game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataSaveHelper.h"
#include "runtime/DataConfig.h"
#include "runtime/GameState.h"
#include "support/GameHarness.h"
#include "support/StoredRecords.h"

extern char** environ;

namespace bot_tests {
namespace {

using namespace ninefold;

int Rounds() {
    return testing_support::EnvCount("NINEFOLD_KILL_ROUNDS", 16);
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child StartBot(const std::filesystem::path& dataDir, uint64_t seed, const std::filesystem::path& errors) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    std::vector<std::string> args = {
        NINEFOLD_PROGRAM,   "bot", "--games",    "1000000",       "--seed", std::to_string(seed),
        "--turns-per-save", "1",   "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads what the child writes until the deadline (or its end, or until the text holds
// `until`).
void ReadUntil(int fd, std::string& text, std::chrono::steady_clock::time_point deadline,
               const char* until = nullptr) {
    char buf[4096];
    for (;;) {
        if (until && text.find(until) != std::string::npos) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return;
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0) return;
        text.append(buf, static_cast<size_t>(got));
    }
}

// What one run printed, whole lines only (the kill may cut the last one).
struct RunLines {
    std::optional<int> continuedAt;  // the first game was continued at this score
    bool startedNew = false;         // the first game was a new one
    std::optional<int> lastSaved;    // the score of the last save since the last game end
    int saves = 0;
};

RunLines Parse(const std::string& text) {
    static const std::regex continued(R"(^game \d+: continued at score (\d+)$)");
    static const std::regex fresh(R"(^game \d+: new$)");
    static const std::regex saved(R"(^saved: game \d+, turn \d+, score (-?\d+)$)");
    static const std::regex ended(R"(^game \d+/\d+: .*$)");
    RunLines r;
    bool first = true;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, continued)) {
            if (first) r.continuedAt = std::stoi(m[1]);
            first = false;
        } else if (std::regex_match(line, fresh)) {
            if (first) r.startedNew = true;
            first = false;
        } else if (std::regex_match(line, m, saved)) {
            r.lastSaved = std::stoi(m[1]);
            ++r.saves;
        } else if (std::regex_match(line, ended)) {
            r.lastSaved.reset();
        }
    }
    return r;
}

TEST(BotKillTest, AKilledGameComesBackAsItWasLastSaved) {
    testing_support::TempFolder data, logs;
    const std::filesystem::path errors = logs.path() / "bot-stderr.txt";
    engine::Random random(20261230);
    const int rounds = Rounds();
    std::optional<int> expectContinueAt;  // the stored game the next run must continue
    int saves = 0, continued = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child = StartBot(data.path(), static_cast<uint64_t>(round) + 1, errors);
        ASSERT_GT(child.pid, 0) << "cannot start " NINEFOLD_PROGRAM;
        std::string output;
        const auto now = std::chrono::steady_clock::now();
        if (round % 5 == 4) {
            // Wherever start-up has got to.
            ReadUntil(child.out, output, now + std::chrono::milliseconds(random.Range(30, 1500)));
        } else {
            // While moves are made and stored: counted from the end of start-up, which a
            // slow or busy machine (or the sanitizer build) may take seconds to reach.
            ReadUntil(child.out, output, now + std::chrono::seconds(60), "\n");
            ReadUntil(child.out, output,
                      std::chrono::steady_clock::now() + std::chrono::milliseconds(random.Range(100, 2500)));
        }
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        ReadUntil(child.out, output, std::chrono::steady_clock::now());
        close(child.out);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the bot stopped by itself (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "):\n"
            << output << std::ifstream(errors).rdbuf();

        const RunLines run = Parse(output);
        saves += run.saves;
        if (expectContinueAt && (run.continuedAt || run.startedNew)) {
            EXPECT_EQ(run.continuedAt, expectContinueAt) << "the stored game was not continued:\n" << output;
            if (run.continuedAt) ++continued;
        }

        // The folder as the kill left it.
        engine::AppConfig config = testing_support::HeadlessConfig();
        config.dataDir = data.path();
        engine::Application app(config);
        engine::LogCapture log(app.log());
        EXPECT_EQ(testing_support::UnreadableRecords(), std::vector<std::string>{});
        auto stored = DataSaveHelper::Load<DataLevelSudokuInfo>(DataConfig::Prefs_SudokuLevel);
        if (run.lastSaved) {
            ASSERT_TRUE(stored) << "a save the bot saw is gone";
            EXPECT_GE(stored->score, *run.lastSaved) << "the stored game lost points the bot saw saved";
        }
        // The next run starts from what is stored now.
        expectContinueAt.reset();
        if (stored && stored->gameState == GameState::playing) expectContinueAt = stored->score;
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    }
    EXPECT_GT(saves, rounds) << "too few moves were stored between kills to prove anything";
    EXPECT_GT(continued, rounds / 3) << "too few runs continued a stored game";
    std::printf("kill: %d rounds, %d saves seen, %d games continued\n", rounds, saves, continued);
}

}  // namespace
}  // namespace bot_tests
