/*
 * Checks the consistency rules for a saved board: grid size and cell values, known shape ids, and
 * tray pieces that match the slots they are said to lie in. One sound record is the starting
 * point; each fault case spoils a single thing in a copy and expects the exact message. FindFault
 * answers with an empty string when the record is sound. Further tests cover sound variants, a
 * check without the board's slot names, and how the save-box piece is taken out of the tray list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "progress/DataMapInfo.h"

using ninefold::DataMapInfo;

namespace {

// Slot ids are positions in this list, so 0 to 2 exist and 3 is already off the board.
const std::vector<std::string> kSlots = {"Loc0", "Loc1", "Loc2"};

// Two tray pieces in slots 0 and 2, a third in the save box.
DataMapInfo Sound() {
    DataMapInfo map;
    map.containersId = {5, 17, 9};
    map.containerLocIds = {0, 2};
    // 17 is one of the ids on offer, so it does not count as a tray piece. That leaves 5 and 9 for
    // slots 0 and 2.
    map.extraContainerId = 17;
    map.mapMatrix[3][3] = 9;
    return map;
}

struct FaultCase {
    const char* name;
    // Changes a sound record in place; the test hands it a fresh one each time, so cases cannot
    // affect each other.
    std::function<void(DataMapInfo&)> spoil;
    // The full message, compared for equality. Rewording a message in FindFault means changing it
    // here too.
    const char* fault;
};

class MapFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MapFault, IsFound) {
    DataMapInfo map = Sound();
    GetParam().spoil(map);
    EXPECT_EQ(map.FindFault(kSlots), GetParam().fault);
}

// The piece counts come from the ids on offer less the save-box piece. Adding 8 gives 5, 9 and 8
// for two slots; setting the save-box id to -1 takes nothing out, so 5, 17 and 9 remain. An empty
// containerLocIds stands for all slots of the board, hence 2 pieces against 3.
INSTANTIATE_TEST_SUITE_P(
    SavedBoard, MapFault,
    ::testing::Values(FaultCase{"ShortBoard", [](DataMapInfo& m) { m.mapMatrix.pop_back(); },
                                "mapMatrix does not hold 9 rows"},
                      FaultCase{"ShortRow", [](DataMapInfo& m) { m.mapMatrix[4].push_back(0); },
                                "mapMatrix row 4 does not hold 9 cells"},
                      FaultCase{"CountTooHigh", [](DataMapInfo& m) { m.mapMatrix[2][7] = 10; },
                                "mapMatrix row 2 column 7 holds 10"},
                      FaultCase{"NegativeCount", [](DataMapInfo& m) { m.mapMatrix[0][0] = -1; },
                                "mapMatrix row 0 column 0 holds -1"},
                      FaultCase{"PartialMapData", [](DataMapInfo& m) { m.mapData.emplace()[0][0] = 1; },
                                "mapData does not hold 9 rows"},
                      FaultCase{"ShapeZero", [](DataMapInfo& m) { m.containersId[0] = 0; },
                                "containersId holds the unknown shape 0"},
                      FaultCase{"Shape44", [](DataMapInfo& m) { m.containersId[2] = 44; },
                                "containersId holds the unknown shape 44"},
                      FaultCase{"SaveBoxPieceNotOffered", [](DataMapInfo& m) { m.extraContainerId = 6; },
                                "the save-box piece 6 is not in containersId"},
                      FaultCase{"SlotOffTheBoard", [](DataMapInfo& m) { m.containerLocIds[1] = 3; },
                                "containerLocIds holds the slot 3, which the board does not have"},
                      FaultCase{"SlotTwice", [](DataMapInfo& m) { m.containerLocIds[1] = 0; },
                                "containerLocIds names the slot 0 twice"},
                      FaultCase{"MoreIdsThanSlots", [](DataMapInfo& m) { m.containersId.push_back(8); },
                                "3 tray pieces for 2 slots in containerLocIds"},
                      FaultCase{"NoSaveBoxPiece", [](DataMapInfo& m) { m.extraContainerId = -1; },
                                "3 tray pieces for 2 slots in containerLocIds"},
                      FaultCase{"AllSlotsButTwoPieces", [](DataMapInfo& m) { m.containerLocIds.clear(); },
                                "2 tray pieces for the board's 3 slots"},
                      FaultCase{"UnknownSlotName",
                                [](DataMapInfo& m) {
                                    // containerLocIds still lists two fitting slots here, so the
                                    // fault shows that names are checked even when ids are
                                    // present.
                                    m.containerLocationsName = {"Loc0", "Left"};
                                },
                                "containerLocationsName names the unknown slot 'Left'"},
                      FaultCase{"NamedSlotsCount",
                                [](DataMapInfo& m) { m.containerLocationsName = {"Loc1"}; },
                                "2 tray pieces for 1 named slots"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedBoard, SoundRecordsPass) {
    EXPECT_EQ(Sound().FindFault(kSlots), "");
    // A default record has no pieces and no slots, and that passes.
    EXPECT_EQ(DataMapInfo().FindFault(kSlots), "");

    DataMapInfo named = Sound();
    // With the ids gone, the slot names alone place the two pieces. They need not follow the
    // board's order.
    named.containerLocIds.clear();
    named.containerLocationsName = {"Loc2", "Loc0"};
    EXPECT_EQ(named.FindFault(kSlots), "");

    DataMapInfo full = Sound();
    // The values (r + c) % 10 stay within the allowed 0 to 9; the corner cell gives 16 % 10 = 6.
    full.mapData.emplace();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) (*full.mapData)[r][c] = (r + c) % 10;
    full.mapMatrix.clear();  // replaced by mapData
    EXPECT_EQ(full.FindFault(kSlots), "");

    // Only the save-box piece: the tray is empty and waits for the next wave.
    DataMapInfo boxOnly;
    boxOnly.containersId = {21};
    boxOnly.extraContainerId = 21;
    EXPECT_EQ(boxOnly.FindFault(kSlots), "");
}

TEST(SavedBoard, WithoutTheBoardsSlotsOnlyTheirCountInTheRecordIsChecked) {
    DataMapInfo map = Sound();
    // Slot 7 passes because no slot list is given to compare it with. The count, two pieces for
    // two slots, still has to fit.
    map.containerLocIds = {0, 7};
    EXPECT_EQ(map.FindFault(), "");
    map.containerLocIds = {0};
    EXPECT_EQ(map.FindFault(), "2 tray pieces for 1 slots in containerLocIds");
}

TEST(SavedBoard, TheTrayHoldsThePiecesOnOfferButTheSaveBoxOne) {
    DataMapInfo map;
    map.containersId = {4, 9, 4, 2};
    map.extraContainerId = 4;
    // Just the first 4 is taken out, so the second one stays in the tray and the order is kept.
    EXPECT_EQ(map.TrayShapeIds(), (std::vector<int>{9, 4, 2}));
    // No piece has the id 0, so nothing is removed and all four remain.
    map.extraContainerId = 0;
    EXPECT_EQ(map.TrayShapeIds(), (std::vector<int>{4, 9, 4, 2}));
}

}  // namespace
