/*
 * Pausing and quitting both end in ScheduleReminder, which asks the callback afresh, so the switch
 * and the text are those of that moment.
 */
#include "ads/NotificationManager.h"

#include "engine/Application.h"
#include "engine/Localization.h"
#include "runtime/VornLog.h"
#include "services/LocalNotifications.h"

namespace Vorn {

void NotificationManager::SetNotificationSettingCallback(NotificationSettingCallback callback) {
    callback_ = std::move(callback);
}

void NotificationManager::ScheduleReminder() {
    if (!callback_) return;
    const VornNotificationSetting setting = callback_();
    if (!setting.on) return;
    if (setting.nofictionText.empty()) {
        // The flag is not reset here, so later empty texts are skipped silently.
        if (!warnedEmpty_)
            VornLog::Warning("[Vorn.Notification]", "The reminder has no text; none is booked");
        warnedEmpty_ = true;
        return;
    }
    engine::Application& a = app();
    ninefold::services::LocalNotifications::Of(a).Schedule(
        {a.localization().Get(kTitleTerm), setting.nofictionText, a.clock().Now().AddSeconds(kDelaySeconds)});
}

void NotificationManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground arrives as false and neither books nor cancels anything.
    if (paused) ScheduleReminder();
}

void NotificationManager::OnApplicationQuit() {
    ScheduleReminder();
}

}  // namespace Vorn
