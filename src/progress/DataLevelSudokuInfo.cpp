#include "progress/DataLevelSudokuInfo.h"

#include "progress/DataConfig.h"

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
    Json json = Json::object();
    json["gameState"] = static_cast<int>(gameState);
    json["score"] = score;
    json["containerWeightList"] = nullptr;
    json["mapInfo"] = mapInfo.ToJson();
    json["hasRevived"] = hasRevived;
    json["hasBreakingRecord"] = hasBreakingRecord;
    json["gameMode"] = gameMode;
    return json;
}

std::optional<DataLevelSudokuInfo> DataLevelSudokuInfo::FromJson(const Json& json, std::string& fault) {
    DataLevelSudokuInfo info;
    int state = 0;
    record_json::MemberReader reader(json);
    reader.Read("gameState", state)
        .Read("score", info.score)
        .Read("mapInfo", info.mapInfo)
        .Read("hasRevived", info.hasRevived)
        .Read("hasBreakingRecord", info.hasBreakingRecord);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    info.gameState = static_cast<GameState>(state);
    return info;
}

}  // namespace ninefold
