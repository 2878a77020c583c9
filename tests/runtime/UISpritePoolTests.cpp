/*
 * Builds the whole game scene and queries the sprite pool that it fills. Listing sprites is kept
 * apart from decoding them, so the decoded count is taken before anything is looked up. A single
 * name must match exactly, while GetSprites takes any part of a name and keeps the load order.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "runtime/UISpritePool.h"
#include "shell/GameScene.h"
#include "support/GameHarness.h"

using ninefold::UISpritePool;
using testing_support::GameHarness;

namespace {

TEST(UISpritePool, LooksSpritesUpByExactNameOrByPart) {
    GameHarness h;
    ninefold::BuildGameScene(h.app());
    h.Step();
    UISpritePool* pool = UISpritePool::Instance();
    // Without the art there is nothing to look up, so the test is skipped, not failed.
    if (pool->SpriteNames().empty()) GTEST_SKIP() << "the art was not drawn";
    // The game started with the pool loaded: every sprite listed, only those shown decoded.
    const size_t decodedAtStart = h.app().resources().DecodedSpriteCount();
    EXPECT_GT(decodedAtStart, 0u);
    EXPECT_LT(decodedAtStart, pool->SpriteNames().size());
    pool->LoadAllSprite();
    EXPECT_EQ(h.app().resources().DecodedSpriteCount(), decodedAtStart) << "listing again decodes nothing";
    EXPECT_EQ(pool->GetAllSprites().size(), pool->SpriteNames().size());
    auto red = pool->GetSpriteByName("block_red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name, "block_red");
    EXPECT_EQ(pool->GetSpriteByName("Block_Red"), nullptr) << "names are case-sensitive";
    // The same kind of partial name does match in GetSprites, as block_ does below.
    EXPECT_EQ(pool->GetSpriteByName("block_re"), nullptr) << "and exact";

    auto obstacles = pool->GetSprites("obstacle_layer");
    ASSERT_EQ(obstacles.size(), 2u);
    EXPECT_EQ(obstacles[0]->name, "obstacle_layer_1");
    EXPECT_EQ(obstacles[1]->name, "obstacle_layer_2");
    // In load order, as the full list has them.
    auto blocks = pool->GetSprites("block_");
    std::vector<std::string> inList;
    for (auto& s : pool->GetAllSprites())
        if (s->name.find("block_") != std::string::npos) inList.push_back(s->name);
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(blocks.size(), inList.size());
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i]->name, inList[i]);
}

}  // namespace
