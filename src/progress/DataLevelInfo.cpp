/*
 * Converts a level to and from JSON; a failed read yields no level at all, never a half-filled
 * one.
 */
#include "progress/DataLevelInfo.h"

#include "progress/LevelJson.h"

namespace ninefold {

Json DataLevelInfo::ToJson() const {
    return level_json::WriteFields(*this);
}

std::optional<DataLevelInfo> DataLevelInfo::FromJson(const Json& json, std::string& fault) {
    DataLevelInfo level;
    if (!level_json::ReadFields(json, level, fault, {"dataMap", "containerInfos"})) return std::nullopt;
    return level;
}

}  // namespace ninefold
