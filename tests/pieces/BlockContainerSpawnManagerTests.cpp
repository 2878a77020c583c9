/*
 * Checks how the spawner chooses shapes: by percentage sections that shift with the score, by the
 * value of the left-spaces source, or by a given id. Tests set score and empty, which the spawner
 * reads through callbacks, and script the random numbers in the order they will be drawn. They
 * then compare the sections, the chosen subset or the pieces. ScriptedLeft shows whether a call
 * consumed the expected draws, which matters because a leftover number would feed the next case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardFixture.h"
#include "engine/Log.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/DataGameOpts.h"
#include "runtime/Messenger.h"

namespace board_tests {
namespace {

using ninefold::BlockContainerSpawnManager;
using ninefold::BlockStyle;

class SpawnTest : public BoardFixture {
  protected:
    // The callbacks capture this and read the fields when called, so a test changes the input by
    // plain assignment. NewContainerWeight puts the starting weights in place.
    SpawnTest() : spawner(*BlockContainerSpawnManager::Instance()) {
        spawner.Init();
        spawner.NewContainerWeight();
        spawner.SetScoreSource([this] { return score; });
        spawner.SetLeftSpacesSource([this] { return empty; });
    }
    BlockContainerSpawnManager::SlotList Slots() { return map().spawnLocations; }

    BlockContainerSpawnManager& spawner;
    int score = 0;
    float empty = 1.0f;
};

TEST_F(SpawnTest, SectionsShiftForOneWaveByScore) {
    // Sections are running totals in percent: weights 0.5, 0.25 and 0.25 give 50, 75 and 100.
    EXPECT_EQ(spawner.probabilitySectionList, (std::vector<int>{50, 75, 100}));
    struct Case {
        int score;
        double draw;
        std::vector<int> sections;
    };
    // The cases probe both sides of each limit. At 5000 a draw of 9 shifts and at 5999 a draw of
    // 10 does not. A shift takes points from the first section and splits them evenly over the
    // other two: 10 points turn 50/25/25 into 40/30/30, hence {40, 70, 100}. At 12000 it takes 45,
    // and the middle bound of 52.5 appears as 53.
    for (const Case& k :
         {Case{5000, 9, {40, 70, 100}}, Case{5999, 10, {50, 75, 100}}, Case{6000, 19, {30, 65, 100}},
          Case{7000, 29, {20, 60, 100}}, Case{8500, 39, {10, 55, 100}}, Case{9999, 40, {50, 75, 100}},
          Case{10000, 49, {10, 55, 100}}, Case{11999, 50, {50, 75, 100}}, Case{12000, 59, {5, 53, 100}},
          Case{40000, 60, {50, 75, 100}}}) {
        score = k.score;
        h.app().random().Script(k.draw);
        spawner.Refresh();
        EXPECT_EQ(spawner.probabilitySectionList, k.sections) << k.score << " draw " << k.draw;
        EXPECT_EQ(h.app().random().ScriptedLeft(), 0u) << k.score;
        // The shift never enters the game's weights, so it cannot accumulate.
        EXPECT_EQ(spawner.GetWeights(), (std::vector<float>{0.5f, 0.25f, 0.25f})) << k.score;
    }
}

TEST_F(SpawnTest, BelowFiveThousandNothingIsDrawnAndANewGameRestarts) {
    score = 12000;
    h.app().random().Script(0);
    spawner.Refresh();
    ASSERT_TRUE(spawner.change);
    score = 4999;
    // A draw of 0 would cause a shift if it were taken. It stays in the script, and the sections
    // keep their values from the wave before.
    h.app().random().Script(0);
    spawner.Refresh();
    EXPECT_EQ(h.app().random().ScriptedLeft(), 1u);
    EXPECT_EQ(spawner.probabilitySectionList, (std::vector<int>{5, 53, 100}));
    spawner.NewContainerWeight();
    EXPECT_FALSE(spawner.change);
    EXPECT_EQ(spawner.probabilitySectionList, (std::vector<int>{50, 75, 100}));
}

TEST_F(SpawnTest, WeightTableCapsAndFloors) {
    ninefold::ContainersWeight w;
    // AddWeight returns what did not fit under the cap: 0.25 + 0.5 is 0.75, so 0.6 is stored and
    // 0.15 comes back.
    EXPECT_FLOAT_EQ(w.AddWeight(1, 0.5f, 0.6f), 0.15f);
    EXPECT_FLOAT_EQ(w.GetWeight(1), 0.6f);
    EXPECT_FLOAT_EQ(w.AddWeight(2, 0.1f, 1.0f), 0.0f);
    // MinusWeight returns what was really removed: 0.7 is asked for, but the weight holds 0.5 and
    // stops at the floor of 0.
    EXPECT_FLOAT_EQ(w.MinusWeight(0, 0.7f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(w.GetWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(w.MinusWeight(2, 0.1f, 0.0f), 0.1f);
    EXPECT_FLOAT_EQ(w.GetWeight(5), 0.0f);  // logged, no effect
    // The range is still the starting one, although the weights are now 0, 0.6 and 0.25.
    EXPECT_EQ(w.GetWeightRange(99999), (std::vector<float>{0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(w.levelDifficulty, ninefold::LevelDifficulty::standard);
}

TEST_F(SpawnTest, PlanOneDrawsASubsetThenAShapePerSlot) {
    // Subset draws at the section bounds, each followed by the shape draw.
    h.app().random().Script({49, 0, 74, 1, 75, 2});
    auto pieces = spawner.SpawnContainers(Slots(), 1);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->id, spawner.easyLevelStyles[0].id);
    EXPECT_EQ(pieces[1]->id, spawner.mediumLevelStyles[1].id);
    EXPECT_EQ(pieces[2]->id, spawner.hardLevelStyles[2].id);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pieces[i]->gameObject()->parent(), scene.slots[i]);
    EXPECT_EQ(h.app().random().ScriptedLeft(), 0u);
}

TEST_F(SpawnTest, PlanTwoBandsAtTheirBoundaries) {
    const std::vector<BlockStyle>* easy = &spawner.easyLevelStyles;
    const std::vector<BlockStyle>* medium = &spawner.mediumLevelStyles;
    const std::vector<BlockStyle>* hard = &spawner.hardLevelStyles;
    struct Case {
        float empty;
        std::vector<double> draws;
        const std::vector<BlockStyle>* subset;
    };
    // Above 0.75 a first draw under 4 gives easy, otherwise a second draw decides between medium
    // and hard. From 0.75 down to 0.66 a low first draw gives hard. At 0.65 and below one draw is
    // enough.
    for (const Case& k :
         {Case{0.76f, {3}, easy}, Case{0.76f, {4, 6}, hard}, Case{0.76f, {4, 5}, medium},
          Case{0.75f, {3}, hard}, Case{0.75f, {4, 5}, medium}, Case{0.75f, {4, 4}, easy},
          Case{0.66f, {3}, hard}, Case{0.65f, {3}, medium}, Case{0.65f, {4}, easy}, Case{0.0f, {9}, easy}}) {
        empty = k.empty;
        for (double d : k.draws) h.app().random().Script(d);
        EXPECT_EQ(spawner.GetBlocksLevelByLeftSpaces(), k.subset) << k.empty << " first draw " << k.draws[0];
        EXPECT_EQ(h.app().random().ScriptedLeft(), 0u) << k.empty;
    }
}

TEST_F(SpawnTest, WrongPlanAndUnknownShapesAreLoggedAndGiveNothing) {
    EXPECT_TRUE(spawner.SpawnContainers(Slots(), 3).empty());
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Wrong spawnPlanIndex input!"));
    // 44 and 0 lie just outside the style ids 1 to 43. The failed calls must leave no half-made
    // child in the slot.
    EXPECT_EQ(spawner.CreateOnce(scene.slots[0], 44), nullptr);
    EXPECT_EQ(spawner.CreateOnce(scene.slots[0], 0), nullptr);
    EXPECT_TRUE(scene.slots[0]->children().empty());
}

TEST_F(SpawnTest, GameOptionsHookListensOnceAndKeepsTheWeights) {
    size_t before = ninefold::Messenger::NameCount();
    ninefold::DataGameOpts::Init();
    // The second Init must not register again, so the name count grows by one in total.
    ninefold::DataGameOpts::Init();
    EXPECT_EQ(ninefold::Messenger::NameCount(), before + 1);
    ninefold::Messenger::Broadcast("MESSAGE_ADCONFIG_READY");
    EXPECT_EQ(spawner.GetWeights(), (std::vector<float>{0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(spawner.probabilitySectionList, (std::vector<int>{50, 75, 100}));
}

}  // namespace
}  // namespace board_tests
