#pragma once
// The daily challenges the player has won: month (1 to 12), then day of the month,
// then one entry per challenge mode won on that day. The year is not part of the key,
// so the same day of different years shares its entries.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataDailyInfo {
    int modeId = 0;
    int levelIndex = 0;
    int finishTimes = 0;
    bool isGetReward = false;

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("modeId", r.modeId);
        v("levelIndex", r.levelIndex);
        v("finishTimes", r.finishTimes);
        v("isGetReward", r.isGetReward);
    }

    Json ToJson() const;
    static std::optional<DataDailyInfo> FromJson(const Json& json, std::string& fault);
};

struct DataPlayerDailyInfo {
    // Shifts the level of every day for this player (0 to 20, drawn once).
    int levelIndexOffset = 0;
    std::optional<std::map<int, std::map<int, std::vector<DataDailyInfo>>>> dailyCompletedDic;

    static DataPlayerDailyInfo Default(engine::Random& random);

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("levelIndexOffset", r.levelIndexOffset);
        v("dailyCompletedDic", r.dailyCompletedDic);
    }

    Json ToJson() const;
    static std::optional<DataPlayerDailyInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
