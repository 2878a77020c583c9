/*
 * Converts a level record to and from JSON, refusing an object that lacks either required member
 * before the fields are read.
 */
#include "modes/DataLevelInfo.h"

namespace ninefold {

Json DataLevelInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataLevelInfo> DataLevelInfo::FromJson(const Json& json, std::string& fault) {
    if (json.is_object())
        for (const char* member : {"dataMap", "containerInfos"})
            if (!json.contains(member)) {
                // Only the first missing member is reported, as in ".dataMap: missing".
                fault = "." + std::string(member) + ": missing";
                return std::nullopt;
            }
    return record_json::ReadFields<DataLevelInfo>(json, fault);
}

}  // namespace ninefold
