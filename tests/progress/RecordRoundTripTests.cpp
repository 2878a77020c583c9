// Every stored record, written, read back and written again, gives the same text byte for byte:
// a member the reader misses, or one it reads into another field, shows as a difference. The
// texts set every member to a value other than its default, so a member left at its default by
// the reader shows too. A record that names its fields but is missing here fails the last test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataMapInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "runtime/RecordJson.h"

namespace record_round_trip_tests {
namespace {

using namespace ninefold;

// Dates are stored with the local zone's offset: make them in the zone the test runs in.
std::string Date(int year, int month, int day, int hour, int minute) {
    // The quotes are part of the result, so it can be set straight into a stored text as a JSON
    // string. Seconds are fixed at 0.
    return '"' + record_json::FormatDate(engine::DateTime{year, month, day, hour, minute, 0}) + '"';
}

// The names stand in the order in which the writer puts them out, since the texts are compared as
// strings: the same members in another order would fail. Shared by the map's own sample and the
// level's, which holds a map inside it.
const std::string kMapInfo =
    R"({"containerLocationsName":["slot0","slot2"],"mapData":{"0":{"3":1,"4":2},"8":{"0":0}},)"
    R"("containerLocIds":[0,2],"containersId":[5,17,9],"extraContainerId":9,"mapMatrix":[[1,0],[0,2]]})";
const std::string kDailyInfo = R"({"modeId":2,"levelIndex":14,"finishTimes":3,"isGetReward":true})";
const std::string kLevelRow = R"({"levelId":3,"fileId":12,"unLockScore":4000})";

// Ties a record type to its stored text, so that one type parameter brings both to the test. Text
// has no general body: a type listed in Records without its own Text fails at link time.
template <class T>
struct Sample {
    using Record = T;
    static std::string Text();
};

// The scores are out of order (400, 2600, 90) so that sorting them on the way shows, and trophy
// list 7 is empty so that a key without entries must be kept.
template <>
std::string Sample<DataPlayerInfo>::Text() {
    return R"({"startTimes":12,"dailyStartTimes":3,"bestScoreEver":2600,"coins":321,"mTrophyToScoreRank":3,)"
           R"("trophyList":{"4":[1,2],"7":[]},"scoreRecords":[400,2600,90]})";
}
// A null containerWeightList has to come back as null: leaving the name out, or writing an empty
// list, changes the text.
template <>
std::string Sample<DataLevelSudokuInfo>::Text() {
    return R"({"gameState":2,"score":130,"containerWeightList":null,"mapInfo":)" + kMapInfo +
           R"(,"hasRevived":true,"hasBreakingRecord":true,"gameMode":0})";
}
template <>
std::string Sample<DataMapInfo>::Text() {
    return kMapInfo;
}
template <>
std::string Sample<DataDailyInfo>::Text() {
    return kDailyInfo;
}
// Two levels of keys: 202612, then 29, with two equal entries that must both stay. 202701 has
// nothing under it and must still be written as {}.
template <>
std::string Sample<DataPlayerDailyInfo>::Text() {
    return R"({"levelIndexOffset":7,"dailyCompletedDic":{"202612":{"29":[)" + kDailyInfo + "," + kDailyInfo +
           R"(]},"202701":{}}})";
}
template <>
std::string Sample<DataDailyTaskInfo>::Text() {
    return R"({"today":29,"sudokuFinishTimes":4,"finishDailyTask":true,"hasShown":true})";
}
template <>
std::string Sample<DataGuidenceInfo>::Text() {
    return R"({"greenHands":true})";
}
template <>
std::string Sample<DataPlayerProps>::Text() {
    return R"({"rotate":5,"refresh":2})";
}
template <>
std::string Sample<DataPlayerRank>::Text() {
    return R"({"rank":4,"rankIcon":"1x-img_trophy04"})";
}
template <>
std::string Sample<DataPlayerRewardInfo>::Text() {
    return R"({"currentPhase":3,"scoreInTotal":1234,"targetScore":400})";
}
// Four different numbers, so that two periods swapped in the reader show. The date is made by Date
// and not written out, because its offset changes with the zone.
template <>
std::string Sample<DataPlayerScoreRecord>::Text() {
    return R"({"bestScoreToday":10,"bestScoreThisWeek":20,"bestScoreThisMonth":30,"bestScoreThisYear":40,)"
           R"("logicDate":)" +
           Date(2026, 12, 29, 8, 30) + "}";
}
template <>
std::string Sample<DataGameSettingInfo>::Text() {
    return R"({"soundOn":false,"musicOn":true,"videoOn":false})";
}
template <>
std::string Sample<DataChallengeMonthlyRecord>::Text() {
    return R"({"monthlyDic":{"202612":[1,5,29],"202701":[]},"monthlyRewrd":2})";
}
template <>
std::string Sample<DataJigaswLevelIDIndex>::Text() {
    return kLevelRow;
}
// Midnight on 1 January is a sharp case for the dates: losing one hour on the way would give 31
// December 2026, with another day, month and year.
template <>
std::string Sample<DataJigsawLevel>::Text() {
    return R"({"currentLevel":2,"recordScores":350,"LevelFileIdIndexList":[)" + kLevelRow +
           R"(,{"levelId":4,"fileId":2,"unLockScore":6000}],"levelFinishedDate":{"1":)" +
           Date(2026, 11, 3, 21, 5) + R"(,"2":)" + Date(2027, 1, 1, 0, 0) + "}}";
}

template <class T>
std::string Write(const T& record) {
    return record_json::Dump(record.ToJson());
}

template <class S>
class RecordRoundTripTest : public ::testing::Test {};

using Records =
    ::testing::Types<Sample<DataPlayerInfo>, Sample<DataLevelSudokuInfo>, Sample<DataMapInfo>,
                     Sample<DataDailyInfo>, Sample<DataPlayerDailyInfo>, Sample<DataDailyTaskInfo>,
                     Sample<DataGuidenceInfo>, Sample<DataPlayerProps>, Sample<DataPlayerRank>,
                     Sample<DataPlayerRewardInfo>, Sample<DataPlayerScoreRecord>, Sample<DataGameSettingInfo>,
                     Sample<DataChallengeMonthlyRecord>, Sample<DataJigaswLevelIDIndex>,
                     Sample<DataJigsawLevel>>;
TYPED_TEST_SUITE(RecordRoundTripTest, Records);

// The three parts catch different slips. The first compares with text written by hand, so it also
// fixes names and order; the second feeds the writer's own output back; the third starts from the
// default values, which the samples set out to avoid.
TYPED_TEST(RecordRoundTripTest, WritesReadsAndWritesTheSameText) {
    using Record = typename TypeParam::Record;
    const std::string stored = TypeParam::Text();

    // The stored text itself reads and writes back unchanged.
    std::string fault;
    std::optional<Json> json = record_json::Parse(stored);
    ASSERT_TRUE(json) << stored;
    std::optional<Record> read = Record::FromJson(*json, fault);
    ASSERT_TRUE(read) << fault;
    const std::string written = Write(*read);
    EXPECT_EQ(written, stored);

    // And once more from what was written.
    std::optional<Record> again = Record::FromJson(*record_json::Parse(written), fault);
    ASSERT_TRUE(again) << fault;
    EXPECT_EQ(Write(*again), written);

    // A record as the game makes it anew writes, reads and writes the same too.
    const std::string fresh = Write(Record{});
    std::optional<Record> freshRead = Record::FromJson(*record_json::Parse(fresh), fault);
    ASSERT_TRUE(freshRead) << fault;
    EXPECT_EQ(Write(*freshRead), fresh);
}

// Each record that names its stored fields has a sample above.
TEST(RecordRoundTripCoverageTest, EveryRecordHasASample) {
    // Kept by hand, apart from Records. A new record needs three things: a Text above, its Sample
    // in Records, and its name here, spelled just as in its declaration. The name alone adds no
    // round trip.
    const std::set<std::string> covered = {"DataPlayerInfo",
                                           "DataLevelSudokuInfo",
                                           "DataMapInfo",
                                           "DataDailyInfo",
                                           "DataPlayerDailyInfo",
                                           "DataDailyTaskInfo",
                                           "DataGuidenceInfo",
                                           "DataPlayerProps",
                                           "DataPlayerRank",
                                           "DataPlayerRewardInfo",
                                           "DataPlayerScoreRecord",
                                           "DataGameSettingInfo",
                                           "DataChallengeMonthlyRecord",
                                           "DataJigaswLevelIDIndex",
                                           "DataJigsawLevel"};
    const std::filesystem::path src = std::filesystem::path(NINEFOLD_SOURCE_DIR) / "src";
    // Matches at the start of a line only, so an indented nested type doesn't become the current
    // one. From "struct DataMapInfo {" it takes DataMapInfo.
    const std::regex structLine(R"(^(?:struct|class) (\w+))");
    std::set<std::string> named;
    for (const char* folder : {"progress", "jigsaw"}) {
        // Reads the headers directly in the folder, not those in folders below it.
        for (const auto& entry : std::filesystem::directory_iterator(src / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream file(entry.path());
            std::string line, current;
            std::smatch match;
            while (std::getline(file, line)) {
                if (std::regex_search(line, match, structLine)) current = match[1];
                // The line is credited to the last unindented struct or class seen in this file,
                // so a declaration must keep its name on the same line as the keyword. Fields is
                // found by this exact text, spacing included.
                if (line.find("static void Fields(") != std::string::npos) named.insert(current);
            }
        }
    }
    // Fails both ways: for a record in the headers that the list lacks, and for a listed name
    // whose Fields is no longer found.
    EXPECT_EQ(named, covered);
}

}  // namespace
}  // namespace record_round_trip_tests
