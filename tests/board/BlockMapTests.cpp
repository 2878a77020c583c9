/*
 * Checks one board cell at a time: its clear count and state, the obstacle layers drawn for that
 * count, its images with their animations, its sort order and its place on the board. The tests
 * drive cells of the shared BoardFixture directly and step the harness clock to sample animations
 * part way and after their end. The count and state change at once, while the visuals follow over
 * later frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BlockMap.h"
#include "board/BoardFixture.h"
#include "engine/TweenManager.h"

namespace board_tests {
namespace {

using BlockMapTest = BoardFixture;

TEST_F(BlockMapTest, ClearCountsShowObstacleLayers) {
    struct Case {
        int count;
        BlockState state;
        int layers;
    };
    // There are two layer images: a bigger count shows both.
    for (Case k :
         {Case{0, BlockState::unfilled, 0}, Case{1, BlockState::filled, 0}, Case{2, BlockState::filled, 1},
          Case{3, BlockState::filled, 2}, Case{5, BlockState::filled, 2}}) {
        BlockMap& c = cell(4, 4);
        // The same cell serves all cases, so it is reset before each count.
        c.Init();
        // The last clear has no layer of its own, so a count shows one layer fewer, up to two: 2
        // shows one, 3 shows two, and 5 is held at two.
        c.SetClearCount(k.count);
        EXPECT_EQ(c.GetBlockState(), k.state) << k.count;
        EXPECT_EQ(c.VisibleObstacleLayers(), k.layers) << k.count;
    }
    BlockMap& c = cell(4, 4);
    c.SetClearCount(3);
    c.SetClearCount(2);
    EXPECT_EQ(c.VisibleObstacleLayers(), 1) << "lowering a count switches off the layers above it";
    c.SetClearCount(0);
    EXPECT_EQ(c.VisibleObstacleLayers(), 0);
}

TEST_F(BlockMapTest, ObstacleLosesALayerPerClearAndNeverGoesNegative) {
    BlockMap& c = cell(2, 3);
    c.SetClearCount(3);
    // This call lowers the count and settles the state; PlayClearedAnim then plays what can be
    // seen of it. The state is already right without the second call, as the last clear below
    // shows.
    c.MiniusClearCount(1);
    c.PlayClearedAnim();
    EXPECT_EQ(c.clearCount, 2);
    EXPECT_EQ(c.GetBlockState(), BlockState::filled);
    EXPECT_EQ(c.VisibleObstacleLayers(), 1);
    EXPECT_TRUE(c.effectObstacle->IsPlaying()) << "a breaking layer plays its effect";
    c.MiniusClearCount(1);
    c.PlayClearedAnim();
    EXPECT_EQ(c.clearCount, 1);
    EXPECT_EQ(c.GetBlockState(), BlockState::filled);
    EXPECT_EQ(c.VisibleObstacleLayers(), 0);
    c.MiniusClearCount(1);
    EXPECT_EQ(c.GetBlockState(), BlockState::unfilled);

    BlockMap& other = cell(2, 4);
    other.SetClearCount(2);
    // Taking 5 from 2 stops at 0 rather than -3.
    other.MiniusClearCount(5);
    EXPECT_EQ(other.clearCount, 0);
    EXPECT_EQ(other.GetBlockState(), BlockState::unfilled);
}

TEST_F(BlockMapTest, CompareToNeverAnswersZeroAndSortingIsRowMajor) {
    // A cell compared with itself gives -1, that is, less than itself. std::sort requires an order
    // in which nothing precedes itself, so the sort below uses RowMajorLess and not CompareTo.
    EXPECT_EQ(cell(3, 3).CompareTo(cell(3, 3)), -1);
    EXPECT_EQ(cell(3, 3).CompareTo(cell(2, 8)), 1);
    EXPECT_EQ(cell(3, 3).CompareTo(cell(3, 2)), 1);
    EXPECT_EQ(cell(3, 3).CompareTo(cell(3, 4)), -1);
    std::vector<BlockMap*> cells{&cell(5, 1), &cell(0, 7), &cell(5, 0), &cell(0, 2)};
    std::sort(cells.begin(), cells.end(), BlockMap::RowMajorLess);
    std::vector<Location> order;
    for (auto* c : cells) order.push_back(c->location);
    EXPECT_EQ(order, (std::vector<Location>{{0, 2}, {0, 7}, {5, 0}, {5, 1}}));
}

TEST_F(BlockMapTest, ShadowAndPlacedFaces) {
    BlockMap& c = cell(1, 1);
    auto sprite = h.app().resources().GetSprite("block_green");
    c.ShowMatchShadowImage(sprite);
    EXPECT_EQ(c.GetBlockState(), BlockState::halfFilled);
    EXPECT_FLOAT_EQ(c.mFaceImg->color.a, 0.3f);
    EXPECT_EQ(c.mFaceImg->sprite, sprite);
    c.ShowMatchImage(sprite);
    EXPECT_EQ(c.GetBlockState(), BlockState::filled);
    EXPECT_FLOAT_EQ(c.mFaceImg->color.a, 1.0f);
    // A placed face starts at 0.8 and grows to full size. It is sampled after 0.1 s, half way, and
    // again after 0.25 s, when it has to be done.
    EXPECT_NEAR(c.mFaceImg->transform().LocalScale().x, 0.8f, 1e-4);
    h.StepSeconds(0.1f);
    EXPECT_NEAR(c.mFaceImg->transform().LocalScale().x, 0.9f, 0.06f);
    h.StepSeconds(0.15f);
    EXPECT_NEAR(c.mFaceImg->transform().LocalScale().x, 1.0f, 1e-4);
    c.HideMatchingImage();
    EXPECT_EQ(c.GetBlockState(), BlockState::unfilled);
    EXPECT_FALSE(FaceShown(1, 1));
}

TEST_F(BlockMapTest, HintPulsesUntilHidden) {
    BlockMap& c = cell(6, 6);
    // Only the difference from this number matters, so tweens already running on the board do not
    // disturb the test.
    int before = h.app().tweens().ActiveCount();
    c.ShowHintImg();
    c.ShowHintImg();
    EXPECT_EQ(h.app().tweens().ActiveCount(), before + 1) << "a visible hint does not start a second pulse";
    // One second takes the alpha down from 1 to 0.4 and the next brings it back.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(c.mHintImg->color.a, 0.4f, 0.02f);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(c.mHintImg->color.a, 1.0f, 0.02f);
    c.HideHintImg();
    EXPECT_FALSE(c.IsHintShowing());
    h.Step();
    EXPECT_EQ(h.app().tweens().ActiveCount(), before) << "hiding the hint ends its endless pulse";
}

TEST_F(BlockMapTest, ClearedCellShrinksItsHighlightThenResets) {
    BlockMap& c = cell(0, 0);
    c.SetClearCount(1);
    c.ShowHighLight();
    // With this tag StopHighLight changes nothing, so the highlight lasts until the clear
    // animation, which also sets the tag back at its end.
    c.gameObject()->SetTag("CollectItem");
    c.StopHighLight();
    EXPECT_TRUE(HighLit(0, 0)) << "a collect cell ignores highlight changes";
    c.MiniusClearCount(1);
    c.PlayClearedAnim();
    EXPECT_FALSE(FaceShown(0, 0));
    h.StepSeconds(0.3f);
    float mid = c.mHightLightImg->transform().LocalScale().x;
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    // At 0.62 s in all the shrinking is over. The hidden highlight must be back at scale 1, or its
    // next showing would start from nothing.
    h.StepSeconds(0.32f);
    EXPECT_FALSE(HighLit(0, 0));
    EXPECT_FLOAT_EQ(c.mHightLightImg->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(c.gameObject()->CompareTag("Untagged"));
}

TEST_F(BlockMapTest, CellsAreLaidOutAtTheClassicPitchOnLayerNine) {
    EXPECT_EQ(cell(0, 0).gameObject()->name(), "BlockMap-0-0");
    EXPECT_EQ(cell(3, 7).gameObject()->name(), "BlockMap-3-7");
    EXPECT_EQ(cell(3, 7).gameObject()->layer(), 9);
    engine::Vec3 p = cell(3, 7).transform().LocalPosition();
    // The first index is the row and runs down, the second is the column and runs right: cell (3,
    // 7) lies at x = 1062.6 and y = -455.4.
    EXPECT_NEAR(p.x, 151.8f * 7, 1e-3);
    EXPECT_NEAR(p.y, -151.8f * 3, 1e-3);
    EXPECT_EQ(cell(3, 7).transform().Size(), (engine::Vec2{144, 144}));
    // The 0.97 sits on the face's parent, which leaves the face's own scale to the placing
    // animation.
    EXPECT_FLOAT_EQ(cell(3, 7).mFaceImg->gameObject()->parent()->transform().LocalScale().x, 0.97f);
}

}  // namespace
}  // namespace board_tests
