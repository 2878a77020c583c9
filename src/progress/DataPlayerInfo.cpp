/*
 * Builds a new player's totals, converts them to and from JSON and tests their values;
 * DataSaveHelper::Load runs that test after reading and returns no record on a fault.
 */
#include "progress/DataPlayerInfo.h"

namespace ninefold {

DataPlayerInfo DataPlayerInfo::Default() {
    DataPlayerInfo info;
    info.coins = 150;
    // Both optionals hold empty containers from the start, not null.
    info.trophyList.emplace();
    info.scoreRecords.emplace();
    return info;
}

std::string DataPlayerInfo::FindFault() const {
    if (coins < 0) return "coins: " + std::to_string(coins) + " is below 0";
    // With kTrophies at 9, index 8 passes and 9 is refused.
    if (mTrophyToScoreRank < 0 || mTrophyToScoreRank >= kTrophies)
        return "mTrophyToScoreRank: " + std::to_string(mTrophyToScoreRank) + " is no trophy (0 to " +
               std::to_string(kTrophies - 1) + ")";
    return {};
}

Json DataPlayerInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerInfo> DataPlayerInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerInfo>(json, fault);
}

}  // namespace ninefold
