/*
 * Makes and converts the guide record. A plain constructed record has greenHands false, so a new
 * player's must come from Default.
 */
#include "progress/DataGuidenceInfo.h"

namespace ninefold {

DataGuidenceInfo DataGuidenceInfo::Default() {
    DataGuidenceInfo info;
    info.greenHands = true;
    return info;
}

Json DataGuidenceInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataGuidenceInfo> DataGuidenceInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataGuidenceInfo>(json, fault);
}

}  // namespace ninefold
