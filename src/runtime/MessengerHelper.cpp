/*
 * Awake makes the scene object persistent; OnDisable passes this component's own Application to
 * Messenger::Cleanup.
 */
#include "runtime/MessengerHelper.h"

#include "engine/GameObject.h"
#include "runtime/Messenger.h"

namespace ninefold {

void MessengerHelper::Awake() {
    gameObject()->DontDestroyOnLoad();
}

void MessengerHelper::OnDisable() {
    Messenger::Cleanup(app());
}

}  // namespace ninefold
