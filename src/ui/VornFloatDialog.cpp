/*
 * Closes a pop-up in one pass without animation: sign-out, stored callback, AfterClose, then
 * destruction of the object.
 */
#include "ui/VornFloatDialog.h"

#include "engine/GameObject.h"

namespace ninefold {

void VornFloatDialog::SignInFloatParentDialog(VornView* parent) {
    SignInOver(floatParentDialog, parent);
}

void VornFloatDialog::MakeRelationship() {
    gameObject()->SetAsLastSibling();
    FloatOverTop();
}

void VornFloatDialog::Close(bool) {
    DoAfterClose();
}

void VornFloatDialog::DoAfterClose() {
    if (closed_) return;
    // Set before the callback runs, so that a Close called from there returns at once.
    closed_ = true;
    SignOutFromFloatParent(floatParentDialog);
    RunOnce(afterCloseCallback);
    AfterClose();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace ninefold
