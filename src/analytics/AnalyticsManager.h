#pragma once
// The analytics facade of the SDK layer: named events (with no value, a number or a
// text), level progress (start, finish, fail) and the per-frame play-time accounting.
// Every call reaches the analytics back end as one line of the channel "analytics"
// (services::AnalyticsSink); the back-end selector is accepted for every call, and the
// one local back end serves them all.
#include <string>

#include "runtime/Singleton.h"

namespace ninefold {

// Which analytics back ends a call addresses; Undefine addresses all of them.
enum class AnalyticsBackend : int { Undefine = 0 };

class AnalyticsManager : public Singleton<AnalyticsManager> {
  public:
    static constexpr const char* kChannel = "analytics";
    // Running times of the application (seconds) that send "GameTimeMore20Min",
    // "GameTimeMore30Min" and "GameTimeMore40Min", once each per run.
    static constexpr double kGameTimeMarks[] = {1200, 1800, 2400};
    static constexpr const char* kGameTimeEvents[] = {"GameTimeMore20Min", "GameTimeMore30Min",
                                                      "GameTimeMore40Min"};

    // Seconds of play accounted in this Application (scaled game time).
    double playSeconds = 0;

    void OnEvent(const std::string& eventName, AnalyticsBackend mode = AnalyticsBackend::Undefine);
    void OnEvent(const std::string& eventName, double value,
                 AnalyticsBackend mode = AnalyticsBackend::Undefine);
    void OnEvent(const std::string& eventName, const std::string& value,
                 AnalyticsBackend mode = AnalyticsBackend::Undefine);

    // Level progress under two keys (a group and a level); an empty key is written as
    // null.
    void StartLevel(const std::string& level01, const std::string& level02 = {},
                    AnalyticsBackend mode = AnalyticsBackend::Undefine);
    void FinishLevel(const std::string& level01, const std::string& level02, int score,
                     AnalyticsBackend mode = AnalyticsBackend::Undefine);
    void FailLevel(const std::string& level01, const std::string& level02 = {},
                   AnalyticsBackend mode = AnalyticsBackend::Undefine);

    // Called once per frame while a game is being played: accounts the frame's time and
    // sends each of the running-time events whose mark the application has reached.
    void LogGameTimeSpan();

  private:
    int gameTimeMarksSent_ = 0;
};

}  // namespace ninefold
