#include "progress/DataPlayerInfo.h"

namespace ninefold {

using record_json::WriteValue;

DataPlayerInfo DataPlayerInfo::Default() {
    DataPlayerInfo info;
    info.coins = 150;
    info.trophyList.emplace();
    info.scoreRecords.emplace();
    return info;
}

Json DataPlayerInfo::ToJson() const {
    Json json = Json::object();
    json["startTimes"] = startTimes;
    json["dailyStartTimes"] = dailyStartTimes;
    json["bestScoreEver"] = bestScoreEver;
    json["coins"] = coins;
    json["mTrophyToScoreRank"] = mTrophyToScoreRank;
    json["trophyList"] = WriteValue(trophyList);
    json["scoreRecords"] = WriteValue(scoreRecords);
    return json;
}

std::optional<DataPlayerInfo> DataPlayerInfo::FromJson(const Json& json, std::string& fault) {
    DataPlayerInfo info;
    record_json::MemberReader reader(json);
    reader.Read("startTimes", info.startTimes)
        .Read("dailyStartTimes", info.dailyStartTimes)
        .Read("bestScoreEver", info.bestScoreEver)
        .Read("coins", info.coins)
        .Read("mTrophyToScoreRank", info.mTrophyToScoreRank)
        .Read("trophyList", info.trophyList)
        .Read("scoreRecords", info.scoreRecords);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
