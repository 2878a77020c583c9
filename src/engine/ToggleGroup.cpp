#include "engine/ToggleGroup.h"

#include "engine/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& ref : toggles_)
        if (ref.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& ref) { return !ref || ref.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    auto members = toggles_;  // listeners may join or leave the group
    for (auto& ref : members)
        if (Toggle* t = ref.Get(); t && t != toggle && t->isOn()) t->Set(false, notify);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    auto members = toggles_;
    for (auto& ref : members)
        if (Toggle* t = ref.Get()) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (Toggle* first = FirstActiveToggle()) {
        NotifyToggleOn(first, true);
        return;
    }
    if (allowSwitchOff) return;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.Get()) {
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
