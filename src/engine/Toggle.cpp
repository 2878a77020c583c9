/*
 * Keeps a toggle's state, its "on" graphic and its group in step. Clicks and both public setters
 * end in Set, which updates the state and graphic first, then lets an enabled group react, then
 * tells the listeners. A disabled group imposes no rule, though the toggle stays registered with
 * it.
 */
#include "engine/Toggle.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"

namespace engine {

void ToggleEvent::Invoke(bool value) const {
    // A listener may add or remove listeners, or destroy the toggle.
    auto copy = listeners_;
    for (auto& l : copy)
        if (l) l(value);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->enabled();
    // Refuses to switch off the last toggle that is on, so clicking it again changes nothing.
    if (!on && grouped && !g->allowSwitchOff) {
        bool another = false;
        for (auto& ref : g->toggles_)
            if (Toggle* t = ref.Get(); t && t != this && t->isOn_) another = true;
        if (!another) return;
    }
    isOn_ = on;
    ShowState();
    // The others hear of their switch-off before this toggle's listeners hear of the switch-on.
    Ref<Toggle> self = this;
    if (on && grouped) g->NotifyToggleOn(this, notify);
    // Listeners run by the group may destroy this toggle; self is then empty and the member is not
    // touched.
    if (notify && self) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group_.Get() == newGroup) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = newGroup;
    if (!newGroup) return;
    newGroup->Register(this);
    // Passes true, so joining while on lets the group's other listeners hear of the change.
    if (isOn_ && newGroup->enabled()) newGroup->NotifyToggleOn(this, true);
}

bool Toggle::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (auto* group : g->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

Graphic* Toggle::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowState();
}

void Toggle::Start() {
    ShowState();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
    group_.Reset();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
