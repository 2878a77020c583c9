/*
 * Exercises a keyed object pool through the position and active state of its objects, since these
 * two decide whether an entry is free. The tests take an object out by giving it another parent
 * and bring it back with CollectObject or by deactivating it. Destruction takes effect over a
 * frame, so the tests that check what is left call Step first.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "runtime/GameObjectPool.h"
#include "support/GameHarness.h"

using ninefold::GameObjectPool;
using testing_support::GameHarness;

namespace {

class PoolTest : public ::testing::Test {
  protected:
    PoolTest() {
        h.app().resources().RegisterTemplate("Prefabs/Spark", [](engine::GameObject* parent) {
            return engine::GameObject::Create("Spark", parent);
        });
        pool = GameObjectPool::Instance();
        elsewhere = h.app().scene().CreateObject("Overlay");
    }
    // Declared first, so the harness is already running when the constructor body registers the
    // template and asks for the pool.
    GameHarness h;
    GameObjectPool* pool = nullptr;
    engine::GameObject* elsewhere = nullptr;
};

TEST_F(PoolTest, AnObjectIsFreeWhileUnderThePoolOrInactive) {
    engine::GameObject* a = pool->CreateObject("spark", "Prefabs/Spark");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), pool->gameObject());
    // Still under the pool: handed out again, nothing new is made.
    EXPECT_EQ(pool->CreateObject("spark", "Prefabs/Spark"), a);
    // Active elsewhere: in use, so a second object appears.
    a->SetParent(elsewhere);
    engine::GameObject* b = pool->CreateObject("spark", "Prefabs/Spark");
    EXPECT_NE(b, a);
    EXPECT_EQ(pool->ObjectsOf("spark").size(), 2u);
    // Inactive elsewhere counts as free; it comes back activated.
    a->SetActive(false);
    b->SetParent(elsewhere);
    // Finding the inactive object also activates it. It still lies under Overlay, so it now counts
    // as in use and the next lookup of the same key gives null.
    EXPECT_EQ(pool->FindGo("spark"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->FindGo("spark"), nullptr);
    EXPECT_EQ(pool->FindGo("unknown"), nullptr);

    pool->CollectObject(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), pool->gameObject());
    EXPECT_EQ(pool->FindUseable("spark"), b);
}

TEST_F(PoolTest, DestroyedEntriesAreNeverHandedOut) {
    engine::GameObject* a = pool->CreateObject("spark", "Prefabs/Spark");
    engine::GameObject::Destroy(a);
    // No frame has passed since Destroy, so the pool must refuse an object that is only marked for
    // destruction.
    EXPECT_EQ(pool->FindGo("spark"), nullptr);
    h.Step();
    engine::GameObject* b = pool->CreateObject("spark", "Prefabs/Spark");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool->ObjectsOf("spark"), std::vector<engine::GameObject*>{b});
}

TEST_F(PoolTest, ClearAllDestroysOnlyWhatLiesUnderThePool) {
    engine::GameObject* inUse = pool->CreateObject("spark", "Prefabs/Spark");
    // Moved out before the second CreateObject; otherwise that call would return this same object.
    inUse->SetParent(elsewhere);
    engine::Ref<engine::GameObject> free(pool->CreateObject("spark", "Prefabs/Spark"));
    pool->ClearAll();
    h.Step();
    EXPECT_FALSE(free);
    EXPECT_EQ(inUse->parent(), elsewhere);
    // The pool forgets the object in use as well, although ClearAll leaves it alive under its
    // parent.
    EXPECT_TRUE(pool->ObjectsOf("spark").empty());
}

TEST_F(PoolTest, PreCreateAnimLeavesOneInactiveObjectPerEffect) {
    for (const char* name :
         {"Prefabs/ItemEfScore", "Prefabs/ItemEfCombo", "Prefabs/ItemEfGood", "Prefabs/ItemNoMoveTip"})
        h.app().resources().RegisterTemplate(
            name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); });
    pool->PreCreateAnim();
    // These are pool keys, not template names: ItemEfSocre and NoSpace match no path registered
    // above, so their spelling here must stay as it is.
    for (const char* key : {"ItemEfSocre", "ItemEfCombo", "ItemEfGood", "NoSpace"}) {
        auto objects = pool->ObjectsOf(key);
        ASSERT_EQ(objects.size(), 1u) << key;
        EXPECT_FALSE(objects[0]->activeSelf()) << key;
    }
}

}  // namespace
