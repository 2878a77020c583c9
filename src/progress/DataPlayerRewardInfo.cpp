/*
 * Sets up a new player's reward progress, converts it to and from JSON and rejects an impossible
 * phase.
 */
#include "progress/DataPlayerRewardInfo.h"

namespace ninefold {

DataPlayerRewardInfo DataPlayerRewardInfo::Default() {
    DataPlayerRewardInfo info;
    info.currentPhase = 1;
    return info;
}

std::string DataPlayerRewardInfo::FindFault() const {
    // Phases count from 1, so a default-constructed record, whose phase is 0, fails here.
    if (currentPhase < 1) return "currentPhase: " + std::to_string(currentPhase) + " is below 1";
    return {};
}

Json DataPlayerRewardInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerRewardInfo> DataPlayerRewardInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerRewardInfo>(json, fault);
}

}  // namespace ninefold
