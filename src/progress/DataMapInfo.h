#pragma once
// A board and its pieces as stored data: the clear count of every cell, the shape ids
// of the pieces on offer, the tray slot each tray piece stands in, and the piece in
// the save box. Saved classic games and the challenge level records use it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataMapInfo {
    static constexpr int kSide = 9;
    static constexpr int kMaxClearCount = 9;
    static constexpr int kFirstShapeId = 1;
    static constexpr int kLastShapeId = 43;
    // The tray slots of the game screen's square boards, by object name in slot order:
    // a saved classic game is checked against them before it is offered for resuming.
    static const std::vector<std::string>& ClassicTraySlots();

    // Never written by the game; when present on reading, the tray slots to fill are
    // the board's slots of these object names, in the board's slot order.
    std::optional<std::vector<std::string>> containerLocationsName;
    // Never written by the game; when present it replaces mapMatrix: row, then
    // column, to the cell's clear count.
    std::optional<std::map<int, std::map<int, int>>> mapData;
    // For every tray piece, in tray-list order, the index of its tray slot.
    std::vector<int> containerLocIds;
    // Shape ids of every piece on offer, tray and save box alike, in tray-list order.
    std::vector<int> containersId;
    // Shape id of the piece in the save box; 0 or below when the box is empty.
    int extraContainerId = -1;
    // Rows of cells: 0 empty, 1 filled, 2 or more an obstacle needing that many clears.
    std::vector<std::vector<int>> mapMatrix =
        std::vector<std::vector<int>>(kSide, std::vector<int>(kSide, 0));

    // The shape ids of the pieces that stand in the tray: containersId without the
    // first occurrence of the save-box piece.
    std::vector<int> TrayShapeIds() const;

    // What makes this record unusable for rebuilding a board and its tray, or an empty
    // text when it is sound: the board is 9 x 9 with counts 0 to 9 (mapData, when
    // present, with all 81 cells), shape ids are 1 to 43, the save-box piece is among
    // the pieces on offer, and there are as many tray pieces as tray slots to fill.
    // slotNames are the board's tray slots in order; with none given, the tests that
    // need the board are left out.
    std::string FindFault(const std::vector<std::string>& slotNames = {}) const;

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("containerLocationsName", r.containerLocationsName);
        v("mapData", r.mapData);
        v("containerLocIds", r.containerLocIds);
        v("containersId", r.containersId);
        v("extraContainerId", r.extraContainerId);
        v("mapMatrix", r.mapMatrix);
    }

    Json ToJson() const;
    static std::optional<DataMapInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
