#pragma once
// The months whose monthly crown was awarded, by year.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataChallengeMonthlyRecord {
    std::optional<std::map<int, std::vector<int>>> monthlyDic;
    // Kept for the stored format; always 0.
    int monthlyRewrd = 0;

    static DataChallengeMonthlyRecord Default();

    Json ToJson() const;
    static std::optional<DataChallengeMonthlyRecord> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
