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

std::string DataPlayerInfo::FindFault() const {
    if (coins < 0) return "coins: " + std::to_string(coins) + " is below 0";
    if (mTrophyToScoreRank < 0 || mTrophyToScoreRank >= kTrophies)
        return "mTrophyToScoreRank: " + std::to_string(mTrophyToScoreRank) + " is no trophy (0 to " +
               std::to_string(kTrophies - 1) + ")";
    return {};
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
