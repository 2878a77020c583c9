#pragma once
// The daily task: reminding the player, after classic games, to play the day's
// challenge. The record lives for one day of the month.
#include <optional>
#include <string>

#include "runtime/RecordJson.h"

namespace ninefold {

struct DataDailyTaskInfo {
    // Day of the month on which the record was made; the stored format holds no more.
    int today = 0;
    int sudokuFinishTimes = 0;
    bool finishDailyTask = false;
    bool hasShown = false;

    static DataDailyTaskInfo Default(int dayOfMonth);

    Json ToJson() const;
    static std::optional<DataDailyTaskInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
