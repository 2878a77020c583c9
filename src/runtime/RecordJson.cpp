/*
 * Converts single values between C++ and stored JSON, and holds the date, key and fault-path rules
 * that the header's templates build on. Reading goes through ReadValue, which checks the JSON type
 * and on failure fills in the fault and leaves the output untouched; Within then adds the path as
 * the callers return. Writing has two routes, WriteValue followed by Dump and the direct
 * AppendValue, and both must produce the same characters. Dates depend on the process's time zone
 * in both directions.
 */
#include "runtime/RecordJson.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace ninefold::record_json {

std::string Dump(const Json& json) {
    // The replace handler swaps invalid UTF-8 for U+FFFD, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

namespace {

std::tm ToTm(const engine::DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // -1 lets mktime work out whether daylight saving time applies at that date.
    tm.tm_isdst = -1;
    return tm;
}

// Offset of the local zone at this UTC instant (seconds since 1970).
int OffsetAtUtc(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// Reads exactly count digits at pos. They are checked one by one first because from_chars alone
// would accept a minus sign or stop early; out is unchanged on failure.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    for (size_t i = pos; i < pos + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + count, out);
    return true;
}

}  // namespace

int LocalOffsetSeconds(const engine::DateTime& local) {
    std::tm tm = ToTm(local);
    const std::time_t t = std::mktime(&tm);
    // mktime fills in the offset of the zone at that time; a date it cannot place
    // (far outside the platform's range) is written as UTC.
    if (t == static_cast<std::time_t>(-1) && tm.tm_gmtoff == 0) return 0;
    return static_cast<int>(tm.tm_gmtoff);
}

std::string FormatDate(const engine::DateTime& local) {
    const int offsetMinutes = LocalOffsetSeconds(local) / 60;
    // The sign is taken before the split, since -30 minutes has a zero hour part that could not
    // carry it. An offset of -12600 seconds is -210 minutes and is written "-03:30".
    const char sign = offsetMinutes < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.year, local.month, local.day,
                       local.hour, local.minute, local.second, sign, magnitude / 60, magnitude % 60);
}

std::optional<engine::DateTime> ParseDate(std::string_view text) {
    engine::DateTime t;
    // The length test has to come before text[4] and text[7] are indexed.
    if (!Digits(text, 0, 4, t.year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, t.month) ||
        text[7] != '-' || !Digits(text, 8, 2, t.day))
        return std::nullopt;
    // The month is checked before DaysInMonth is called with it, so that call sees only 1 to 12.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > engine::DateTime::DaysInMonth(t.year, t.month))
        return std::nullopt;
    size_t pos = 10;
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
        if (!Digits(text, pos + 1, 2, t.hour) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !Digits(text, pos + 4, 2, t.minute))
            return std::nullopt;
        pos += 6;
        if (pos < text.size() && text[pos] == ':') {
            if (!Digits(text, pos + 1, 2, t.second)) return std::nullopt;
            pos += 3;
            if (pos < text.size() && text[pos] == '.') {
                size_t end = pos + 1;
                while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
                if (end == pos + 1) return std::nullopt;
                pos = end;  // fractions of a second are dropped: the game keeps whole seconds
            }
        }
        if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    }
    // No zone was given, so the fields are taken as local time already. A zone can only follow a
    // time, because the character after the date had to be 'T' or a space.
    if (pos == text.size()) return t;

    int offsetSeconds = 0;
    if (text[pos] == 'Z') {
        if (pos + 1 != text.size()) return std::nullopt;
    } else if (text[pos] == '+' || text[pos] == '-') {
        const int sign = text[pos] == '-' ? -1 : 1;
        int hours = 0, minutes = 0;
        if (!Digits(text, pos + 1, 2, hours)) return std::nullopt;
        size_t rest = pos + 3;
        // The colon and the minutes are optional: "+01:00", "+0100" and "+01" all give 3600
        // seconds.
        if (rest < text.size() && text[rest] == ':') ++rest;
        if (rest < text.size() && !Digits(text, rest, 2, minutes)) return std::nullopt;
        if (rest < text.size()) rest += 2;
        if (rest != text.size() || hours > 14 || minutes > 59) return std::nullopt;
        offsetSeconds = sign * (hours * 3600 + minutes * 60);
    } else {
        return std::nullopt;
    }
    // The local offset is looked up at the UTC instant, where daylight saving is unambiguous.
    // "2026-06-01T12:00:00+02:00" is 10:00 UTC, which a zone at -05:00 reads as 05:00.
    const int64_t utc = t.Seconds() - offsetSeconds;
    return engine::DateTime::FromSeconds(utc + OffsetAtUtc(utc));
}

void Within(std::string_view where, std::string& fault) {
    // Paths grow from the inside out: "not an integer" becomes "[3]: not an integer", then
    // ".scoreRecords[3]: not an integer". The colon is added only while there is no path yet.
    const bool hasPath = !fault.empty() && (fault.front() == '.' || fault.front() == '[');
    fault = std::string(where) + (hasPath ? "" : ": ") + fault;
}

std::string Describe(std::string_view fault) {
    if (fault.starts_with('.')) fault.remove_prefix(1);
    return std::string(fault);
}

std::optional<int> ParseIntKey(std::string_view key) {
    // Eleven characters is the length of "-2147483648", the longest int without padding.
    if (key.empty() || key.size() > 11) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    // "12a" stops before the end and "3000000000" is out of range, so both are refused.
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

bool ReadValue(const Json& value, int& out, std::string& fault) {
    if (value.is_number_integer()) {
        // Stored numbers beyond int are as wrong as text would be: clamping would
        // silently change a player's count.
        if (value.is_number_unsigned()) {
            // Large values must be tested as unsigned: 18446744073709551615 fetched as int64_t
            // would become -1 and pass the range check below.
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT_MAX)) {
                fault = "integer out of range";
                return false;
            }
            out = static_cast<int>(u);
            return true;
        }
        const auto i = value.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) {
            fault = "integer out of range";
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }
    fault = "not an integer";
    return false;
}

bool ReadValue(const Json& value, bool& out, std::string& fault) {
    // There is no conversion from numbers, so a stored 0 or 1 is a fault.
    if (!value.is_boolean()) {
        fault = "not true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadValue(const Json& value, std::string& out, std::string& fault) {
    if (!value.is_string()) {
        fault = "not a text";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadValue(const Json& value, engine::DateTime& out, std::string& fault) {
    if (value.is_string()) {
        if (auto date = ParseDate(value.get_ref<const std::string&>())) {
            out = *date;
            return true;
        }
    }
    fault = "not a date";
    return false;
}

Json WriteValue(int value) {
    return Json(value);
}
Json WriteValue(bool value) {
    return Json(value);
}
Json WriteValue(const std::string& value) {
    return Json(value);
}
Json WriteValue(const engine::DateTime& value) {
    return Json(FormatDate(value));
}

void AppendValue(std::string& out, int value) {
    // An int needs at most 11 characters, so to_chars cannot run out of room and ec needs no
    // check.
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

void AppendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void AppendValue(std::string& out, std::nullptr_t) {
    out += "null";
}

// A string as Dump writes it: quotes and backslashes escaped, the control characters by their
// short escapes or as \u00xx, everything else as it is. A text with bytes beyond ASCII goes
// through the JSON library, which replaces what is not UTF-8 its own way.
void AppendValue(std::string& out, std::string_view value) {
    const size_t before = out.size();
    out += '"';
    size_t plain = 0;  // where the run of characters written as they are began
    for (size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') continue;
        if (c >= 0x80) {
            // Dump writes the whole literal with its own quotes, so the opening quote and
            // everything already escaped for this value are cut off first. What out held before
            // the call stays.
            out.resize(before);
            out += Dump(Json(value));
            return;
        }
        // Flushes the unescaped run, then restarts it after this character. For a"b the quote at
        // index 1 flushes a, the escape follows, and b is written by the append after the loop.
        out.append(value.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            }
        }
    }
    out.append(value.data() + plain, value.size() - plain);
    out += '"';
}

void AppendValue(std::string& out, const engine::DateTime& value) {
    AppendValue(out, std::string_view(FormatDate(value)));
}

}  // namespace ninefold::record_json
