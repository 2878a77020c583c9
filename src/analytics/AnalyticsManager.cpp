/*
 * Turns analytics calls into lines of one sink channel, looking the sink up through the
 * application at each call. Plain events carry at most one field, "value", while level progress
 * uses fixed event names with the level keys as fields. The back-end selector is left unnamed in
 * the definitions because it has no effect on what is written. The play-time accounting runs once
 * per frame of play and sends its events through the same path.
 */
#include "analytics/AnalyticsManager.h"

#include <iterator>
#include <vector>

#include "engine/Time.h"
#include "services/AnalyticsSink.h"

namespace ninefold {

namespace {
services::AnalyticsValue AnalyticsLevelKeyValue(const std::string& key) {
    // monostate is the value's no-data alternative, which keeps a missing key distinct from a
    // text.
    if (key.empty()) return std::monostate{};
    return key;
}
}  // namespace

void AnalyticsManager::OnEvent(const std::string& eventName, AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(kChannel, eventName);
}

void AnalyticsManager::OnEvent(const std::string& eventName, double value, AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(kChannel, eventName, {{"value", value}});
}

void AnalyticsManager::OnEvent(const std::string& eventName, const std::string& value, AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(kChannel, eventName, {{"value", value}});
}

void AnalyticsManager::StartLevel(const std::string& level01, const std::string& level02, AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(
        kChannel, "level_start",
        {{"level01", AnalyticsLevelKeyValue(level01)}, {"level02", AnalyticsLevelKeyValue(level02)}});
}

void AnalyticsManager::FinishLevel(const std::string& level01, const std::string& level02, int score,
                                   AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(kChannel, "level_finish",
                                             {{"level01", AnalyticsLevelKeyValue(level01)},
                                              {"level02", AnalyticsLevelKeyValue(level02)},
                                              {"score", static_cast<int64_t>(score)}});
}

void AnalyticsManager::FailLevel(const std::string& level01, const std::string& level02, AnalyticsBackend) {
    services::AnalyticsSink::Of(app()).Write(
        kChannel, "level_fail",
        {{"level01", AnalyticsLevelKeyValue(level01)}, {"level02", AnalyticsLevelKeyValue(level02)}});
}

void AnalyticsManager::LogGameTimeSpan() {
    const engine::Time& time = app().time();
    playSeconds += time.deltaTime;
    // The marks count the application's running time, not the time played: a player
    // who has kept the game open for 20 minutes is reported at the next frame of play.
    constexpr int kMarks = static_cast<int>(std::size(kGameTimeMarks));
    // The loop catches up when play begins late: a first call at 1900 seconds sends the 1200 and
    // 1800 events together and leaves the index at 2. The index bound is tested before the array
    // is read, and the index moves on with each send, so no mark is sent twice.
    while (gameTimeMarksSent_ < kMarks && time.unscaledTime >= kGameTimeMarks[gameTimeMarksSent_])
        OnEvent(kGameTimeEvents[gameTimeMarksSent_++]);
}

}  // namespace ninefold
