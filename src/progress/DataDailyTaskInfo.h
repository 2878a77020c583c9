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

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("today", r.today);
        v("sudokuFinishTimes", r.sudokuFinishTimes);
        v("finishDailyTask", r.finishDailyTask);
        v("hasShown", r.hasShown);
    }

    Json ToJson() const;
    static std::optional<DataDailyTaskInfo> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
