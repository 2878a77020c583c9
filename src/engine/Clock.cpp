/*
 * Turns calendar dates into day and second counts and back, and supplies the current local time.
 * Date arithmetic goes through those counts, which are plain local time without time zones or
 * daylight saving; only month steps work on the fields directly. The clock answers from the system
 * until it is fixed, and then from the fixed start plus the advanced seconds.
 */
#include "engine/Clock.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace engine {

namespace {
// Howard Hinnant's civil-date algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first: year -1 falls in era
    // -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved out of.
    y = static_cast<int>(yy + (m <= 2));
}
// Rounds down where plain division would truncate: -1 by 86400 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

DateTime DateTime::FromDayNumber(int64_t days) {
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    return t;
}

int64_t DateTime::Seconds() const {
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    // Rounding down keeps the rest within 0 to 86399, so -1 becomes 1969-12-31 23:59:59.
    int64_t days = FloorDiv(s, 86400);
    int64_t rest = s - days * 86400;
    DateTime t = FromDayNumber(days);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int DateTime::DayOfWeek() const {
    int64_t d = DayNumber();  // 1970-01-01 was a Thursday
    // The remainder can be negative, hence the + 7: day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((d % 7) + 7 + 4) % 7);
}

int DateTime::DayOfYear() const {
    return static_cast<int>(DayNumber() - DaysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::AddDays(int64_t days) const {
    DateTime t = FromDayNumber(DayNumber() + days);
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

DateTime DateTime::AddMonths(int months) const {
    // Months count from zero here so that the division carries the year, backwards as well.
    int total = year * 12 + (month - 1) + months;
    DateTime t = *this;
    t.year = FloorDiv(total, 12);
    t.month = total - t.year * 12 + 1;
    // The day is cut to the month's length: January 31 plus one month is February 29 in 2024.
    // Going back a month then gives January 29.
    t.day = std::min(day, DaysInMonth(t.year, t.month));
    return t;
}

std::string DateTime::DateString() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto number = [&](size_t pos, size_t len, int& out) {
        if (pos + len > text.size()) return false;
        // Checked by hand because from_chars would take a minus sign and stop quietly at the first
        // other character.
        for (size_t i = pos; i < pos + len; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        std::from_chars(text.data() + pos, text.data() + pos + len, out);
        return true;
    };
    DateTime t;
    // The two allowed lengths also keep the fixed positions read below inside the text.
    if (!(text.size() == 10 || text.size() == 19)) return std::nullopt;
    if (!number(0, 4, t.year) || text[4] != '-' || !number(5, 2, t.month) || text[7] != '-' ||
        !number(8, 2, t.day))
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
    if (text.size() == 19) {
        if ((text[10] != ' ' && text[10] != 'T') || !number(11, 2, t.hour) || text[13] != ':' ||
            !number(14, 2, t.minute) || text[16] != ':' || !number(17, 2, t.second))
            return std::nullopt;
        if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    }
    return t;
}

DateTime Clock::Now() const {
    // Only whole seconds show; the fraction stays in elapsed_, so short frames still add up.
    if (fixed_) return fixed_->AddSeconds(static_cast<int64_t>(elapsed_));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::Fix(DateTime at) {
    fixed_ = at;
    elapsed_ = 0;
}

void Clock::Unfix() {
    fixed_.reset();
    elapsed_ = 0;
}

void Clock::Advance(double seconds) {
    if (fixed_) elapsed_ += seconds;
}

}  // namespace engine
