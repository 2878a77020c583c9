#pragma once
// The bus's scene object: it survives scene changes, and when it is disabled (the
// application shuts down) it empties the bus.
#include "engine/Component.h"

namespace ninefold {

class MessengerHelper : public engine::Component {
  protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace ninefold
