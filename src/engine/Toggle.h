#pragma once
// An on/off switch: a click flips it, and its "on" graphic (a check mark, a lit
// background) shows only while it is on. In a ToggleGroup it is one of a set.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

class Graphic;
class ToggleGroup;

// Listeners told the new value, in the order they were added.
class ToggleEvent {
  public:
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(bool value) const;

  private:
    std::vector<std::function<void(bool)>> listeners_;
};

class Toggle : public Component, public IPointerClickHandler {
  public:
    ToggleEvent onValueChanged;
    // The background; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;
    // Shown while on, hidden while off.
    Ref<Graphic> graphic;
    // Off: clicks do nothing (code can still switch it).
    bool interactable = true;

    bool isOn() const { return isOn_; }
    // Switches and tells the listeners when the value changes. In a group without
    // switch-off, the only toggle that is on cannot be switched off this way.
    void SetIsOn(bool on);
    // The same without telling this toggle's listeners (the group's others are told
    // nothing either).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    // Joins a group (leaves the old one); an on toggle turns the group's others off.
    void SetGroup(ToggleGroup* group);

    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;

    void OnPointerClick(PointerEventData& e) override;

  protected:
    // Both show the state: builders set the graphic after adding the toggle.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
