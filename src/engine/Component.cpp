/*
 * Carries a component through its lifecycle. Flags record which steps have happened, so each Do*
 * call runs its hook only when that step is due, and the time between DoEnable and DoDisable is
 * the time the component is registered with its scene.
 */
#include "engine/Component.h"

#include "engine/Application.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() {
    if (updateSlot_ >= 0 && gameObject_) gameObject_->scene()->Unregister(this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

Application& Component::app() const {
    return gameObject_->scene()->app();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (on) {
        // A component first enabled after its object became active still gets Awake before
        // OnEnable; on later calls awoken_ makes this return at once.
        DoAwake();
        DoEnable();
    } else {
        DoDisable();
    }
}

void Component::DoAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::DoEnable() {
    if (live_ || destroyed_) return;
    live_ = true;
    gameObject_->scene()->Register(this);
    OnEnable();
}

void Component::DoDisable() {
    if (!live_) return;
    live_ = false;
    gameObject_->scene()->Unregister(this);
    app().scheduler().StopAll(this);
    OnDisable();
}

void Component::DoDestroy() {
    if (destroyed_) return;
    DoDisable();
    destroyed_ = true;
    // OnDisable runs while destroyed_ is still false, so it can start new sequences; this second
    // stop ends those.
    app().scheduler().StopAll(this);
    if (awoken_) OnDestroy();
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    if (!IsActiveAndEnabled()) return {};
    return app().scheduler().Start(this, std::move(coroutine));
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
    app().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    app().scheduler().StopAll(this);
}

}  // namespace engine
