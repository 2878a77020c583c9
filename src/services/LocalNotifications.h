#pragma once
// The local-notification service: one pending reminder, with its title, its text and
// the moment it is due. It is kept in "notifications.json" in the data folder, written
// whole to a side file and renamed over the old one, so a kill leaves the old reminder
// or the new one, never half of one; without a data folder it lives in memory only. A
// file that cannot be written costs one error line per outage: the reminder stays in
// memory and the next schedule tries the file again. One service per Application (Of).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Clock.h"

namespace engine {
class Application;
class Log;
}  // namespace engine

namespace ninefold::services {

struct LocalNotification {
    std::string title;
    std::string body;
    engine::DateTime due;
    bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    static LocalNotifications& Of(engine::Application& app);

    // Reads the reminder a previous run left, if the file holds a sound one. log must
    // outlive the service.
    LocalNotifications(std::filesystem::path dataDir, engine::Log& log);

    // Replaces any pending reminder.
    void Schedule(LocalNotification notification);
    void CancelAll();
    const std::optional<LocalNotification>& Pending() const { return pending_; }
    const std::filesystem::path& FilePath() const { return path_; }

  private:
    void Store();

    std::filesystem::path path_;
    engine::Log& log_;
    std::optional<LocalNotification> pending_;
    bool failing_ = false;
};

}  // namespace ninefold::services
