#include "progress/DataPlayerInfo.h"

namespace ninefold {

DataPlayerInfo DataPlayerInfo::Default() {
    DataPlayerInfo info;
    info.coins = 150;
    info.trophyList.emplace();
    info.scoreRecords.emplace();
    return info;
}

Json DataPlayerInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerInfo> DataPlayerInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerInfo>(json, fault);
}

}  // namespace ninefold
