// The game's analytics as the back end sees them: the JSON lines of analytics.jsonl.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ads/VornPlayerPrefs.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/BlockAnalytics.h"
#include "progress/PlayerManager.h"
#include "services/AnalyticsSink.h"
#include "support/GameHarness.h"

namespace {

using ninefold::AnalyticsManager;
using ninefold::BlockAnalytics;
using ninefold::GameMode;
using ninefold::PlayerManager;
using ninefold::services::AnalyticsSink;
using testing_support::GameHarness;

// A file that does not exist gives an empty list, so a test can also use this to show that nothing
// was written.
std::vector<std::string> AnalyticsFileLines(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / AnalyticsSink::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines with their time checked and cut out: the harness's clock stands at noon,
// and the zone's offset is the machine's.
std::vector<std::string> LinesWithoutTime(const std::vector<std::string>& lines) {
    // The pattern is anchored at the line's start and takes in the comma after the time, so what
    // follows begins at the next key and needs only its opening brace back. Just the digits and
    // sign of the zone offset may vary.
    static const std::regex kTime(R"(^\{"time":"2026-12-29T12:00:00[+-]\d\d:\d\d",)");
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::smatch match;
        EXPECT_TRUE(std::regex_search(line, match, kTime)) << line;
        out.push_back("{" + match.suffix().str());
    }
    return out;
}

// Event names of one channel, in order.
std::vector<std::string> EventsOf(const std::vector<std::string>& lines, const std::string& channel) {
    // A line that is not valid JSON makes parse throw, which fails the calling test. Order is
    // kept, because several tests compare the whole list.
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        auto json = nlohmann::json::parse(line);
        if (json["channel"] == channel) names.push_back(json["event"]);
    }
    return names;
}

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class AnalyticsTest : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, so every test begins with its own harness and
    // data folder.
    GameHarness h;

    // The start-up order of the game: the player's records, then the analytics.
    BlockAnalytics& StartUp() {
        PlayerManager::Instance()->Init();
        BlockAnalytics* analytics = BlockAnalytics::Instance();
        analytics->Init();
        return *analytics;
    }
    // Repeats the start-up on the data the last run left behind. Callers fetch
    // BlockAnalytics::Instance() again afterwards instead of keeping a pointer from before.
    void Relaunch() {
        h.Relaunch();
        StartUp();
    }
    std::vector<std::string> FileLines() const { return AnalyticsFileLines(h.dataDir()); }
    // Counts the error lines that contain the text, not its occurrences: each line adds 0 or 1.
    int Errors(const std::string& text) {
        int n = 0;
        for (const std::string& line : h.log().Texts(engine::LogLevel::Error))
            n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(AnalyticsTest, EventsAreWrittenAsOneExactJsonLineEach) {
    AnalyticsManager& facade = *AnalyticsManager::Instance();
    facade.OnEvent("DailyTipClickTimes");
    // The argument's type decides the JSON form: no argument leaves "value" out, 1234 and 2.5 stay
    // bare numbers, and a string is quoted even when it is made of digits.
    facade.OnEvent("Level_Complete", 1234);
    facade.OnEvent("Guide_Skip", 2.5);
    facade.OnEvent("BestScore", "1200_1300");
    facade.FinishLevel("C2_01", "L00037", 0);
    // With one level key, "level02" is written as null and there is no "score", whereas
    // FinishLevel writes its score even when it is 0.
    facade.FailLevel("L00012");

    // The file is read while the game is still running, so an event has to reach the file as it is
    // sent and not when the sink shuts down.
    const std::vector<std::string> lines = FileLines();
    EXPECT_EQ(lines, AnalyticsSink::Of(h.app()).Lines()) << "memory keeps what the file got";
    EXPECT_EQ(
        LinesWithoutTime(lines),
        (std::vector<std::string>{
            R"({"channel":"analytics","event":"DailyTipClickTimes"})",
            R"({"channel":"analytics","event":"Level_Complete","value":1234})",
            R"({"channel":"analytics","event":"Guide_Skip","value":2.5})",
            R"({"channel":"analytics","event":"BestScore","value":"1200_1300"})",
            R"({"channel":"analytics","event":"level_finish","level01":"C2_01","level02":"L00037","score":0})",
            R"({"channel":"analytics","event":"level_fail","level01":"L00012","level02":null})",
        }));
}

TEST_F(AnalyticsTest, EveryLineStaysValidJsonWhateverTheText) {
    // The pairs cover escapes, control bytes, text that looks like JSON, characters beyond ASCII,
    // broken UTF-8 and empty strings, each tried as a name and as a value.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"quote\"and\\back", "line\nbreak\ttab"},
        {"ctrl\x01\x1f", "{\"not\":\"an object\"}"},
        {"分数_🙂", "最高分"},
        {"bad\xff\xfeutf8", "cut\xe5\x88"},
        {"", ""},
    };
    for (const auto& [name, value] : texts) AnalyticsManager::Instance()->OnEvent(name, value);

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), texts.size()) << "a line break in a text must not split its line";
    for (size_t i = 0; i < lines.size(); ++i) {
        nlohmann::json json;
        ASSERT_NO_THROW(json = nlohmann::json::parse(lines[i])) << lines[i];
        // Index 3 is the pair with broken UTF-8 and cannot come back unchanged. The others must
        // match byte for byte.
        if (i < 3 || i == 4) {
            EXPECT_EQ(json["event"], texts[i].first);
            EXPECT_EQ(json["value"], texts[i].second);
        } else {
            // The bytes ff and fe are replaced one by one, hence two times ef bf bd between "bad"
            // and "utf8".
            EXPECT_EQ(json["event"], "bad\xef\xbf\xbd\xef\xbf\xbdutf8") << "broken bytes become U+FFFD";
        }
    }
}

TEST(AnalyticsSinkMemory, WithoutDataFolderLinesAreKeptInMemory) {
    GameHarness memory(testing_support::MemoryOnly());
    AnalyticsManager::Instance()->OnEvent("Level_Start");
    AnalyticsSink& sink = AnalyticsSink::Of(memory.app());
    EXPECT_TRUE(sink.FilePath().empty());
    ASSERT_EQ(sink.Lines().size(), 1u);
    EXPECT_EQ(EventsOf(sink.Lines(), "analytics"), std::vector<std::string>{"Level_Start"});
}

// Only the highest band reached is sent: 1500 gives Score1500 alone. The first band starts above
// its number, so 550 gets none and 551 gets Score550, while 1000 and 1500 already belong to their
// own bands.
TEST(AnalyticsClassic, ResultSendsItsScoreBand) {
    struct Case {
        int score;
        const char* band;  // nullptr: none
    };
    for (const Case& c : {Case{550, nullptr}, Case{551, "Score550"}, Case{999, "Score550"},
                          Case{1000, "Score1000"}, Case{1499, "Score1000"}, Case{1500, "Score1500"}}) {
        SCOPED_TRACE(c.score);
        // A new harness per case keeps the event file and the completed-game count from carrying
        // over. Otherwise the count of 1 checked below would hold for the first case only.
        GameHarness game;
        PlayerManager::Instance()->Init();
        BlockAnalytics& analytics = *BlockAnalytics::Instance();
        analytics.Init();
        analytics.FinishClassicLevel(c.score);

        // The game is finished here without a StartClassicLevel before it, and no
        // first_game_complete is expected beside the band.
        std::vector<std::string> expected = {"Level_Complete"};
        if (c.band) expected.push_back(c.band);
        const std::vector<std::string> lines = AnalyticsFileLines(game.dataDir());
        EXPECT_EQ(EventsOf(lines, "analytics"), expected);
        EXPECT_EQ(nlohmann::json::parse(lines.at(0))["value"], c.score);
        // The in-memory record keeps the value as text, while the JSON line holds a number.
        EXPECT_EQ(analytics.events.at(0).value, std::to_string(c.score));
        EXPECT_EQ(analytics.GetCompleteGame(), 1);
    }
}

TEST_F(AnalyticsTest, BestScoreNamesTheHundredReached) {
    BlockAnalytics& analytics = StartUp();
    // The value names the hundred the score lies in and the next one, so 1200 sits at the bottom
    // of 1200_1300.
    analytics.LogBestScoreRecord(1200);
    EXPECT_EQ(LinesWithoutTime(FileLines()),
              std::vector<std::string>{R"({"channel":"analytics","event":"BestScore","value":"1200_1300"})"});
}

TEST_F(AnalyticsTest, DailyLevelSendsProgressUnderItsGroupAndLevelKeys) {
    BlockAnalytics& analytics = StartUp();
    // Collect levels use the prefix C2, and level 37 lies in group 01. The level number is padded
    // to five digits, giving L00037. The general event comes first, then the level's progress,
    // then the event of the mode.
    analytics.FinishDailyLevel(GameMode::CollectChallenge, 37);
    EXPECT_EQ(
        LinesWithoutTime(FileLines()),
        (std::vector<std::string>{
            R"({"channel":"analytics","event":"Daily_Complete"})",
            R"({"channel":"analytics","event":"level_finish","level01":"C2_01","level02":"L00037","score":0})",
            R"({"channel":"analytics","event":"Daily_Collect_Complete"})",
        }));

    // These calls pin the group edges: 500 is still in group 01, 501 is in group 02 and 1000 is
    // already in group 03. The prefix follows the mode: C1 for score, C2 for collect, C3 for
    // clear.
    EXPECT_EQ(BlockAnalytics::ChallengeGroup(GameMode::ScoreChallenge, 500), "C1_01");
    EXPECT_EQ(BlockAnalytics::ChallengeGroup(GameMode::ClearChallenge, 501), "C3_02");
    EXPECT_EQ(BlockAnalytics::ChallengeGroup(GameMode::CollectChallenge, 1000), "C2_03");
    // A mode without a challenge group gets an empty string and one error line in the log.
    EXPECT_EQ(BlockAnalytics::ChallengeGroup(GameMode::JigsawLevel, 3), "");
    EXPECT_EQ(Errors("ChallengeGroup Error! mode: JigsawLevel"), 1);
}

TEST_F(AnalyticsTest, FirstGameEventsAreSentOnceAcrossRelaunches) {
    BlockAnalytics* analytics = &StartUp();
    ASSERT_TRUE(analytics->isNewPlayer);
    analytics->StartClassicLevel();
    // The play is recorded before the relaunch, after which isNewPlayer must read false. The first
    // completion is still owed at that point and has to be sent all the same.
    PlayerManager::Instance()->AddSudokuLevelPlayTimes();
    analytics->StartClassicLevel();  // a second game in the same run

    Relaunch();
    analytics = BlockAnalytics::Instance();
    EXPECT_FALSE(analytics->isNewPlayer);
    // The first game was started in the run before but is finished only here, and in another mode.
    // The later classic game must not send the event again.
    analytics->StartDailyLevel(GameMode::ScoreChallenge, 3);
    analytics->FinishDailyLevel(GameMode::ScoreChallenge, 3);

    Relaunch();
    analytics = BlockAnalytics::Instance();
    analytics->StartClassicLevel();
    analytics->FinishClassicLevel(700);

    const std::vector<std::string> lines = FileLines();
    for (const char* channel : {"analytics", "attribution"}) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(Count(EventsOf(lines, channel), "first_game_start"), 1);
        EXPECT_EQ(Count(EventsOf(lines, channel), "first_game_complete"), 1);
    }
    // Four games were started over the three runs but only two were finished, and the count
    // follows the finished ones.
    EXPECT_EQ(analytics->GetCompleteGame(), 2);
    EXPECT_EQ(Vorn::VornPlayerPrefs::GetInt(BlockAnalytics::kPrefsCompleteGame), 2);
}

TEST_F(AnalyticsTest, PlayerFromBeforeTheCountStartsAtFiftyAndSendsNoFirstGame) {
    PlayerManager::Instance()->Init();
    // A play is recorded without BlockAnalytics ever being started, which leaves a player with a
    // history but no stored count. After the relaunch Init takes 50 for such a player, and the
    // next finished game stores 51.
    PlayerManager::Instance()->AddSudokuLevelPlayTimes();
    h.Relaunch();

    BlockAnalytics& analytics = StartUp();
    EXPECT_EQ(analytics.GetCompleteGame(), 50);
    analytics.StartClassicLevel();
    analytics.FinishClassicLevel(100);
    EXPECT_EQ(Vorn::VornPlayerPrefs::GetInt(BlockAnalytics::kPrefsCompleteGame), 51);
    EXPECT_EQ(EventsOf(FileLines(), "analytics"),
              (std::vector<std::string>{"Level_Start", "Level_Complete"}));
    EXPECT_TRUE(EventsOf(FileLines(), "attribution").empty());
}

TEST_F(AnalyticsTest, RunningTimeMarksAreSentOnceEach) {
    StartUp();
    AnalyticsManager& facade = *AnalyticsManager::Instance();
    // The frame has to pass before the call, since LogGameTimeSpan compares the time played so far
    // with the marks.
    auto playFrame = [&](float dt) {
        h.Step(1, dt);
        facade.LogGameTimeSpan();
    };
    // 1199 s is one second short of twenty minutes. The next frame makes 1200 s and sends the
    // first mark, under two names on the analytics channel and one on attribution.
    playFrame(1199);
    EXPECT_TRUE(FileLines().empty());
    playFrame(1);
    playFrame(1300);  // 2500 s: both later marks at once
    // At 2501 s all marks are behind, so this frame must add no event.
    playFrame(1);
    EXPECT_EQ(EventsOf(FileLines(), "analytics"),
              (std::vector<std::string>{"playgame_20minute", "GameTimeMore20Min", "GameTimeMore30Min",
                                        "GameTimeMore40Min"}));
    EXPECT_EQ(EventsOf(FileLines(), "attribution"), std::vector<std::string>{"playgame_20minute"});
    EXPECT_DOUBLE_EQ(facade.playSeconds, 2501);
}

// A back end that cannot write costs the game one error line and nothing else.
TEST(AnalyticsSinkFailure, UnwritableFileLogsOnceAndTheGameGoesOn) {
    enum class Obstacle { DataFolderIsAFile, FileIsAFolder, DiskFull };
    for (Obstacle obstacle : {Obstacle::DataFolderIsAFile, Obstacle::FileIsAFolder, Obstacle::DiskFull}) {
        SCOPED_TRACE(static_cast<int>(obstacle));
        // /dev/full is a Linux device whose writes fail for lack of space. Systems without it skip
        // this case.
        if (obstacle == Obstacle::DiskFull && !std::filesystem::exists("/dev/full")) continue;
        // Declared before the harness, so it is destroyed after it and the folder outlives the
        // running game.
        testing_support::TempFolder temp;
        testing_support::HarnessOptions options;
        options.dataDir = temp.path() / "data";
        std::filesystem::create_directories(options.dataDir);
        const std::filesystem::path file = options.dataDir / AnalyticsSink::kFileName;
        if (obstacle == Obstacle::DataFolderIsAFile) {
            // The folder is still empty, so remove succeeds and a plain file can take its name. No
            // path below it can then be opened.
            std::filesystem::remove(options.dataDir);
            std::ofstream(options.dataDir) << "not a folder";
        } else if (obstacle == Obstacle::FileIsAFolder) {
            std::filesystem::create_directory(file);
        } else {
            // Opening the link works and only writing fails, so this case covers an error that
            // shows up after a successful open.
            std::filesystem::create_symlink("/dev/full", file);
        }

        GameHarness game(options);
        PlayerManager::Instance()->Init();
        BlockAnalytics& analytics = *BlockAnalytics::Instance();
        analytics.Init();
        analytics.StartClassicLevel();
        analytics.FinishClassicLevel(1200);
        game.Step(3);

        int sinkErrors = 0;
        for (const std::string& line : game.log().Texts(engine::LogLevel::Error))
            sinkErrors += line.find("AnalyticsSink: cannot") != std::string::npos;
        // Every event of the run fails to reach the file, yet the log may hold one sink error
        // only, not one per event.
        EXPECT_EQ(sinkErrors, 1);
        AnalyticsSink& sink = AnalyticsSink::Of(game.app());
        EXPECT_FALSE(sink.FileWritable());
        EXPECT_EQ(EventsOf(sink.Lines(), "analytics"),
                  (std::vector<std::string>{"Level_Start", "first_game_start", "Level_Complete", "Score1000",
                                            "first_game_complete"}));

        if (obstacle == Obstacle::FileIsAFolder) {
            // Once the file can be written again, the next event reaches it.
            std::filesystem::remove(file);
            // The sink has to try the file again on a new event for this to pass. Just the new
            // event is found in the file: the ones sent during the failure stay in memory and are
            // not written later.
            analytics.LogDailyTipClickTimes();
            EXPECT_TRUE(sink.FileWritable());
            EXPECT_EQ(EventsOf(AnalyticsFileLines(options.dataDir), "analytics"),
                      std::vector<std::string>{"DailyTipClickTimes"});
        }
    }
}

TEST(AnalyticsSinkFile, LineCutShortByAnEarlierRunIsEndedBeforeTheNextOne) {
    GameHarness game;
    // The temporary stream closes at the end of this statement, so the fragment is on disk before
    // the first event. It has no line break at its end.
    std::ofstream(game.dataDir() / AnalyticsSink::kFileName)
        << R"({"time":"2026-12-28T10:00:00+00:00","chan)";
    AnalyticsManager::Instance()->OnEvent("Level_Start");
    const std::vector<std::string> lines = AnalyticsFileLines(game.dataDir());
    // The fragment stays as the first line. Without a break put in before it, the new event would
    // be glued to the fragment and neither could be parsed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Level_Start");
}

}  // namespace
