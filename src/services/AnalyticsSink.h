#pragma once
// The local analytics back end. Every event becomes one JSON line appended to
// "analytics.jsonl" in the data folder and flushed at once, so a crash or a kill loses
// no event that was sent:
//
//   {"time":"2026-12-29T12:00:00+01:00","channel":"analytics","event":"Level_Complete","value":1234}
//
// The lines of this run are also kept in memory (the last kMemoryLines of them); with
// no data folder that is all there is. A file that cannot be written costs the game
// nothing: one error line per outage, the events stay in memory, and the next event
// tries the file again. One sink per Application (Of), created on first use.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Clock.h"

namespace engine {
class Application;
class Log;
}  // namespace engine

namespace ninefold::services {

// An event's value: none (written as null), a whole number, a number or a text.
using AnalyticsValue = std::variant<std::monostate, int64_t, double, std::string>;

struct AnalyticsField {
    std::string key;
    AnalyticsValue value;
};

class AnalyticsSink {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr size_t kMemoryLines = 4096;

    // The sink of this application.
    static AnalyticsSink& Of(engine::Application& app);
    // The sink of the running application; nullptr when none runs.
    static AnalyticsSink* Current();

    // dataDir empty: memory only. clock gives each line its time; log takes the errors.
    // Both must outlive the sink.
    AnalyticsSink(std::filesystem::path dataDir, const engine::Clock& clock, engine::Log& log);
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // Writes {"time":…,"channel":…,"event":…} followed by the fields in order. A field
    // named like one of the first three is refused with an error line.
    void Write(std::string_view channel, std::string_view event,
               const std::vector<AnalyticsField>& fields = {});

    // The lines written in this run, oldest first, without their line ends.
    std::vector<std::string> Lines() const;
    // The file the lines go to; empty without a data folder.
    const std::filesystem::path& FilePath() const { return path_; }
    // False while the file cannot be written.
    bool FileWritable() const;

    // "yyyy-MM-ddTHH:mm:ss+hh:mm": the local time with the local zone's offset then.
    static std::string IsoTime(const engine::DateTime& local);

  private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool AppendToFile(const std::string& line);
    bool OpenFile();
    void ReportFailure(const char* what, int error);

    std::filesystem::path path_;
    const engine::Clock& clock_;
    engine::Log& log_;
    mutable std::mutex mutex_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::deque<std::string> lines_;
    bool failing_ = false;
};

}  // namespace ninefold::services
