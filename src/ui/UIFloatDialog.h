#pragma once
// A dialog that floats over the view that was on top when it opened (blocking that
// view's back key while it is open) and is destroyed once it has closed.
#include "engine/Object.h"
#include "ui/UIDialog.h"

namespace ninefold {

class UIFloatDialog : public UIDialog {
  public:
    engine::Ref<VornView> floatParentDialog;

    void SignInFloatParentDialog(VornView* parent) override;
    void MakeRelationship() override;
    // Float dialogs keep the rectangle their template gives them.
    void AdaptiveScreen() override {}
    void DoAfterClose() override;
    void DoSignOut() override;

  protected:
    void ActivateForShow() override;
};

}  // namespace ninefold
