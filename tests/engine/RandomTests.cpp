// Seeded draws are the same on every compiler and library: levels, daily boards and the
// bot's games are reproduced from seeds alone.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/Random.h"

namespace {

struct PinnedDraws {
    uint64_t seed;
    int min;
    int maxExclusive;
    std::array<int, 8> first;
};

TEST(Random, FirstIntDrawsOfSeedsArePinned) {
    // Worked out apart from the game, from the published definition of the 64-bit Mersenne twister.
    const PinnedDraws table[] = {
        {5489, 0, 10, {7, 2, 7, 9, 0, 4, 2, 0}},
        {1, 0, 81, {10, 11, 36, 1, 28, 73, 38, 6}},
        {20261230, -5, 5, {0, -4, 1, 2, -1, 0, -3, -3}},
        {42, 1, 44, {33, 28, 33, 6, 39, 5, 25, 17}},
        {7,
         0,
         INT_MAX,
         {1620030104, 2038608809, 252145248, 1915368961, 303378371, 118311656, 1787829486, 1934261018}},
        {99,
         INT_MIN,
         INT_MAX,
         {-281129171, 2066401049, 730565553, -1549348739, 614858808, -94856300, 1150554595, -995455149}},
    };
    for (const PinnedDraws& row : table) {
        engine::Random random(row.seed);
        std::vector<int> drawn;
        for (size_t i = 0; i < row.first.size(); ++i)
            drawn.push_back(random.Range(row.min, row.maxExclusive));
        EXPECT_EQ(drawn, std::vector<int>(row.first.begin(), row.first.end())) << "seed " << row.seed;
        // Seeding again starts the same sequence.
        random.Seed(row.seed);
        EXPECT_EQ(random.Range(row.min, row.maxExclusive), row.first[0]) << "seed " << row.seed;
    }
}

TEST(Random, EmptyAndOneValueRangesGiveTheirLowEndWithoutUsingADraw) {
    engine::Random a(5489), b(5489);
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(4, -2), 4);
    EXPECT_EQ(a.Range(0, 1), 0);
    EXPECT_EQ(a.Range(0, 10), b.Range(0, 10));
}

TEST(Random, SmallRangesAreEvenlyDrawn) {
    // Three values over 30,000 draws: each within 3% of a third (far outside chance otherwise).
    engine::Random random(2026);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) ++counts[random.Range(0, 3)];
    for (int c : counts) EXPECT_NEAR(c, 10000, 300);
}

TEST(Random, ScriptedIntsAreClampedIntoTheirRange) {
    engine::Random random(1);
    random.Script({2.7, -4.0, 99.0});
    EXPECT_EQ(random.Range(0, 5), 2);
    EXPECT_EQ(random.Range(0, 5), 0);
    EXPECT_EQ(random.Range(0, 5), 4);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
}

}  // namespace
