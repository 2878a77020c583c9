/*
 * Keeps the canvas and passes the notification callback on to NotificationManager; without a
 * manager instance the callback is dropped.
 */
#include "ads/AdLogicManager.h"

#include "engine/GameObject.h"

namespace Vorn {

void AdLogicManager::Init(engine::GameObject* canvas, NotificationSettingCallback callback) {
    adCanvas = canvas;
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->SetNotificationSettingCallback(std::move(callback));
}

}  // namespace Vorn
