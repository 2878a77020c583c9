#include "ui/UIFloatDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/CurrentTopDialog.h"

namespace ninefold {

void UIFloatDialog::ActivateForShow() {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    AdaptiveScreen();
    sonDialog.Reset();
    floatSonDialog.clear();
    MakeRelationship();
}

void UIFloatDialog::SignInFloatParentDialog(VornView* parent) {
    floatParentDialog = parent;
    if (parent) parent->SignInFloatSonDialog(this);
}

void UIFloatDialog::MakeRelationship() {
    CurrentTopDialog* top = CurrentTopDialog::Instance();
    if (!top) return;
    VornView* current = top->mCurrentTopDialog.Get();
    if (current && current != this) {
        engine::LogInfo("CurrentTopDialog.Instance.mCurrentTopDialog = " + current->ToString());
        SignInFloatParentDialog(current);
    }
    top->mCurrentTopDialog = this;
}

void UIFloatDialog::DoSignOut() {
    SignOutFromFloatParent(floatParentDialog);
}

void UIFloatDialog::DoAfterClose() {
    engine::GameObject::Destroy(gameObject());
}

}  // namespace ninefold
