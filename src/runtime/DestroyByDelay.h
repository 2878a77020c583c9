#pragma once
// Removes its object a fixed time after the object first takes part in the scene
// (effects that play once). A template may set another delay after adding it.
#include "engine/Component.h"

namespace ninefold {

class DestroyByDelay : public engine::Component {
  public:
    float destroyDelay = 1.0f;

    // Asks the engine to destroy the object after time seconds of scaled time.
    void DestroyGameObject(float time);

  protected:
    void Start() override;
};

}  // namespace ninefold
