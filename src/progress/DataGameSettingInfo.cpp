/*
 * Converts the player's switches to and from JSON, leaving the member names and order to Fields.
 */
#include "progress/DataGameSettingInfo.h"

namespace ninefold {

Json DataGameSettingInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataGameSettingInfo> DataGameSettingInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataGameSettingInfo>(json, fault);
}

}  // namespace ninefold
