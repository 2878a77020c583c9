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
    Json json = Json::object();
    json["bestScoreToday"] = bestScoreToday;
    json["bestScoreThisWeek"] = bestScoreThisWeek;
    json["bestScoreThisMonth"] = bestScoreThisMonth;
    json["bestScoreThisYear"] = bestScoreThisYear;
    json["logicDate"] = record_json::WriteValue(logicDate);
    return json;
}

std::optional<DataPlayerScoreRecord> DataPlayerScoreRecord::FromJson(const Json& json, std::string& fault) {
    DataPlayerScoreRecord record;
    record_json::MemberReader reader(json);
    reader.Read("bestScoreToday", record.bestScoreToday)
        .Read("bestScoreThisWeek", record.bestScoreThisWeek)
        .Read("bestScoreThisMonth", record.bestScoreThisMonth)
        .Read("bestScoreThisYear", record.bestScoreThisYear)
        .Read("logicDate", record.logicDate);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return record;
}

}  // namespace ninefold
