#pragma once
// The local date and time as the game sees it. Game code asks the Clock, never the
// system: tests and --date fix it, so calendars, streak timers and daily records can
// be tested.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Days since 1970-01-01 of this date (proleptic Gregorian).
    int64_t DayNumber() const;
    static DateTime FromDayNumber(int64_t days);
    // Seconds since 1970-01-01 00:00:00 of this local time.
    int64_t Seconds() const;
    static DateTime FromSeconds(int64_t seconds);

    // 0 = Sunday … 6 = Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;  // 1-based
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    DateTime AddDays(int64_t days) const;
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(Seconds() + seconds); }
    DateTime AddMonths(int months) const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss".
    std::string DateString() const;
    std::string ToString() const;
    // Parses "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; nothing on a malformed or impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
  public:
    // The current local time: the system's, or the fixed start plus the time that has
    // passed since it was fixed (in unscaled game time when advanced by the loop).
    DateTime Now() const;
    DateTime Today() const { return Now().Date(); }

    // Fixes the clock at this moment; it then only moves through Advance.
    void Fix(DateTime at);
    void Unfix();
    bool IsFixed() const { return fixed_.has_value(); }
    void Advance(double seconds);

  private:
    std::optional<DateTime> fixed_;
    double elapsed_ = 0;
};

}  // namespace engine
