#pragma once
// Sizes its object to what its content asks for: the layout group on the same object
// (a scroll list grows with its rows), or else a Text's preferred size. The pivot
// decides which way the rectangle grows.
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the preferred size now.
    void Fit();

  protected:
    // A layout group on the object fits it as part of its own rebuild.
    void LateUpdate() override;
};

}  // namespace engine
