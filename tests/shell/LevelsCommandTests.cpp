// `ninefold levels` from the command line: options, settings, generation that reproduces
// the committed levels alone, never overwriting, the check's faults, and Ctrl-C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameHarness.h"

extern char** environ;

namespace shell_tests {
namespace {

const std::filesystem::path kSource = NINEFOLD_SOURCE_DIR;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The status stays -1 when the program could not be spawned or was ended by a signal, so it cannot
// be mistaken for an exit code.
struct Ran {
    int status = -1;
    std::string out, err;
};

// Runs `ninefold levels ...`; with interruptOnce, sends Ctrl-C's signal as soon as it answers
// true.
Ran RunLevels(const std::vector<std::string>& levelsArgs, const std::filesystem::path& folder,
              const std::function<bool()>& interruptOnce = {}) {
    std::vector<std::string> args = {NINEFOLD_PROGRAM, "levels"};
    args.insert(args.end(), levelsArgs.begin(), levelsArgs.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Both streams go to files that are truncated on each run, so a result holds only its own
    // run's output. Unlike a pipe nobody reads, a file cannot fill up and block the program.
    const std::filesystem::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Ran ran;
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return ran;
    if (interruptOnce) {
        // Polls every 50 ms for at most 2400 rounds, about two minutes. The signal is sent even if
        // the condition never came true, so the wait below is not left to a program that runs on.
        for (int i = 0; i < 2400 && !interruptOnce(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGINT);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program killed by the signal itself gives -1; a real code after Ctrl-C shows that it
    // handled the signal and exited by its own choice.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.out = ReadText(out);
    ran.err = ReadText(err);
    return ran;
}

// The committed report's lines of one mode, in level order.
std::vector<std::string> CommittedLines(const std::string& mode, int from, int to) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(kSource / "levels/report.csv"));
    std::string line;
    while (std::getline(in, line)) {
        // The comma belongs to the prefix, so the whole first column must match, and the heading
        // line, which starts with "mode,", is passed over.
        const std::string prefix = mode + ",";
        if (line.rfind(prefix, 0) != 0) continue;
        // stoi stops at the next comma: for "collect,4,..." it reads 4. Lines keep the order of
        // the report, so callers can compare them position by position.
        const int index = std::stoi(line.substr(prefix.size()));
        if (index >= from && index <= to) lines.push_back(line);
    }
    return lines;
}

// A final newline adds no empty entry, so the size is the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(LevelsCommandTest, BadOptionsExitTwoWithTheUsageAndBadSettingsOne) {
    testing_support::TempFolder folder;
    // Each entry is wrong in one way. In the reversed range, 5 and 2 would both be fine alone;
    // only the pair is refused.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"generate", "--mode", "hard"},
        {"generate", "--from", "0"},
        {"generate", "--from", "5", "--to", "2"},
        {"generate", "--jobs", "0"},
        {"check", "--regenerate", "some"},
        {"check", "--fast"},
    };
    for (const auto& args : bad) {
        const Ran r = RunLevels(args, folder.path());
        // Exit code 2 stands for a command line that is not understood, while 1 is for a run that
        // was understood but failed, as with the settings below.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)"
                                                : args[0] + " " + (args.size() > 1 ? args[1] : ""));
        EXPECT_NE(r.err.find("Usage: ninefold levels generate|check|calibrate"), std::string::npos) << r.err;
    }

    const std::filesystem::path levels = folder.path() / "levels";
    std::filesystem::create_directories(levels);
    const struct {
        const char* settings;  // nullptr: no file
        const char* says;
    } settingsCases[] = {
        {nullptr, "cannot read"},
        {"{", "is not a JSON object"},
        {"{\"masterSeed\": 1}", "\"caps\" is missing or not an object"},
    };
    for (const auto& c : settingsCases) {
        // The file of the previous case goes first, otherwise the case without settings would find
        // an old one.
        std::filesystem::remove(levels / "settings.json");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the program starts.
        if (c.settings) std::ofstream(levels / "settings.json") << c.settings;
        const Ran r = RunLevels({"check", "--levels", levels.string()}, folder.path());
        EXPECT_EQ(r.status, 1) << c.says;
        // A settings problem is told in exactly one line, without the usage text.
        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // A settings file with a value out of range names it.
    std::string settings = ReadText(kSource / "levels/settings.json");
    // The 9 characters are the quoted name, the colon and the space, so only a minus sign is
    // slipped in before the number: a value of 200 would become -200. The rest of the committed
    // settings stays valid, which leaves this value as the only thing to complain about.
    settings.replace(settings.find("\"games\": "), 9, "\"games\": -");
    std::ofstream(levels / "settings.json") << settings;
    const Ran r = RunLevels({"check", "--levels", levels.string()}, folder.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"games\" is -"), std::string::npos) << r.err;
}

TEST(LevelsCommandTest, GeneratedLevelsAreTheCommittedOnesAndAreNeverOverwritten) {
    testing_support::TempFolder folder;
    const std::filesystem::path out = folder.path() / "out";
    const Ran r = RunLevels(
        {"generate", "--mode", "collect", "--from", "4", "--to", "6", "--out", out.string(), "--jobs", "2"},
        folder.path());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("levels summary"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("collect  3 levels,"), std::string::npos) << r.out;
    // Both ends of the range are included, and each file must equal the committed one byte for
    // byte although two jobs shared the work.
    for (int n = 4; n <= 6; ++n) {
        const std::string file = "Config/CollectChallengeLevels/CollectLevel" + std::to_string(n) + ".txt";
        EXPECT_EQ(ReadText(out / file), ReadText(kSource / "resources" / file)) << file;
    }
    // Level 3 lies just below the range, so nothing may be written for it.
    EXPECT_FALSE(std::filesystem::exists(out / "Config/CollectChallengeLevels/CollectLevel3.txt"));
    std::vector<std::string> report = Lines(ReadText(out / "report.csv"));
    // One heading line and the three levels 4, 5 and 6.
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[0],
              "mode,index,seed,attempt,d,target,flagged,attempts,filled,obstacles,cherries,measure,witness");
    EXPECT_EQ(std::vector<std::string>(report.begin() + 1, report.end()), CommittedLines("collect", 4, 6));

    // Again into the same folder: the files stay, each level is listed, and the run fails.
    std::filesystem::remove(out / "report.csv");
    // Generation reproduces the same bytes, so rewriting an untouched file would go unnoticed.
    // This different text shows whether level 5 was really left alone.
    const std::string kept = "kept as it was\n";
    std::ofstream(out / "Config/CollectChallengeLevels/CollectLevel5.txt", std::ios::trunc) << kept;
    const Ran again = RunLevels(
        {"generate", "--mode", "collect", "--from", "4", "--to", "6", "--out", out.string()}, folder.path());
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(ReadText(out / "Config/CollectChallengeLevels/CollectLevel5.txt"), kept);
    EXPECT_NE(
        again.err.find("Level file " + (out / "Config/CollectChallengeLevels/CollectLevel5.txt").string() +
                       " exists, not overwritten"),
        std::string::npos)
        << again.err;
    EXPECT_NE(again.out.find("collect  without a file: 4 5 6"), std::string::npos) << again.out;
    // The report itself is not overwritten either.
    std::filesystem::remove(out / "report.csv");
    // No clear level has been written to this folder yet, so the run succeeds and leaves the
    // report that the fourth run then meets. Without --from the range starts at level 1.
    const Ran third =
        RunLevels({"generate", "--mode", "clear", "--to", "1", "--out", out.string()}, folder.path());
    EXPECT_EQ(third.status, 0) << third.err;
    const Ran fourth =
        RunLevels({"generate", "--mode", "clear", "--to", "1", "--out", out.string()}, folder.path());
    EXPECT_EQ(fourth.status, 1);
    EXPECT_NE(fourth.err.find("report.csv exists, not overwritten"), std::string::npos) << fourth.err;
}

TEST(LevelsCommandTest, TheCheckListsEveryFaultOnALineOfItsOwn) {
    testing_support::TempFolder folder;
    const std::filesystem::path resources = folder.path() / "resources";
    std::filesystem::create_directories(resources);
    // The faults are planted in a copy, so the committed resources stay as they are for the other
    // tests.
    std::filesystem::copy(kSource / "resources/Config", resources / "Config",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path config = resources / "Config";
    // A collect level with another first piece, a clear board with one more block, a
    // missing score level, a score level whose first piece is another shape.
    std::string collect = ReadText(config / "CollectChallengeLevels/CollectLevel7.txt");
    // "Container_" has 10 characters, so piece is where the number after it starts. Everything up
    // to the end of the line is replaced by 43, or by 42 if it already starts with 43, so the
    // level changes whatever its first piece was. For example, "Container_17" would become
    // "Container_43".
    const size_t piece = collect.find("Container_") + 10;
    collect.replace(piece, collect.find('\n', piece) - piece, collect.substr(piece, 2) == "43" ? "42" : "43");
    std::ofstream(config / "CollectChallengeLevels/CollectLevel7.txt", std::ios::trunc) << collect;
    std::string clear = ReadText(config / "ClearChallengeLevels/ClearLevel9.txt");
    // The heading and its newline take 10 characters, so the 9 characters after them are
    // overwritten with a single 1 followed by zeros. The length stays the same and the rest of the
    // file keeps its place.
    clear.replace(clear.find("[MapData]\n") + 10, 9, "100000000");
    std::ofstream(config / "ClearChallengeLevels/ClearLevel9.txt", std::ios::trunc) << clear;
    std::filesystem::remove(config / "ObstacleChallengeLevels/ObstacleLevel3.json");
    // An empty object is valid JSON but not a level, so this is reported as a file that does not
    // load, apart from level 3, which has no file at all.
    std::ofstream(config / "ObstacleChallengeLevels/ObstacleLevel4.json", std::ios::trunc) << "{}";

    const Ran r = RunLevels({"check", "--resources", resources.string(), "--jobs", "3"}, folder.path());
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> faults = Lines(r.err);
    // At least four, because one altered level may be reported for more than one reason.
    EXPECT_GE(faults.size(), 4u) << r.err;
    for (const char* start :
         {"clear 9: ", "collect 7: ", "score 3: no level file", "score 4: does not load"}) {
        bool found = false;
        // rfind with position 0 matches only at the start of a line. The search goes over all
        // lines, so the order in which three jobs report does not matter.
        for (const std::string& f : faults) found = found || f.rfind(start, 0) == 0;
        EXPECT_TRUE(found) << start << "\n" << r.err;
    }
    // The check goes on past faults: the total is the full 1200 even with a missing level and one
    // that does not load.
    EXPECT_NE(r.out.find("levels check: 1200 levels checked"), std::string::npos) << r.out;
}

TEST(LevelsCommandTest, CtrlCStopsAfterTheLevelsInHandWithWholeFilesAndTheSummary) {
    // One process, and the score levels split over three worker processes.
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        // Each round needs a folder of its own, since files left by the first would not be
        // overwritten by the second.
        testing_support::TempFolder folder;
        const std::filesystem::path out = folder.path() / "out";
        // A single process writes straight into the output folder, while a worker first writes
        // into a folder of its own, so the place to watch depends on the number of jobs.
        const std::string second = std::string(jobs) == "1" ? "out/Config" : "out/.score-worker-0/Config";
        // The signal comes once a second level is written, while later ones are being made.
        const Ran r = RunLevels(
            {"generate", "--mode", "score", "--out", out.string(), "--jobs", jobs}, folder.path(), [&] {
                return std::filesystem::exists(folder.path() / second /
                                               "ObstacleChallengeLevels/ObstacleLevel2.json");
            });
        // 130 is 128 plus 2, the number of SIGINT, the code shells use for a program stopped by
        // Ctrl-C. The program returns it itself after writing its summary.
        EXPECT_EQ(r.status, 130) << r.out << r.err;
        EXPECT_NE(r.out.find("levels summary (stopped by the user)"), std::string::npos) << r.out;
        const std::vector<std::string> report = Lines(ReadText(out / "report.csv"));
        // The heading and at least two levels.
        ASSERT_GE(report.size(), 3u) << "two levels were made before the signal";
        // A full run would give 401 lines, the heading and 400 levels; fewer proves that the
        // signal cut the work short.
        ASSERT_LT(report.size(), 401u);
        const std::vector<std::string> committed = CommittedLines("score", 1, 400);
        int files = 0;
        for (size_t i = 1; i < report.size(); ++i) {
            // "score," is 6 characters long, so the level number starts there. It is read from the
            // line because workers stopped halfway may leave gaps, so the line's position need not
            // be its level. Level n stands at n - 1 in the committed list.
            const int n = std::stoi(report[i].substr(6));
            EXPECT_EQ(report[i], committed[n - 1]);
            const std::string file =
                "Config/ObstacleChallengeLevels/ObstacleLevel" + std::to_string(n) + ".json";
            EXPECT_EQ(ReadText(out / file), ReadText(kSource / "resources" / file)) << file;
        }
        // The walk covers hidden folders too, so a level file left in a worker's folder or missing
        // from the report would upset the count.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
            files += entry.is_regular_file() && entry.path().extension() == ".json";
        EXPECT_EQ(files, static_cast<int>(report.size()) - 1) << "a file for every line, and no other";
        EXPECT_FALSE(std::filesystem::exists(out / ".score-worker-0")) << "the workers' folders are gone";
    }
}

TEST(LevelsCommandTest, ScoreLevelsSplitOverProcessesAreTheCommittedOnes) {
    testing_support::TempFolder folder;
    const std::filesystem::path out = folder.path() / "out";
    const Ran r = RunLevels(
        {"generate", "--mode", "score", "--from", "3", "--to", "8", "--out", out.string(), "--jobs", "3"},
        folder.path());
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::vector<std::string> report = Lines(ReadText(out / "report.csv"));
    ASSERT_EQ(report.size(), 7u);
    // The lines must be in level order, although several processes made the levels.
    EXPECT_EQ(std::vector<std::string>(report.begin() + 1, report.end()), CommittedLines("score", 3, 8));
    for (int n = 3; n <= 8; ++n) {
        const std::string file = "Config/ObstacleChallengeLevels/ObstacleLevel" + std::to_string(n) + ".json";
        EXPECT_EQ(ReadText(out / file), ReadText(kSource / "resources" / file)) << file;
    }
    EXPECT_NE(r.out.find("score    6 levels,"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace shell_tests
