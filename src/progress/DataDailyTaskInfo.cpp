/*
 * Makes a fresh daily record, stamped with the given day and with its count and flags cleared, and
 * converts it to and from JSON.
 */
#include "progress/DataDailyTaskInfo.h"

namespace ninefold {

DataDailyTaskInfo DataDailyTaskInfo::Default(int dayOfMonth) {
    DataDailyTaskInfo info;
    info.today = dayOfMonth;
    return info;
}

Json DataDailyTaskInfo::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataDailyTaskInfo> DataDailyTaskInfo::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataDailyTaskInfo>(json, fault);
}

}  // namespace ninefold
