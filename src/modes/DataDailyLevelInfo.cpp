/*
 * Converts a challenge level's record to and from JSON, both ways driven by the member list in
 * Fields.
 */
#include "modes/DataDailyLevelInfo.h"

namespace ninefold {

Json DataDailyLevelInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataDailyLevelInfo> DataDailyLevelInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataDailyLevelInfo>(json, fault);
}

}  // namespace ninefold
