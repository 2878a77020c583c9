#include "progress/DataPlayerDailyInfo.h"

namespace ninefold {

Json DataDailyInfo::ToJson() const {
    Json json = Json::object();
    json["modeId"] = modeId;
    json["levelIndex"] = levelIndex;
    json["finishTimes"] = finishTimes;
    json["isGetReward"] = isGetReward;
    return json;
}

std::optional<DataDailyInfo> DataDailyInfo::FromJson(const Json& json, std::string& fault) {
    DataDailyInfo info;
    record_json::MemberReader reader(json);
    reader.Read("modeId", info.modeId)
        .Read("levelIndex", info.levelIndex)
        .Read("finishTimes", info.finishTimes)
        .Read("isGetReward", info.isGetReward);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

DataPlayerDailyInfo DataPlayerDailyInfo::Default(engine::Random& random) {
    DataPlayerDailyInfo info;
    info.levelIndexOffset = random.Range(0, 21);
    info.dailyCompletedDic.emplace();
    return info;
}

Json DataPlayerDailyInfo::ToJson() const {
    Json json = Json::object();
    json["levelIndexOffset"] = levelIndexOffset;
    json["dailyCompletedDic"] = record_json::WriteValue(dailyCompletedDic);
    return json;
}

std::optional<DataPlayerDailyInfo> DataPlayerDailyInfo::FromJson(const Json& json, std::string& fault) {
    DataPlayerDailyInfo info;
    record_json::MemberReader reader(json);
    reader.Read("levelIndexOffset", info.levelIndexOffset).Read("dailyCompletedDic", info.dailyCompletedDic);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
