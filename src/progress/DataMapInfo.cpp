/*
 * Checks whether a saved board and its pieces fit together and converts them to and from JSON.
 * FromJson only reads the fields; FindFault is the separate step that tests their values, and it
 * should pass before the data is used to rebuild a game. It tests the board first, then the shape
 * ids, then how the tray pieces are assigned to slots, and returns the first fault as text or an
 * empty text.
 */
#include "progress/DataMapInfo.h"

#include <algorithm>
#include <set>

namespace ninefold {

namespace {

bool IsClearCount(int value) {
    return value >= 0 && value <= DataMapInfo::kMaxClearCount;
}
bool IsShapeId(int id) {
    return id >= DataMapInfo::kFirstShapeId && id <= DataMapInfo::kLastShapeId;
}

// Checks one of two board forms: when mapData is present it alone decides, and mapMatrix is not
// looked at.
std::string BoardFault(const DataMapInfo& info) {
    constexpr size_t side = DataMapInfo::kSide;
    if (info.mapData) {
        // Nine rows with distinct keys, each between 0 and 8, must cover the whole board, so no
        // separate search for a missing row is needed. The same holds for the cells of a row.
        if (info.mapData->size() != side) return "mapData does not hold 9 rows";
        for (const auto& [row, cells] : *info.mapData) {
            const std::string where = "mapData row " + std::to_string(row);
            if (row < 0 || row >= DataMapInfo::kSide) return where + " is off the board";
            if (cells.size() != side) return where + " does not hold 9 cells";
            for (const auto& [column, count] : cells) {
                if (column < 0 || column >= DataMapInfo::kSide)
                    return where + " column " + std::to_string(column) + " is off the board";
                if (!IsClearCount(count))
                    return where + " column " + std::to_string(column) + " holds " + std::to_string(count);
            }
        }
        return "";
    }
    if (info.mapMatrix.size() != side) return "mapMatrix does not hold 9 rows";
    for (size_t row = 0; row < side; ++row) {
        const std::string where = "mapMatrix row " + std::to_string(row);
        if (info.mapMatrix[row].size() != side) return where + " does not hold 9 cells";
        for (size_t column = 0; column < side; ++column)
            if (!IsClearCount(info.mapMatrix[row][column]))
                return where + " column " + std::to_string(column) + " holds " +
                       std::to_string(info.mapMatrix[row][column]);
    }
    return "";
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<std::string>& DataMapInfo::ClassicTraySlots() {
    static const std::vector<std::string> slots = {"SpawnLocation0", "SpawnLocation1", "SpawnLocation2"};
    return slots;
}

// containersId also lists the piece in the save box, so one entry of that shape is taken out. Only
// one goes, because the tray may hold the same shape: {5, 12, 5} with 5 in the box leaves {12, 5}.
std::vector<int> DataMapInfo::TrayShapeIds() const {
    std::vector<int> tray = containersId;
    if (extraContainerId > 0) {
        auto it = std::find(tray.begin(), tray.end(), extraContainerId);
        if (it != tray.end()) tray.erase(it);
    }
    return tray;
}

std::string DataMapInfo::FindFault(const std::vector<std::string>& slotNames) const {
    if (std::string fault = BoardFault(*this); !fault.empty()) return fault;
    for (int id : containersId)
        if (!IsShapeId(id)) return "containersId holds the unknown shape " + std::to_string(id);
    // Zero or less means the save box is empty.
    if (extraContainerId > 0) {
        if (!IsShapeId(extraContainerId))
            return "extraContainerId is the unknown shape " + std::to_string(extraContainerId);
        if (std::find(containersId.begin(), containersId.end(), extraContainerId) == containersId.end())
            return "the save-box piece " + std::to_string(extraContainerId) + " is not in containersId";
    }
    // Three ids with one of them in the save box leave two pieces that need slots.
    const size_t trayPieces = TrayShapeIds().size();
    // Nothing stands in the tray: there is nothing to put into slots.
    if (trayPieces == 0) return "";

    const std::string count = std::to_string(trayPieces) + " tray pieces";
    // Slot names take precedence over slot numbers; containerLocIds is not read when names are
    // present.
    if (containerLocationsName) {
        // Without the board's slot names there is nothing to compare the stored names with.
        if (slotNames.empty()) return "";
        for (const std::string& name : *containerLocationsName)
            if (std::find(slotNames.begin(), slotNames.end(), name) == slotNames.end())
                return "containerLocationsName names the unknown slot '" + name + "'";
        // Counts board slots that are named, not names, so a repeated name counts once: three
        // pieces with SpawnLocation0 twice and SpawnLocation2 fail as 3 pieces for 2 slots.
        const auto named = std::count_if(slotNames.begin(), slotNames.end(), [&](const std::string& slot) {
            return std::find(containerLocationsName->begin(), containerLocationsName->end(), slot) !=
                   containerLocationsName->end();
        });
        if (static_cast<size_t>(named) != trayPieces)
            return count + " for " + std::to_string(named) + " named slots";
        return "";
    }
    if (!containerLocIds.empty()) {
        std::set<int> seen;
        for (int slot : containerLocIds) {
            // The upper bound is tested only when the board's slots are known; a negative slot is
            // a fault either way.
            if (slot < 0 || (!slotNames.empty() && static_cast<size_t>(slot) >= slotNames.size()))
                return "containerLocIds holds the slot " + std::to_string(slot) +
                       ", which the board does not have";
            // insert reports false for a number already seen; two pieces cannot share a slot.
            if (!seen.insert(slot).second)
                return "containerLocIds names the slot " + std::to_string(slot) + " twice";
        }
        if (containerLocIds.size() != trayPieces)
            return count + " for " + std::to_string(containerLocIds.size()) + " slots in containerLocIds";
        return "";
    }
    // With neither names nor numbers stored, the pieces must fill every slot: two pieces on a
    // three-slot board are a fault, since nothing tells which slot is free.
    if (!slotNames.empty() && slotNames.size() != trayPieces)
        return count + " for the board's " + std::to_string(slotNames.size()) + " slots";
    return "";
}

Json DataMapInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataMapInfo> DataMapInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataMapInfo>(json, fault);
}

}  // namespace ninefold
