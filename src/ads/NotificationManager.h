#pragma once
// The SDK layer's reminder logic. Each time the game goes to the background, and when
// it quits, it asks the game's notification-setting callback for a reminder and books
// it for 24 hours after the game clock's now, titled with the game's name, in place of
// any reminder still pending (services::LocalNotifications). A setting that is off, or
// one without a text, books nothing (the latter warns once).
#include <functional>
#include <string>

#include "runtime/Singleton.h"

namespace Vorn {

struct VornNotificationSetting {
    bool on = false;
    std::string nofictionText;  // the reminder's text
};

// Called on the main thread whenever a reminder is about to be booked.
using NotificationSettingCallback = std::function<VornNotificationSetting()>;

class NotificationManager : public ninefold::Singleton<NotificationManager> {
  public:
    static constexpr int64_t kDelaySeconds = 24 * 60 * 60;
    static constexpr const char* kTitleTerm = "PUBLIC_TEXT_TITLE";

    void SetNotificationSettingCallback(NotificationSettingCallback callback);
    // Asks the callback and books its reminder.
    void ScheduleReminder();

  protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    NotificationSettingCallback callback_;
    bool warnedEmpty_ = false;
};

}  // namespace Vorn
