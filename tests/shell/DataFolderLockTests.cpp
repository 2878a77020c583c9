/*
 * Proves that one holder at a time owns a data folder, first between two locks inside this process
 * and then between two real program runs. The second test spawns the program in the background,
 * waits until its lock file has content, and starts another run on the same folder to see it
 * refused. Killing and reaping the first run must then leave the folder free for a third.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "shell/DataFolderLock.h"
#include "support/GameHarness.h"

extern char** environ;

namespace shell_tests {
namespace {

using ninefold::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheRefusalNamesIt) {
    testing_support::TempFolder folder;
    std::string error;
    auto first = DataFolderLock::Acquire(folder.path(), error, 0);
    ASSERT_TRUE(first) << error;
    // The refusal applies inside a single process too, so the process number it names is the
    // test's own.
    auto second = DataFolderLock::Acquire(folder.path(), error, 0.2);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("is in use by another Ninefold (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << error;
    // A holder that closes within the wait lets the next one in.
    std::thread closing([&first] {
        // The release after 150 ms falls well inside the 2 second wait below, so Acquire has to
        // notice it while already waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        first.reset();
    });
    second = DataFolderLock::Acquire(folder.path(), error, 2.0);
    closing.join();
    EXPECT_TRUE(second) << error;
}

// Runs args[0] with stdout discarded and stderr written to the errors file. Without background it
// waits and returns the exit code, or -1 when the spawn fails or a signal ends the child. With
// background it returns 0 at once, and the caller must end and reap the process.
int RunProgram(const std::vector<std::string>& args, const std::string& errors, pid_t* background = nullptr) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the spawn call.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    if (background) {
        *background = pid;
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game already running on the data folder refuses the second one with a clear
// message; once the first is gone (even killed), the folder is free again.
TEST(DataFolderLock, ASecondProgramOnTheSameDataFolderIsRefused) {
    testing_support::TempFolder data, logs;
    const std::string errors = (logs.path() / "stderr").string();
    pid_t first = -1;
    // The huge number of games keeps the first program running for as long as the test needs it.
    ASSERT_EQ(RunProgram({NINEFOLD_PROGRAM, "bot", "--games", "1000000", "--data-dir", data.path().string()},
                         (logs.path() / "first").string(), &first),
              0);
    // Until the first one holds the folder.
    for (int i = 0; i < 200 && ReadFile((data.path() / DataFolderLock::kFileName).string()).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int refused = RunProgram(
        {NINEFOLD_PROGRAM, "--headless", "--frames", "5", "--data-dir", data.path().string()}, errors);
    EXPECT_EQ(refused, 3);
    EXPECT_NE(ReadFile(errors).find("is in use by another Ninefold (process " + std::to_string(first) + ")"),
              std::string::npos)
        << ReadFile(errors);
    // SIGKILL cannot be caught, so the holder gets no chance to clean up and the lock has to free
    // itself.
    kill(first, SIGKILL);
    // Waiting here makes sure the process is really gone before the next run tries the folder.
    waitpid(first, nullptr, 0);
    EXPECT_EQ(
        RunProgram({NINEFOLD_PROGRAM, "--headless", "--frames", "5", "--data-dir", data.path().string()},
                   errors),
        0)
        << ReadFile(errors);
}

}  // namespace
}  // namespace shell_tests
