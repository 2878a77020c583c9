/*
 * Schedules the destruction of its own object from Start, which reads destroyDelay once, so later
 * changes have no effect.
 */
#include "runtime/DestroyByDelay.h"

#include "engine/GameObject.h"

namespace ninefold {

void DestroyByDelay::Start() {
    DestroyGameObject(destroyDelay);
}

void DestroyByDelay::DestroyGameObject(float time) {
    engine::GameObject::Destroy(gameObject(), time);
}

}  // namespace ninefold
