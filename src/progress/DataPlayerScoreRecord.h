#pragma once
// The best classic results of the current day, week, month and year, and the day
// they refer to. Weeks begin on Sunday.
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "runtime/RecordJson.h"

namespace ninefold {

struct DataPlayerScoreRecord {
    int bestScoreToday = 0;
    int bestScoreThisWeek = 0;
    int bestScoreThisMonth = 0;
    int bestScoreThisYear = 0;
    engine::DateTime logicDate = record_json::kNoDate;

    // The bests of a new player, referring to today (midnight).
    static DataPlayerScoreRecord Default(const engine::DateTime& today);

    // Raises each best that is below score.
    void SaveRecord(int score);
    // Moves the record on to date: the bests of periods that ended since logicDate
    // start again from 0. False when date is logicDate and nothing changed.
    bool RefreshRecord(const engine::DateTime& date);

    // The stored members, in their stored order: ToJson writes them, FromJson reads them.
    template <class V, class Self>
    static void Fields(V& v, Self& r) {
        v("bestScoreToday", r.bestScoreToday);
        v("bestScoreThisWeek", r.bestScoreThisWeek);
        v("bestScoreThisMonth", r.bestScoreThisMonth);
        v("bestScoreThisYear", r.bestScoreThisYear);
        v("logicDate", r.logicDate);
    }

    Json ToJson() const;
    static std::optional<DataPlayerScoreRecord> FromJson(const Json& json, std::string& fault);
};

}  // namespace ninefold
