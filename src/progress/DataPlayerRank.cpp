#include "progress/DataPlayerRank.h"

namespace ninefold {

DataPlayerRank DataPlayerRank::Default() {
    DataPlayerRank rank;
    rank.rank = 1;
    return rank;
}

Json DataPlayerRank::ToJson() const {
    Json json = Json::object();
    json["rank"] = rank;
    json["rankIcon"] = rankIcon();
    return json;
}

std::optional<DataPlayerRank> DataPlayerRank::FromJson(const Json& json, std::string& fault) {
    DataPlayerRank rank;
    record_json::MemberReader reader(json);
    reader.Read("rank", rank.rank);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return rank;
}

}  // namespace ninefold
