/*
 * Turns a level's board into JSON and back through the shared field helpers, and refuses a board
 * of the wrong size.
 */
#include "modes/DataMap.h"

namespace ninefold {

Json DataMap::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataMap> DataMap::FromJson(const Json& json, std::string& fault) {
    // The default mapInfo is already 9 by 9 zeros, so the size checks below could not tell a
    // missing board from an empty one.
    if (json.is_object() && !json.contains("mapInfo")) {
        fault = ".mapInfo: missing";
        return std::nullopt;
    }
    std::optional<DataMap> map = record_json::ReadFields<DataMap>(json, fault);
    if (!map) return std::nullopt;
    if (map->mapInfo.size() != static_cast<size_t>(kSide)) {
        fault = ".mapInfo: " + std::to_string(map->mapInfo.size()) + " rows, not 9";
        return std::nullopt;
    }
    for (size_t row = 0; row < map->mapInfo.size(); ++row)
        if (map->mapInfo[row].size() != static_cast<size_t>(kSide)) {
            fault = ".mapInfo[" + std::to_string(row) + "]: " + std::to_string(map->mapInfo[row].size()) +
                    " cells, not 9";
            return std::nullopt;
        }
    return map;
}

}  // namespace ninefold
