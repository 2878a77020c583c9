#include <gtest/gtest.h>

#include "progress/ProgressFixture.h"
#include "runtime/RecordJson.h"

using engine::DateTime;
using ninefold::record_json::FormatDate;
using ninefold::record_json::ParseDate;
using progress_test::ScopedTimeZone;

namespace {

// Central European time: +01:00 in winter, +02:00 in summer.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(RecordDates, AreWrittenWithTheLocalZonesOffsetOfThatDay) {
    ScopedTimeZone zone(kCentralEurope);
    EXPECT_EQ(FormatDate({2026, 12, 29}), "2026-12-29T00:00:00+01:00");
    EXPECT_EQ(FormatDate({2026, 7, 1, 18, 5, 9}), "2026-07-01T18:05:09+02:00");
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
    ASSERT_TRUE(read) << GetParam().text;
    EXPECT_EQ(*read, GetParam().local) << GetParam().text;
}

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

TEST(RecordDates, WhatIsNotADateIsRefused) {
    for (const char* text : {"", "yesterday", "2026-13-01", "2026-02-29", "2026-12-29T24:00:00",
                             "2026-12-29T10", "2026-12-29T10:00:00+1", "2026-12-29T10:00:00.+01:00",
                             "0000-01-01", "2026-12-29X", "2026-12-29T10:00:00+01:00 "})
        EXPECT_FALSE(ParseDate(text)) << text;
}

}  // namespace
