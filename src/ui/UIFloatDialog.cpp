/*
 * Places a dialog above its siblings and ties it to the view below from Show until DoSignOut.
 */
#include "ui/UIFloatDialog.h"

#include "engine/GameObject.h"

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
    SignInOver(floatParentDialog, parent);
}

void UIFloatDialog::MakeRelationship() {
    FloatOverTop();
}

void UIFloatDialog::DoSignOut() {
    SignOutFromFloatParent(floatParentDialog);
}

// Runs as the last closing step, after the callback, because the object is given up here.
void UIFloatDialog::DoAfterClose() {
    engine::GameObject::Destroy(gameObject());
}

}  // namespace ninefold
