/*
 * Checks the parser for the table of reward phases. A good table comes back as a list in its
 * written order. A bad one gives no table at all, and the log names the first offending phase and
 * member.
 */
#include <gtest/gtest.h>

#include "progress/PhaseRewardConfig.h"
#include "support/GameHarness.h"

using ninefold::PhaseRewardConfig;

namespace {

TEST(PhaseTable, ReadsPhasesInOrder) {
    testing_support::GameHarness h;
    auto phases = PhaseRewardConfig::ParseTable(
        R"([{"score":0,"target":200,"rewards":{"prop":1}},{"score":1500,"target":400,"rewards":{"prop":2,"coin":5}},)"
        R"({"score":1500,"target":0}])");
    // Both assertions guard the code below, which dereferences the result and indexes into it.
    ASSERT_TRUE(phases);
    ASSERT_EQ(phases->size(), 3u);
    EXPECT_EQ((*phases)[1].rewards.at("prop"), 2);
    EXPECT_EQ((*phases)[1].rewards.at("coin"), 5);
    // A phase without rewards or target parses; the reward manager refuses to pay it.
    EXPECT_TRUE((*phases)[2].rewards.empty());
    // An empty array is a valid table with no phases, which differs from a refused table, where no
    // list is returned.
    EXPECT_TRUE(PhaseRewardConfig::ParseTable("[]")->empty());
}

struct BadTable {
    const char* text;
    // The part of the log message between the brackets; the test supplies the fixed words around
    // it.
    const char* fault;
};

class PhaseTableRefused : public ::testing::TestWithParam<BadTable> {};

TEST_P(PhaseTableRefused, WithTheFaultNamed) {
    testing_support::GameHarness h;
    EXPECT_FALSE(PhaseRewardConfig::ParseTable(GetParam().text));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                                 std::string("PhaseRewardConfig is not a table of phases (") +
                                     GetParam().fault + "); no phase rewards are paid"));
}

// Phases are counted from 1 in the messages. Start scores may not fall from one phase to the next:
// 100 after 500 is refused, while the good table above has 1500 twice and passes. One bad phase
// rejects the whole table.
INSTANTIATE_TEST_SUITE_P(
    PhaseTable, PhaseTableRefused,
    ::testing::Values(
        BadTable{"", "not JSON"}, BadTable{"[{\"score\":0,", "not JSON"},
        BadTable{R"({"score":0})", "not an array"}, BadTable{"[7]", "phase 1: not an object"},
        BadTable{R"([{"score":1.5}])", "phase 1: score: not an integer"},
        BadTable{R"([{"score":0,"rewards":{"prop":"one"}}])", "phase 1: rewards.prop: not an integer"},
        BadTable{R"([{"score":0,"rewards":[1]}])", "phase 1: rewards: not an object"},
        BadTable{R"([{"score":-1,"target":10}])", "phase 1: score and target cannot be negative"},
        BadTable{R"([{"score":0,"target":10,"rewards":{"coin":-5}}])",
                 "phase 1: the reward 'coin' is negative"},
        BadTable{R"([{"score":0,"target":10,"rewards":{"prop":0}}])", "phase 1: a gift of no props"},
        BadTable{R"([{"score":500,"target":10},{"score":100,"target":10}])",
                 "phase 2: begins before phase 1"}),
    [](const auto& info) { return "Table" + std::to_string(info.index); });

}  // namespace
