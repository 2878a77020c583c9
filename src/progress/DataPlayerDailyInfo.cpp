/*
 * Turns the daily-challenge records into JSON and back through each struct's Fields list, and
 * draws a new player's starting record.
 */
#include "progress/DataPlayerDailyInfo.h"

namespace ninefold {

Json DataDailyInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataDailyInfo> DataDailyInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataDailyInfo>(json, fault);
}

DataPlayerDailyInfo DataPlayerDailyInfo::Default(engine::Random& random) {
    DataPlayerDailyInfo info;
    // The upper bound is exclusive, so 21 makes 20 the largest offset.
    info.levelIndexOffset = random.Range(0, 21);
    // Starts as an empty map instead of null.
    info.dailyCompletedDic.emplace();
    return info;
}

Json DataPlayerDailyInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerDailyInfo> DataPlayerDailyInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerDailyInfo>(json, fault);
}

}  // namespace ninefold
