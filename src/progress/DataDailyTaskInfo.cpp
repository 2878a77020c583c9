#include "progress/DataDailyTaskInfo.h"

namespace ninefold {

DataDailyTaskInfo DataDailyTaskInfo::Default(int dayOfMonth) {
    DataDailyTaskInfo info;
    info.today = dayOfMonth;
    return info;
}

Json DataDailyTaskInfo::ToJson() const {
    Json json = Json::object();
    json["today"] = today;
    json["sudokuFinishTimes"] = sudokuFinishTimes;
    json["finishDailyTask"] = finishDailyTask;
    json["hasShown"] = hasShown;
    return json;
}

std::optional<DataDailyTaskInfo> DataDailyTaskInfo::FromJson(const Json& json, std::string& fault) {
    DataDailyTaskInfo info;
    record_json::MemberReader reader(json);
    reader.Read("today", info.today)
        .Read("sudokuFinishTimes", info.sudokuFinishTimes)
        .Read("finishDailyTask", info.finishDailyTask)
        .Read("hasShown", info.hasShown);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return info;
}

}  // namespace ninefold
