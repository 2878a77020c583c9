#pragma once
// The SDK layer's start-up of its advertising and notification logic. For now it only
// hands the game's notification-setting callback to the reminder logic
// (NotificationManager); the configuration providers, the app-open ads and the ad
// facade join it with the ad networks.
#include "ads/NotificationManager.h"
#include "engine/Object.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
}

namespace Vorn {

class AdLogicManager : public ninefold::Singleton<AdLogicManager> {
  public:
    // adCanvas: where the SDK's own windows will go.
    void Init(engine::GameObject* adCanvas, NotificationSettingCallback callback);

    engine::Ref<engine::GameObject> adCanvas;
};

}  // namespace Vorn
