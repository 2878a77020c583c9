/*
 * Checks how stored records turn into text and back, in two parts. Dates are written with the
 * offset of the local zone and read back into local time, so those tests set the zone first.
 * Records can reach text by two paths, directly through Text or by building a Json and dumping it,
 * and both must give the same bytes. That is tried on a made-up record with awkward values and on
 * the record files of the fuzz corpus.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "jigsaw/DataJigsawLevel.h"
#include "progress/DataChallengeMonthlyRecord.h"
#include "progress/DataDailyTaskInfo.h"
#include "progress/DataGameSettingInfo.h"
#include "progress/DataGuidenceInfo.h"
#include "progress/DataLevelSudokuInfo.h"
#include "progress/DataPlayerDailyInfo.h"
#include "progress/DataPlayerInfo.h"
#include "progress/DataPlayerProps.h"
#include "progress/DataPlayerRank.h"
#include "progress/DataPlayerRewardInfo.h"
#include "progress/DataPlayerScoreRecord.h"
#include "progress/ProgressFixture.h"
#include "runtime/RecordJson.h"

using engine::DateTime;
using ninefold::Json;
using ninefold::record_json::Dump;
using ninefold::record_json::FormatDate;
using ninefold::record_json::ParseDate;
using ninefold::record_json::Text;
using progress_test::ScopedTimeZone;

namespace {

// Central European time: +01:00 in winter, +02:00 in summer.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(RecordDates, AreWrittenWithTheLocalZonesOffsetOfThatDay) {
    ScopedTimeZone zone(kCentralEurope);
    EXPECT_EQ(FormatDate({2026, 12, 29}), "2026-12-29T00:00:00+01:00");
    EXPECT_EQ(FormatDate({2026, 7, 1, 18, 5, 9}), "2026-07-01T18:05:09+02:00");
    // POSIX zone strings count hours west of Greenwich as positive, so EST5 gives -05:00 just as
    // CET-1 gives +01:00. This zone takes over from the outer one until the test ends.
    ScopedTimeZone west("EST5");
    EXPECT_EQ(FormatDate({2026, 12, 29}), "2026-12-29T00:00:00-05:00");
}

struct ReadCase {
    const char* text;
    DateTime local;  // as read in Central Europe
};

class RecordDateRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordDateRead, GivesTheLocalTime) {
    ScopedTimeZone zone(kCentralEurope);
    std::optional<DateTime> read = ParseDate(GetParam().text);
    // Must stop the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(read) << GetParam().text;
    EXPECT_EQ(*read, GetParam().local) << GetParam().text;
}

// Text without an offset is taken as local time, and fractions of a second are dropped. With an
// offset the moment is converted: midnight at +03:00 is 21:00 UTC the day before, which is 22:00
// at +01:00. Midnight on 1 July at -0400 is 04:00 UTC, which is 06:00 in summer time.
INSTANTIATE_TEST_SUITE_P(RecordDates, RecordDateRead,
                         ::testing::Values(ReadCase{"2026-12-29T00:00:00+01:00", {2026, 12, 29}},
                                           ReadCase{"2026-12-29", {2026, 12, 29}},
                                           ReadCase{"2026-12-29T07:30", {2026, 12, 29, 7, 30, 0}},
                                           ReadCase{"2026-12-29T00:00:00.1234567+01:00", {2026, 12, 29}},
                                           // Written in another zone: the same moment in local time.
                                           ReadCase{"2026-12-28T23:00:00Z", {2026, 12, 29}},
                                           ReadCase{"2026-12-29T00:00:00+03:00", {2026, 12, 28, 22, 0, 0}},
                                           ReadCase{"2026-07-01T00:00:00-0400", {2026, 7, 1, 6, 0, 0}}),
                         [](const auto& info) { return "Text" + std::to_string(info.index); });

// Each text breaks one rule: 2026 is no leap year, hour 24 is out of range, an hour needs its
// minutes, an offset needs more than one digit, a decimal point needs digits after it, and nothing
// may follow the date, not even a space.
TEST(RecordDates, WhatIsNotADateIsRefused) {
    for (const char* text : {"", "yesterday", "2026-13-01", "2026-02-29", "2026-12-29T24:00:00",
                             "2026-12-29T10", "2026-12-29T10:00:00+1", "2026-12-29T10:00:00.+01:00",
                             "0000-01-01", "2026-12-29X", "2026-12-29T10:00:00+01:00 "})
        EXPECT_FALSE(ParseDate(text)) << text;
}

// A record of every kind of member, for the writer that goes straight to text.
enum class Shade { none = 0, dark = 7 };

struct Inner {
    int count = 0;
    // One member list serves both directions: v is the writer or the reader. Self is deduced, so
    // ToJson can pass a const record through the same function.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("count", r.count);
    }
    Json ToJson() const { return ninefold::record_json::WriteFields(*this); }
    static std::optional<Inner> FromJson(const Json& json, std::string& fault) {
        return ninefold::record_json::ReadFields<Inner>(json, fault);
    }
};

struct EveryMember {
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value can't
    // be a plain negated literal.
    int number = -2147483647 - 1;
    bool on = true;
    std::string name;
    DateTime when{2026, 7, 1, 18, 5, 9};
    Shade shade = Shade::dark;
    std::optional<int> missing;
    std::optional<Inner> present = Inner{3};
    std::vector<Inner> list = {Inner{1}, Inner{-1}};
    std::vector<std::vector<int>> empty = {{}, {}};
    // The map runs in number order, -4, 2, 10, while the same keys sorted as text run -4, 10, 2.
    // Both paths to text must settle on one order.
    std::map<int, std::string> byNumber = {{-4, "a"}, {10, "b"}, {2, "c"}};
    // Keys need escaping just as values do, and an empty key is legal in JSON.
    std::map<std::string, int> byName = {{"z\"q", 1}, {"", 2}};
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("number", r.number);
        v("on", r.on);
        v("name", r.name);
        v("when", r.when);
        v("shade", r.shade);
        v("missing", r.missing);
        v("present", r.present);
        v("list", r.list);
        v("empty", r.empty);
        v("byNumber", r.byNumber);
        v("byName", r.byName);
        // Written without a member behind them, so the direct writer has to put them in the same
        // place and form as the Json does.
        v.WriteOnly("old", nullptr);
        v.WriteOnly("derived", std::string("x"));
    }
    Json ToJson() const { return ninefold::record_json::WriteFields(*this); }
    static std::optional<EveryMember> FromJson(const Json& json, std::string& fault) {
        return ninefold::record_json::ReadFields<EveryMember>(json, fault);
    }
};

TEST(RecordText, IsTheTextOfTheRecordsJson) {
    ScopedTimeZone zone(kCentralEurope);
    // The control characters carry an explicit length because the string starts with a zero byte,
    // where a plain literal would end. The last three entries are not valid UTF-8, and both paths
    // must treat the bad bytes alike.
    const std::string names[] = {"",
                                 "plain / slash",
                                 "quote \" and backslash \\",
                                 "\b\f\n\r\t",
                                 std::string("\0\x01\x1b\x1f\x7f", 5),
                                 "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
                                 "not UTF-8 \xff\xfe",
                                 "cut short \xc3",
                                 "a surrogate \xed\xa0\x80"};
    for (const std::string& name : names) {
        EveryMember record;
        record.name = name;
        // Puts the same text through the key path. For the empty name this overwrites the existing
        // entry, turning its 2 into 5, instead of adding a third.
        record.byName[name] = 5;
        EXPECT_EQ(Text(record), Dump(record.ToJson())) << name;
    }
    // Covers empty containers and an unset optional, where separators and brackets are easily
    // written differently.
    EveryMember cleared;
    cleared.present.reset();
    cleared.list.clear();
    cleared.byNumber.clear();
    EXPECT_EQ(Text(cleared), Dump(cleared.ToJson()));
}

// Reads in binary so that line ends stay as stored. A file that can't be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The Json need not belong to T. If T refuses it, only the default record is compared, so any file
// can be tried with any record type.
template <class T>
void ExpectTextOfJson(const Json& json, const std::string& where) {
    std::string fault;
    std::optional<T> record = T::FromJson(json, fault);
    if (record) {
        EXPECT_EQ(Text(*record), Dump(record->ToJson())) << where;
    }
    // Const on purpose: both ways to text must work without changing the record.
    const T plain{};
    EXPECT_EQ(Text(plain), Dump(plain.ToJson())) << where;
}

// Every stored record of the game, as the seed records of its fuzz target hold them.
TEST(RecordText, IsTheTextOfEveryStoredRecordsJson) {
    using namespace ninefold;
    // Counts the files that parsed, so that the test can't pass by comparing nothing.
    int read = 0;
    // Throws if the directory doesn't exist, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NINEFOLD_SOURCE_DIR) /
                                                                 "fuzz/corpus/records")) {
        std::optional<Json> json = record_json::Parse(ReadFile(entry.path()));
        // Text that isn't JSON can't fill a record, so such seeds are skipped and not counted.
        if (!json) continue;
        ++read;
        const std::string where = entry.path().filename().string();
        // Each file is offered to every type below, whichever it was made for; a new stored record
        // type needs its own line here.
        ExpectTextOfJson<DataPlayerInfo>(*json, where);
        ExpectTextOfJson<DataLevelSudokuInfo>(*json, where);
        ExpectTextOfJson<DataMapInfo>(*json, where);
        ExpectTextOfJson<DataPlayerDailyInfo>(*json, where);
        ExpectTextOfJson<DataDailyTaskInfo>(*json, where);
        ExpectTextOfJson<DataGuidenceInfo>(*json, where);
        ExpectTextOfJson<DataPlayerProps>(*json, where);
        ExpectTextOfJson<DataPlayerRank>(*json, where);
        ExpectTextOfJson<DataPlayerRewardInfo>(*json, where);
        ExpectTextOfJson<DataPlayerScoreRecord>(*json, where);
        ExpectTextOfJson<DataChallengeMonthlyRecord>(*json, where);
        ExpectTextOfJson<DataGameSettingInfo>(*json, where);
        ExpectTextOfJson<DataJigsawLevel>(*json, where);
    }
    EXPECT_GT(read, 10);
}

}  // namespace
