/*
 * Makes the default record of monthly crowns and converts records to and from JSON through the
 * shared field list.
 */
#include "progress/DataChallengeMonthlyRecord.h"

namespace ninefold {

DataChallengeMonthlyRecord DataChallengeMonthlyRecord::Default() {
    DataChallengeMonthlyRecord record;
    // Gives the record an empty map; without this the optional would hold no map at all.
    record.monthlyDic.emplace();
    return record;
}

Json DataChallengeMonthlyRecord::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataChallengeMonthlyRecord> DataChallengeMonthlyRecord::FromJson(const Json& json,
                                                                               std::string& fault) {
    return record_json::ReadFields<DataChallengeMonthlyRecord>(json, fault);
}

}  // namespace ninefold
