#include "services/AnalyticsSink.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"

namespace ninefold::services {

namespace {

// The sink lives in the application's storage, so a relaunch starts a fresh one and
// the file is closed with the application that wrote it.
struct AnalyticsSinkSlot {
    std::unique_ptr<AnalyticsSink> sink;
};

constexpr std::string_view kAnalyticsReservedKeys[] = {"time", "channel", "event"};

// Whole numbers that a double holds exactly are written without a fraction, so a score
// reads 1234 and not 1234.0.
nlohmann::ordered_json AnalyticsNumberJson(double value) {
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= kExactLimit)
        return static_cast<int64_t>(value);
    return value;  // not finite: written as null
}

nlohmann::ordered_json AnalyticsValueJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, double>)
                return AnalyticsNumberJson(v);
            else
                return v;
        },
        value);
}

int AnalyticsLocalOffsetSeconds(const engine::DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;
    // mktime fills in the zone's offset at that time; a time it cannot place is UTC.
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) && tm.tm_gmtoff == 0) return 0;
    return static_cast<int>(tm.tm_gmtoff);
}

}  // namespace

AnalyticsSink& AnalyticsSink::Of(engine::Application& app) {
    AnalyticsSinkSlot& slot = app.Storage<AnalyticsSinkSlot>();
    if (!slot.sink) slot.sink = std::make_unique<AnalyticsSink>(app.dataDir(), app.clock(), app.log());
    return *slot.sink;
}

AnalyticsSink* AnalyticsSink::Current() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? &Of(*app) : nullptr;
}

AnalyticsSink::AnalyticsSink(std::filesystem::path dataDir, const engine::Clock& clock, engine::Log& log)
    : path_(dataDir.empty() ? std::filesystem::path{} : dataDir / kFileName), clock_(clock), log_(log) {}

AnalyticsSink::~AnalyticsSink() = default;

std::string AnalyticsSink::IsoTime(const engine::DateTime& local) {
    const int offsetMinutes = AnalyticsLocalOffsetSeconds(local) / 60;
    const char sign = offsetMinutes < 0 ? '-' : '+';
    const int magnitude = std::abs(offsetMinutes);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.year, local.month, local.day,
                       local.hour, local.minute, local.second, sign, magnitude / 60, magnitude % 60);
}

void AnalyticsSink::Write(std::string_view channel, std::string_view event,
                          const std::vector<AnalyticsField>& fields) {
    nlohmann::ordered_json json;
    json["time"] = IsoTime(clock_.Now());
    json["channel"] = std::string(channel);
    json["event"] = std::string(event);
    for (const AnalyticsField& field : fields) {
        bool reserved = false;
        for (std::string_view key : kAnalyticsReservedKeys) reserved = reserved || field.key == key;
        if (reserved) {
            log_.Error(
                fmt::format("AnalyticsSink: the field '{}' of the event '{}' is refused: the name is taken",
                            field.key, event));
            continue;
        }
        json[field.key] = AnalyticsValueJson(field.value);
    }
    // Names and values come from anywhere in the game: bytes that are not UTF-8 become
    // U+FFFD instead of an exception, and control characters are escaped, so every
    // line stays one valid JSON text.
    std::string line = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    std::lock_guard lock(mutex_);
    if (!path_.empty()) AppendToFile(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > kMemoryLines) lines_.pop_front();
}

std::vector<std::string> AnalyticsSink::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

bool AnalyticsSink::FileWritable() const {
    std::lock_guard lock(mutex_);
    return !path_.empty() && !failing_;
}

bool AnalyticsSink::OpenFile() {
    errno = 0;
    file_.reset(std::fopen(path_.c_str(), "ab+"));
    if (!file_) {
        ReportFailure("open", errno);
        return false;
    }
    // A line cut short (a full disk, a kill in mid-write) is ended here, so the next
    // line starts on a line of its own.
    std::FILE* file = file_.get();
    if (std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0 && std::fseek(file, -1, SEEK_END) == 0) {
        const int last = std::fgetc(file);
        std::fseek(file, 0, SEEK_END);
        if (last != '\n' && last != EOF) std::fputc('\n', file);
    }
    return true;
}

bool AnalyticsSink::AppendToFile(const std::string& line) {
    if (!file_ && !OpenFile()) return false;
    std::string text = line;
    text += '\n';
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size();
    const bool flushed = std::fflush(file_.get()) == 0;
    if (!written || !flushed) {
        ReportFailure("write", errno);
        file_.reset();
        return false;
    }
    if (failing_) {
        log_.Info("AnalyticsSink: writing " + path_.string() + " again");
        failing_ = false;
    }
    return true;
}

void AnalyticsSink::ReportFailure(const char* what, int error) {
    if (failing_) return;
    failing_ = true;
    log_.Error(fmt::format("AnalyticsSink: cannot {} {}: {}; analytics events are kept in memory only", what,
                           path_.string(), error ? std::strerror(error) : "unknown error"));
}

}  // namespace ninefold::services
