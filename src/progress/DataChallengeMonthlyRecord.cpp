#include "progress/DataChallengeMonthlyRecord.h"

namespace ninefold {

DataChallengeMonthlyRecord DataChallengeMonthlyRecord::Default() {
    DataChallengeMonthlyRecord record;
    record.monthlyDic.emplace();
    return record;
}

Json DataChallengeMonthlyRecord::ToJson() const {
    Json json = Json::object();
    json["monthlyDic"] = record_json::WriteValue(monthlyDic);
    json["monthlyRewrd"] = monthlyRewrd;
    return json;
}

std::optional<DataChallengeMonthlyRecord> DataChallengeMonthlyRecord::FromJson(const Json& json,
                                                                               std::string& fault) {
    DataChallengeMonthlyRecord record;
    record_json::MemberReader reader(json);
    reader.Read("monthlyDic", record.monthlyDic).Read("monthlyRewrd", record.monthlyRewrd);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return record;
}

}  // namespace ninefold
