#pragma once
// The player's rank and the sprite that shows it.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerRank {
    int rank = 0;

    // Written after the fields and ignored on reading: "1x-img_trophy0" and the rank.
    std::string rankIcon() const { return "1x-img_trophy0" + std::to_string(rank); }

    static DataPlayerRank Default();

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("rank", r.rank);
        v.WriteOnly("rankIcon", r.rankIcon());
    }

    Json ToJson() const;
    static std::optional<DataPlayerRank> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
