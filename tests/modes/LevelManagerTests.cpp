#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Log.h"
#include "modes/LevelManager.h"
#include "pieces/SaveBox.h"

namespace board_tests {
namespace {

using ninefold::BlockArea;
using ninefold::DataMapInfo;
using ninefold::LevelManager;

class LevelManagerTest : public BoardFixture {
  protected:
    LevelManager& levels() { return *LevelManager::Instance(); }
    std::string Face(int r, int c) {
        const auto& sprite = cell(r, c).mFaceImg->sprite;
        return sprite ? sprite->name : std::string();
    }
    LevelManager::PieceList Tray(std::initializer_list<BlockContainer*> pieces) {
        LevelManager::PieceList list;
        for (BlockContainer* p : pieces) list.emplace_back(p);
        return list;
    }
    static LevelManager::Matrix Empty() { return DataMapInfo().mapMatrix; }
};

// What a cell's stored count becomes on the board and what it is stored as again.
TEST_F(LevelManagerTest, ClearCountsRoundTripWithTheirObstacleLayers) {
    struct Case {
        int count;
        BlockState state;
        int layers;
    };
    const Case cases[] = {{0, BlockState::unfilled, 0},
                          {1, BlockState::filled, 0},
                          {2, BlockState::filled, 1},
                          {3, BlockState::filled, 2}};
    LevelManager::Matrix matrix = Empty();
    for (int i = 0; i < 4; ++i) matrix[4][i] = cases[i].count;
    // A cell filled before the board is laid must come out empty.
    scene.Fill({"", "", "", "", "1"});

    levels().DictionaryReader(map(), matrix);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("count " + std::to_string(cases[i].count));
        EXPECT_EQ(cell(4, i).GetBlockState(), cases[i].state);
        EXPECT_EQ(cell(4, i).clearCount, cases[i].count);
        EXPECT_EQ(cell(4, i).VisibleObstacleLayers(), cases[i].layers);
        EXPECT_EQ(FaceShown(4, i), cases[i].count > 0);
        if (cases[i].count > 0) {
            EXPECT_EQ(Face(4, i), "block_base_x144");
        }
    }

    DataMapInfo saved = levels().SaveMapData(map(), {});
    EXPECT_EQ(saved.mapMatrix, matrix);
    EXPECT_TRUE(saved.containersId.empty());
    EXPECT_EQ(saved.extraContainerId, -1);
    EXPECT_FALSE(saved.mapData);
    EXPECT_FALSE(saved.containerLocationsName);
}

TEST_F(LevelManagerTest, DictionaryFormFillsOnlyPositiveEntries) {
    scene.Fill({"111"});
    LevelManager::MapData data;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) data[r][c] = 0;
    data[2][5] = 3;
    data[8][8] = 1;
    data[0].erase(0);  // a missing entry is an empty cell

    levels().DictionaryReader(map(), data);
    EXPECT_EQ(cell(2, 5).clearCount, 3);
    EXPECT_EQ(cell(2, 5).VisibleObstacleLayers(), 2);
    EXPECT_EQ(cell(8, 8).GetBlockState(), BlockState::filled);
    EXPECT_EQ(map().GetFilledMapBlocks().size(), 2u);
}

// Picture boards mark which cells are taken and leave their looks alone.
TEST_F(LevelManagerTest, JigsawFormChangesStatesOnly) {
    scene.Fill({"1"});
    LevelManager::Matrix matrix = Empty();
    matrix[0][0] = 0;
    matrix[3][3] = 99;

    levels().DictionaryReader(map(), matrix, true);
    EXPECT_EQ(cell(0, 0).GetBlockState(), BlockState::unfilled);
    EXPECT_EQ(Face(0, 0), "block_blue") << "the cell is not reset";
    EXPECT_EQ(cell(3, 3).GetBlockState(), BlockState::filled);
    EXPECT_FALSE(FaceShown(3, 3));
}

TEST_F(LevelManagerTest, PiecesAreSavedWithTheirSlotsInTrayOrder) {
    BlockContainer* first = scene.Spawn(3, 0);
    BlockContainer* boxed = scene.Spawn(6, 1);
    BlockContainer* third = scene.Spawn(12, 2);
    boxed->InOutExtraArea(true, scene.saveBox);
    boxed->SetParent(scene.saveBox->extraLocation.Get(), false);
    int calls = 0;

    DataMapInfo saved = levels().SaveMapData(map(), Tray({first, boxed, third}), [&] { ++calls; });
    EXPECT_EQ(saved.containersId, (std::vector<int>{3, 6, 12}));
    EXPECT_EQ(saved.containerLocIds, (std::vector<int>{0, 2}));
    EXPECT_EQ(saved.extraContainerId, 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(saved.FindFault({"Slot0", "Slot1", "Slot2"}), "");
}

// The save-box piece has the shape of a tray piece listed before it: reading takes the
// first entry of a shape for the box, so the box's entry must come first, or the tray
// pieces would change slots on every resume.
TEST_F(LevelManagerTest, SaveBoxPieceOfATrayPieceShapeIsListedBeforeIt) {
    BlockContainer* same = scene.Spawn(31, 1);
    BlockContainer* other = scene.Spawn(23, 2);
    BlockContainer* boxed = scene.Spawn(31, 0);
    boxed->InOutExtraArea(true, scene.saveBox);
    boxed->SetParent(scene.saveBox->extraLocation.Get(), false);

    DataMapInfo saved = levels().SaveMapData(map(), Tray({same, other, boxed}));
    EXPECT_EQ(saved.containersId, (std::vector<int>{31, 31, 23}));
    EXPECT_EQ(saved.containerLocIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(saved.TrayShapeIds(), (std::vector<int>{31, 23})) << "in the order of their slots";
}

// A piece that stands in no tray slot would shift the later pieces into wrong slots.
TEST_F(LevelManagerTest, PieceOutsideTheSlotsIsLeftOutWhole) {
    BlockContainer* lost = scene.Spawn(3, 0);
    BlockContainer* kept = scene.Spawn(7, 1);
    lost->gameObject()->SetParent(scene.canvas, false);

    DataMapInfo saved = levels().SaveMapData(map(), Tray({lost, kept}));
    EXPECT_EQ(saved.containersId, (std::vector<int>{7}));
    EXPECT_EQ(saved.containerLocIds, (std::vector<int>{1}));
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error,
                         "SaveMapData: piece 3 under 'Canvas' stands in no tray slot and is not saved"));
}

}  // namespace
}  // namespace board_tests
