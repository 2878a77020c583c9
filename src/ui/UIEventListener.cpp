/*
 * Turns pointer clicks and presses on an object into events that pass that object to their
 * listeners.
 */
#include "ui/UIEventListener.h"

#include "engine/GameObject.h"

namespace ninefold {

void UIEventListener::Event::Invoke(engine::GameObject* go) const {
    // A copy: a listener may add or remove listeners while being called.
    const std::vector<Listener> listeners = listeners_;
    // Empty functions are skipped, since calling an empty std::function throws.
    for (const Listener& listener : listeners)
        if (listener) listener(go);
}

// Repeated calls return the same component, so listeners from different callers gather on one
// object.
UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<UIEventListener>()) return listener;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(engine::PointerEventData&) {
    OnClick.Invoke(gameObject());
}

void UIEventListener::OnPointerDown(engine::PointerEventData&) {
    OnMuouseDown.Invoke(gameObject());
}

}  // namespace ninefold
