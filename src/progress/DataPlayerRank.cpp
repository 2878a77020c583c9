/*
 * Gives a new player rank 1 and converts the rank to and from JSON.
 */
#include "progress/DataPlayerRank.h"

namespace ninefold {

DataPlayerRank DataPlayerRank::Default() {
    DataPlayerRank rank;
    rank.rank = 1;
    return rank;
}

Json DataPlayerRank::ToJson() const {
    // Also writes the derived rankIcon, "1x-img_trophy01" for rank 1.
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerRank> DataPlayerRank::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerRank>(json, fault);
}

}  // namespace ninefold
