#include "progress/DataPlayerRewardInfo.h"

namespace ninefold {

DataPlayerRewardInfo DataPlayerRewardInfo::Default() {
    DataPlayerRewardInfo info;
    info.currentPhase = 1;
    return info;
}

Json DataPlayerRewardInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerRewardInfo> DataPlayerRewardInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerRewardInfo>(json, fault);
}

}  // namespace ninefold
