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

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("monthlyDic", r.monthlyDic);
        v("monthlyRewrd", r.monthlyRewrd);
    }

    Json ToJson() const;
    static std::optional<DataChallengeMonthlyRecord> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
