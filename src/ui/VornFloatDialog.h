#pragma once
// The platform layer's own pop-ups: a float view without animation states. Close
// signs out from the view beneath and destroys the object at once.
#include "engine/Object.h"
#include "ui/VornView.h"

namespace ninefold {

class VornFloatDialog : public VornView {
  public:
    engine::Ref<VornView> floatParentDialog;

    void SignInFloatParentDialog(VornView* parent) override;
    void MakeRelationship() override;
    void AdaptiveScreen() override {}
    void Close(bool playAnim = true) override;
    void DoAfterClose() override;

  private:
    bool closed_ = false;  // the object is on its way out
};

}  // namespace ninefold
