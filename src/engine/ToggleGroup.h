#pragma once
// Makes its toggles one-of-a-set: switching one on switches the others off.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    // False: the toggle that is on stays on when clicked, so one is always chosen
    // once the player has chosen.
    bool allowSwitchOff = false;

    // Toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;
    // Switches every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);
    // Without switch-off and nothing on, switches the first toggle on.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

  private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // A member turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
