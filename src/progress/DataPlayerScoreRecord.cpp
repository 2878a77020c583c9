#include "progress/DataPlayerScoreRecord.h"

#include <algorithm>

namespace ninefold {

DataPlayerScoreRecord DataPlayerScoreRecord::Default(const engine::DateTime& today) {
    DataPlayerScoreRecord record;
    record.logicDate = today.Date();
    return record;
}

void DataPlayerScoreRecord::SaveRecord(int score) {
    bestScoreToday = std::max(bestScoreToday, score);
    bestScoreThisWeek = std::max(bestScoreThisWeek, score);
    bestScoreThisMonth = std::max(bestScoreThisMonth, score);
    bestScoreThisYear = std::max(bestScoreThisYear, score);
}

bool DataPlayerScoreRecord::RefreshRecord(const engine::DateTime& date) {
    if (date == logicDate) return false;
    bestScoreToday = 0;
    if (date.year != logicDate.year) bestScoreThisYear = 0;
    // The same month of another year is another month.
    if (date.month != logicDate.month || date.year != logicDate.year) bestScoreThisMonth = 0;
    // A new week began when a Sunday lies after the stored day and on or before the
    // new one. The stored day itself does not count: a best made on a Sunday belongs
    // to the week that Sunday opened. Seven days always hold a Sunday, so the scan
    // is short even after a long absence.
    const int64_t from = logicDate.Date().DayNumber() + 1;
    const int64_t to = date.Date().DayNumber();
    for (int64_t day = from; day <= to && day < from + 7; ++day) {
        if (engine::DateTime::FromDayNumber(day).DayOfWeek() == 0) {
            bestScoreThisWeek = 0;
            break;
        }
    }
    logicDate = date;
    return true;
}

Json DataPlayerScoreRecord::ToJson() const {
    return record_json::WriteFields(*this);
}

std::optional<DataPlayerScoreRecord> DataPlayerScoreRecord::FromJson(const Json& json, std::string& fault) {
    return record_json::ReadFields<DataPlayerScoreRecord>(json, fault);
}

}  // namespace ninefold
