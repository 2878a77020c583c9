/*
 * Sends every line written to an enabled Log to stderr, an open file and the registered sinks, all
 * under one mutex. The level filter applies to stderr alone, while the enabled flag stops all
 * three. LogCapture registers itself as a sink and copies lines under a mutex of its own, so they
 * can be read while other threads write. LogWrite goes through the running application's log, or
 * straight to stderr without any level filter.
 */
#include "engine/Log.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "engine/Application.h"

namespace engine {

// Callers pass data() of the result to %s, which reads up to a null character, so each name must
// stay a string literal.
std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::SetFile(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    // The old file is closed before the new one opens, so a failed open leaves the log with no
    // file at all.
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

namespace {
// The local wall time of a file line, to the millisecond: "2026-12-30 09:20:11.123". The log is
// the one place that reads the real clock: it records when things happened, not game time.
std::string FileStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below a whole second: 1234567 ms since the epoch gives 567. The
    // format pads it, so 7 becomes 007.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("{}.{:03d}", text, static_cast<int>(ms));
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    if (console_ && level >= consoleLevel_)
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), int(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%s [%s] %.*s\n", FileStamp().c_str(), LogLevelName(level).data(),
                     int(text.size()), text.data());
        std::fflush(file_);
    }
    // The mutex is still held here and is not recursive: a sink must not write to this log, nor
    // add or remove sinks.
    for (auto& s : sinks_) s.sink(level, text);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back({nextSink_, std::move(sink)});
    return nextSink_++;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const SinkEntry& s) { return s.id == id; });
}

LogCapture::LogCapture(Log& log) : log_(log) {
    id_ = log_.AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // RemoveSink waits for the log's mutex, so no Write can still be inside the lambda when the
    // members it uses are destroyed. The log must outlive the capture.
    log_.RemoveSink(id_);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// Compares whole lines, not parts of them: after the line "abc", Count("ab") is 0.
size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogWrite(LogLevel level, std::string_view text) {
    if (Application* app = Application::CurrentOrNull())
        app->log().Write(level, text);
    else
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level).data(), int(text.size()), text.data());
}

}  // namespace engine
