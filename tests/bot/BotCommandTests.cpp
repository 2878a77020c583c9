// `ninefold bot` from the command line: its options, and a whole run that continues a
// stored game to its end and reports it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "pieces/DataBlockStyles.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataSaveHelper.h"
#include "runtime/DataConfig.h"
#include "runtime/GameState.h"
#include "shell/BotCommand.h"
#include "support/GameHarness.h"

extern char** environ;

namespace bot_tests {
namespace {

using namespace ninefold;

TEST(BotCommandTest, OptionsAreReadOrRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {{}, ""},
        {{"--games", "100", "--seed", "7", "--turns-per-save", "5", "--data-dir", "d", "--report", "r.json"},
         ""},
        {{"--games", "0"}, "--games: '0' is not a number of games from 1 to 1000000"},
        {{"--games", "ten"}, "--games: 'ten' is not a number of games from 1 to 1000000"},
        {{"--seed", "-3"}, "--seed: '-3' is not a positive number"},
        {{"--seed", "0"}, "--seed: '0' is not a positive number"},
        {{"--report", "--games", "3"}, "--report needs a file name, not the option '--games'"},
        {{"--turns-per-save"}, "--turns-per-save needs a number"},
        {{"--turns-per-save", "0"}, "--turns-per-save: '0' is not a number of moves from 1 to 1000000"},
        {{"--report"}, "--report needs a file name"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = ParseBotOptions(c.args, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(options.has_value(), c.error.empty()) << c.error;
    }
    std::string error;
    auto o =
        ParseBotOptions({"--games", "100", "--seed", "7", "--turns-per-save", "5", "--data-dir", "d"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->games, 100);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->turnsPerSave, 5);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_TRUE(o->report.empty());
}

// A stored game one or two moves from its end: every other cell of the board is filled
// so that no row, column or square can be completed, and the tray holds big pieces.
void StoreAlmostLostGame(const std::filesystem::path& folder, int score) {
    engine::AppConfig config = testing_support::HeadlessConfig();
    config.dataDir = folder;
    engine::Application app(config);
    DataLevelSudokuInfo game;
    game.gameState = GameState::playing;
    game.score = score;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) game.mapInfo.mapMatrix[r][c] = (r % 2 == 0 && c % 2 == 0) ? 0 : 1;
    DataBlockStyles styles;
    for (const BlockStyle& style : styles.GetAllStyles())
        if (style.matrix->BlockCount() >= 4 && game.mapInfo.containersId.size() < 3)
            game.mapInfo.containersId.push_back(style.id);
    game.mapInfo.containerLocIds = {0, 1, 2};
    DataSaveHelper::Save(DataConfig::Prefs_SudokuLevel, game);
}

// Runs the program with these arguments, its output into `out`; what it printed, or nothing
// (with a failure) when it did not exit with 0.
std::optional<std::string> RunToTheEnd(std::vector<std::string> args, const std::filesystem::path& out) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << args[0];
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::stringstream printed;
    printed << std::ifstream(out).rdbuf();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << printed.str();
        return std::nullopt;
    }
    return printed.str();
}

TEST(BotCommandTest, ARunContinuesTheStoredGameToItsEndAndReportsIt) {
    testing_support::TempFolder data;
    StoreAlmostLostGame(data.path(), 777);
    const std::filesystem::path report = data.path() / "report.json";
    const std::filesystem::path out = data.path() / "out.txt";

    std::vector<std::string> args = {NINEFOLD_PROGRAM,     "bot",      "--games",      "1", "--data-dir",
                                     data.path().string(), "--report", report.string()};
    const std::optional<std::string> run = RunToTheEnd(args, out);
    ASSERT_TRUE(run);
    const std::string& printedText = *run;

    EXPECT_NE(printedText.find("game 1: continued at score 777\n"), std::string::npos) << printedText;
    EXPECT_NE(printedText.find("bot summary"), std::string::npos) << printedText;
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["finished"], true);
    EXPECT_EQ(r["games"], 1);
    ASSERT_EQ(r["scores"].size(), 1u);
    EXPECT_GE(r["scores"][0].get<int>(), 777);
    EXPECT_EQ(r["errorsLogged"], 0);
    EXPECT_EQ(r["disagreements"], 0);
    EXPECT_FALSE(std::filesystem::exists(report.string() + ".part"));
}

// A first start opens the guide over home: the bot closes it as a player would and plays.
// The folder holds only a game near its end (a new player's store otherwise), so the run
// is short.
TEST(BotCommandTest, ANewPlayersGuideIsClosedByTheBotWhichThenPlays) {
    testing_support::TempFolder data;
    const std::filesystem::path folder = data.path() / "fresh";
    StoreAlmostLostGame(folder, 40);
    const std::filesystem::path report = data.path() / "report.json";
    const std::filesystem::path out = data.path() / "out.txt";
    std::vector<std::string> args = {
        NINEFOLD_PROGRAM, "bot",      "--games",      "1", "--seed", "3", "--data-dir",
        folder.string(),  "--report", report.string()};
    ASSERT_TRUE(RunToTheEnd(args, out));
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    EXPECT_EQ(r["finished"], true);
    EXPECT_EQ(r["games"], 1);
    EXPECT_EQ(r["errorsLogged"], 0);

    engine::AppConfig config = testing_support::HeadlessConfig();
    config.dataDir = folder;
    engine::Application app(config);
    EXPECT_EQ(app.prefs().GetString(DataConfig::Prefs_GuidenceInfo), R"({"greenHands":false})")
        << "the guide was closed";
}

}  // namespace
}  // namespace bot_tests
