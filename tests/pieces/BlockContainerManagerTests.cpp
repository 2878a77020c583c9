/*
 * Loads the tray from saved records, uses, refreshes and resets it, and checks which ids end up in
 * which slot. Record builds the input, LoadContainers turns it into pieces, and the containerList
 * left behind is read back as ids, parents and block areas. Pieces come from a pool reached
 * through a singleton, so the fixture initialises the spawn manager before a test body touches the
 * tray. The refresh test depends on elapsed time: its steps add up to moments before, during and
 * after the change of wave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Log.h"
#include "pieces/BlockContainerManager.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/DataMapInfo.h"
#include "runtime/GameObjectPool.h"

namespace board_tests {
namespace {

using ninefold::BlockArea;
using ninefold::BlockContainerManager;
using ninefold::DataMapInfo;

class TrayTest : public BoardFixture {
  protected:
    TrayTest() { ninefold::BlockContainerSpawnManager::Instance()->Init(); }

    // A null entry becomes -1, so a hole in the list shows up as a mismatch in the comparison and
    // is not dereferenced.
    std::vector<int> Ids() {
        std::vector<int> out;
        for (auto& p : tray.containerList) out.push_back(p ? p->id : -1);
        return out;
    }
    // The extra id must also stand in the id list. Record({3, 8, 12, 20}, 20) gives three tray
    // pieces and puts 20 in the save box.
    DataMapInfo Record(std::vector<int> ids, int extra = -1) {
        DataMapInfo info;
        info.containersId = std::move(ids);
        info.extraContainerId = extra;
        return info;
    }

    BlockContainerManager tray;
};

TEST_F(TrayTest, UsedPiecesGoBackToThePoolAndAreReusedByShape) {
    tray.LoadContainers(Record({5, 5, 7}), map().spawnLocations, scene.saveBox);
    ASSERT_EQ(Ids(), (std::vector<int>{5, 5, 7}));
    BlockContainer* first = tray.containerList[0].Get();
    BlockContainer* seven = tray.containerList[2].Get();
    // Using a piece erases its entry, so the list closes up to {5, 7} and later indices move down
    // by one.
    tray.UseContainer(first, false);
    EXPECT_EQ(Ids(), (std::vector<int>{5, 7}));
    EXPECT_FALSE(first->gameObject()->activeSelf());

    auto* pool = ninefold::GameObjectPool::Instance();
    BlockContainer* again = ninefold::BlockContainerSpawnManager::Instance()->CreateOnce(scene.slots[0], 5);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->gameObject()->parent(), scene.slots[0]);
    // Loading made two pieces of shape 5 and the last request took the freed one, so the count
    // stays at two.
    EXPECT_EQ(pool->ObjectsOf("5").size(), 2u);
    // No free piece of shape 7 exists, so a new one is made.
    BlockContainer* other = ninefold::BlockContainerSpawnManager::Instance()->CreateOnce(scene.slots[0], 7);
    EXPECT_NE(other, seven);
    EXPECT_EQ(pool->ObjectsOf("7").size(), 2u);
}

TEST_F(TrayTest, RefreshDealsTheWaveAtOnceShowsItAtPointFourAndKeepsTheSavedPiece) {
    tray.LoadContainers(Record({3, 8, 12, 20}, 20), map().spawnLocations, scene.saveBox);
    ASSERT_EQ(Ids(), (std::vector<int>{3, 8, 12, 20}));
    BlockContainer* saved = tray.containerList[3].Get();
    ASSERT_EQ(saved->blockArea, BlockArea::extraArea);
    // The refresh replaces these entries, so the references keep the old pieces at hand for the
    // later checks. Index 3 is left out because the saved piece stays.
    std::vector<engine::Ref<BlockContainer>> old(tray.containerList.begin(), tray.containerList.begin() + 3);
    h.StepSeconds(0.5f);

    int calls = 0;
    ASSERT_TRUE(tray.RefreshContainers(map().spawnLocations, 2, [&] { ++calls; }));
    // Whatever reads the list from now on sees the new wave and the saved piece.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(tray.containerList.size(), 4u);
    EXPECT_EQ(tray.containerList.back(), saved);
    for (int i = 0; i < 3; ++i) {
        BlockContainer* dealt = tray.containerList[i].Get();
        EXPECT_EQ(dealt->gameObject()->parent(), scene.slots[i]);
        EXPECT_TRUE(std::none_of(old.begin(), old.end(), [&](auto& p) { return p == dealt; }));
    }
    // A refresh is refused while another runs, although the list already holds the new wave.
    EXPECT_FALSE(tray.RefreshContainers(map().spawnLocations, 2));
    EXPECT_TRUE(tray.IsRefreshing());
    // 0.35 s is just short of the 0.4 s mark at which the new wave starts to show.
    h.StepSeconds(0.35f);
    // The old pieces slide out, the new ones wait below their slots.
    EXPECT_NEAR(old[0]->transform().LocalPosition().x, BlockContainer::kSpawnOffset, 0.01f);
    EXPECT_NEAR(tray.containerList[0]->transform().LocalPosition().y, BlockContainer::kSpawnOffset, 0.01f);
    EXPECT_EQ(saved->transform().LocalPosition().x, 0.0f);

    // Now 0.45 s in, past the mark: the old pieces are inactive and the new ones have left their
    // start height but not yet arrived.
    h.StepSeconds(0.1f);
    for (auto& piece : old) EXPECT_FALSE(piece->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_GT(tray.containerList[0]->transform().LocalPosition().y, BlockContainer::kSpawnOffset);
    EXPECT_EQ(saved->blockArea, BlockArea::extraArea);
    EXPECT_TRUE(tray.IsRefreshing());
    EXPECT_FALSE(tray.RefreshContainers(map().spawnLocations, 2));

    // At 0.75 s the rise is over, and a further refresh is accepted again.
    h.StepSeconds(0.3f);
    EXPECT_FALSE(tray.IsRefreshing());
    EXPECT_EQ(tray.containerList[0]->transform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(tray.RefreshContainers(map().spawnLocations, 2));
}

TEST_F(TrayTest, RebuildPutsIdsIntoTheNamedSlots) {
    // By slot index, in the order of the list; the save-box id is taken out once.
    DataMapInfo byIndex = Record({9, 4, 12, 4}, 4);
    // The first 4 goes to the save box, which leaves {9, 12, 4}. These pair in order with slots 2,
    // 0 and 1, and the saved piece is added at the end of the list.
    byIndex.containerLocIds = {2, 0, 1};
    tray.LoadContainers(byIndex, map().spawnLocations, scene.saveBox);
    ASSERT_EQ(Ids(), (std::vector<int>{9, 12, 4, 4}));
    EXPECT_EQ(tray.containerList[0]->gameObject()->parent(), scene.slots[2]);
    EXPECT_EQ(tray.containerList[1]->gameObject()->parent(), scene.slots[0]);
    EXPECT_EQ(tray.containerList[2]->gameObject()->parent(), scene.slots[1]);
    EXPECT_EQ(tray.containerList[3]->blockArea, BlockArea::extraArea);
    EXPECT_FALSE(scene.saveBox->GetEmpty());
    tray.ResetContainerList();
    EXPECT_TRUE(tray.containerList.empty());
    EXPECT_TRUE(scene.saveBox->GetEmpty());

    // By name, in the board's slot order whatever the order of the names.
    DataMapInfo byName = Record({6, 7});
    // Shape 6 takes Slot0 and 7 takes Slot2: the names choose the slots but do not order them.
    byName.containerLocationsName = std::vector<std::string>{"Slot2", "Slot0"};
    tray.LoadContainers(byName, map().spawnLocations, scene.saveBox);
    ASSERT_EQ(Ids(), (std::vector<int>{6, 7}));
    EXPECT_EQ(tray.containerList[0]->gameObject()->parent(), scene.slots[0]);
    EXPECT_EQ(tray.containerList[1]->gameObject()->parent(), scene.slots[2]);
}

TEST_F(TrayTest, RebuildLogsAndSkipsWhatItCannotPlace) {
    DataMapInfo bad = Record({0, 50, 3});
    // The bad index goes before ids and slots are paired. That leaves {0, 1, 2} for {0, 50, 3}, so
    // 3 lands in slot 2. Pairing first would have put it in slot 1.
    bad.containerLocIds = {0, 7, 1, 2};
    tray.LoadContainers(bad, map().spawnLocations, scene.saveBox);
    // Slot index 7 is dropped, ids 0 and 50 are skipped, 3 goes to the third slot listed.
    ASSERT_EQ(Ids(), (std::vector<int>{3}));
    EXPECT_EQ(tray.containerList[0]->gameObject()->parent(), scene.slots[2]);
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error, "LoadContainers: tray slot index 7 is out of range"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "CreateOnce: shape id 0 is not in the catalogue"));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "CreateOnce: shape id 50 is not in the catalogue"));
    tray.ResetContainerList();

    // One id for several slots fills the first one and logs the shortage, with no placeholder in
    // the list.
    tray.LoadContainers(Record({2}), map().spawnLocations, scene.saveBox);
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "LoadContainers: no shape id for tray slot 1"));
}

}  // namespace
}  // namespace board_tests
