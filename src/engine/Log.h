#pragma once
// The engine's log: levelled lines to stderr (warnings and errors unless asked for more), to a
// file in the data folder with the time of each line, and to any number of extra sinks (tests
// capture lines this way and assert them exactly).
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Write(LogLevel level, std::string_view text);
    void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines below this level are not written to stderr (files and sinks get them all).
    void SetConsoleLevel(LogLevel level) { consoleLevel_ = level; }
    void SetConsole(bool on) { console_ = on; }
    // Appends every line to this file (created if missing); an empty path stops it.
    bool SetFile(const std::filesystem::path& path);
    int AddSink(Sink sink);
    void RemoveSink(int id);
    // Platform logging on or off as a whole (the SDK layer can switch it off).
    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

  private:
    std::mutex mutex_;
    LogLevel consoleLevel_ = LogLevel::Warning;
    bool console_ = true;
    bool enabled_ = true;
    std::FILE* file_ = nullptr;
    struct SinkEntry {
        int id;
        Sink sink;
    };
    std::vector<SinkEntry> sinks_;
    int nextSink_ = 1;
};

// Collects lines while it lives; what tests use to assert exact log lines.
class LogCapture {
  public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear();

  private:
    Log& log_;
    int id_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

// Writes to the running application's log, or to stderr when none runs.
void LogWrite(LogLevel level, std::string_view text);
inline void LogDebug(std::string_view text) {
    LogWrite(LogLevel::Debug, text);
}
inline void LogInfo(std::string_view text) {
    LogWrite(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    LogWrite(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    LogWrite(LogLevel::Error, text);
}

}  // namespace engine
