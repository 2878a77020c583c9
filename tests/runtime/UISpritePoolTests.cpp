#include <gtest/gtest.h>

#include "runtime/UISpritePool.h"
#include "support/GameHarness.h"

using ninefold::UISpritePool;
using testing_support::GameHarness;

namespace {

TEST(UISpritePool, LooksSpritesUpByExactNameOrByPart) {
    GameHarness h;
    UISpritePool* pool = UISpritePool::Instance();
    pool->LoadAllSprite();
    if (pool->GetAllSprites().empty()) GTEST_SKIP() << "the art was not drawn";
    auto red = pool->GetSpriteByName("block_red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name, "block_red");
    EXPECT_EQ(pool->GetSpriteByName("Block_Red"), nullptr) << "names are case-sensitive";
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
    ASSERT_EQ(blocks.size(), inList.size());
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i]->name, inList[i]);
}

}  // namespace
