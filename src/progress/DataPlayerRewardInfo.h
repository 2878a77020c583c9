#pragma once
// Progress towards the phase rewards: the phase stored, the running total of classic
// points that moves the phases on, and the points collected towards the next gift.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerRewardInfo {
    int currentPhase = 0;
    int scoreInTotal = 0;
    int targetScore = 0;

    // A new player starts in phase 1.
    static DataPlayerRewardInfo Default();

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("currentPhase", r.currentPhase);
        v("scoreInTotal", r.scoreInTotal);
        v("targetScore", r.targetScore);
    }

    // A phase below the first, which no play can reach: the record is damaged. Empty when
    // sound.
    std::string FindFault() const;

    Json ToJson() const;
    static std::optional<DataPlayerRewardInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
