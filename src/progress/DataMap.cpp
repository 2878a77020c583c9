/*
 * Converts a level's board to and from JSON, and accepts only a full square of kSide rows and
 * cells.
 */
#include "progress/DataMap.h"

#include "progress/LevelJson.h"

namespace ninefold {

Json DataMap::ToJson() const {
    return level_json::WriteFields(*this);
}

std::optional<DataMap> DataMap::FromJson(const Json& json, std::string& fault) {
    DataMap map;
    if (!level_json::ReadFields(json, map, fault, {"mapInfo"})) return std::nullopt;
    if (map.mapInfo.size() != static_cast<size_t>(kSide)) {
        fault = ".mapInfo: " + std::to_string(map.mapInfo.size()) + " rows, not 9";
        return std::nullopt;
    }
    // The fault names the first bad row: eight cells in row 3 give ".mapInfo[3]: 8 cells, not 9".
    // Code that receives a map from here can index it without checking sizes.
    for (size_t row = 0; row < map.mapInfo.size(); ++row)
        if (map.mapInfo[row].size() != static_cast<size_t>(kSide)) {
            fault = ".mapInfo[" + std::to_string(row) + "]: " + std::to_string(map.mapInfo[row].size()) +
                    " cells, not 9";
            return std::nullopt;
        }
    return map;
}

}  // namespace ninefold
