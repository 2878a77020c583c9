#include "progress/DataLevelSudokuInfo.h"

#include "runtime/DataConfig.h"

namespace ninefold {

static_assert(DataLevelSudokuInfo::gameMode == DataConfig::Id_SudokuMode);

std::string DataLevelSudokuInfo::FindFault(const std::vector<std::string>& slotNames) const {
    const int state = static_cast<int>(gameState);
    if (state < static_cast<int>(GameState::none) || state > static_cast<int>(GameState::complete))
        return "gameState " + std::to_string(state) + " is not a game state";
    // Read without a board at hand (at start-up, for the home screen's Continue), the game
    // is held against the classic board's tray, which is where it would be resumed.
    const auto& slots = slotNames.empty() ? DataMapInfo::ClassicTraySlots() : slotNames;
    if (std::string fault = mapInfo.FindFault(slots); !fault.empty()) return "mapInfo: " + fault;
    return "";
}

Json DataLevelSudokuInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataLevelSudokuInfo> DataLevelSudokuInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataLevelSudokuInfo>(json, fault);
}

}  // namespace ninefold
