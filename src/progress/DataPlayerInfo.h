#pragma once
// The player's lasting totals: games started, the all-time best, coins, the score
// trophy reached, trophy ids and the last classic results.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerInfo {
    int startTimes = 0;
    int dailyStartTimes = 0;
    int bestScoreEver = 0;
    int coins = 0;
    int mTrophyToScoreRank = 0;
    // Null in a text written without them; the player records create them on use.
    std::optional<std::map<int, std::vector<int>>> trophyList;
    std::optional<std::vector<int>> scoreRecords;

    // The score trophies, index 0 to kTrophies - 1 (the player records' thresholds).
    static constexpr int kTrophies = 9;

    // A new player: 150 coins, no trophies, no results.
    static DataPlayerInfo Default();

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("startTimes", r.startTimes);
        v("dailyStartTimes", r.dailyStartTimes);
        v("bestScoreEver", r.bestScoreEver);
        v("coins", r.coins);
        v("mTrophyToScoreRank", r.mTrophyToScoreRank);
        v("trophyList", r.trophyList);
        v("scoreRecords", r.scoreRecords);
    }

    // Coins below 0 or a trophy index that is no trophy, which no play can reach: the
    // record is damaged. Empty when sound.
    std::string FindFault() const;

    Json ToJson() const;
    static std::optional<DataPlayerInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
