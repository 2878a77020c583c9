#include "progress/DataPlayerRewardInfo.h"

namespace ninefold {

DataPlayerRewardInfo DataPlayerRewardInfo::Default() {
    DataPlayerRewardInfo info;
    info.currentPhase = 1;
    return info;
}

std::string DataPlayerRewardInfo::FindFault() const {
    if (currentPhase < 1) return "currentPhase: " + std::to_string(currentPhase) + " is below 1";
    return {};
}

Json DataPlayerRewardInfo::ToJson() const {
    Json json = Json::object();
    json["currentPhase"] = currentPhase;
    json["scoreInTotal"] = scoreInTotal;
    json["targetScore"] = targetScore;
    return json;
}

std::optional<DataPlayerRewardInfo> DataPlayerRewardInfo::FromJson(const Json& json, std::string& fault) {
    DataPlayerRewardInfo info;
    record_json::MemberReader reader(json);
    reader.Read("currentPhase", info.currentPhase)
        .Read("scoreInTotal", info.scoreInTotal)
        .Read("targetScore", info.targetScore);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
