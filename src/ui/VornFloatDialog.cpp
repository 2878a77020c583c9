#include "ui/VornFloatDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/CurrentTopDialog.h"

namespace ninefold {

void VornFloatDialog::SignInFloatParentDialog(VornView* parent) {
    floatParentDialog = parent;
    if (parent) parent->SignInFloatSonDialog(this);
}

void VornFloatDialog::MakeRelationship() {
    gameObject()->SetAsLastSibling();
    CurrentTopDialog* top = CurrentTopDialog::Instance();
    if (!top) return;
    VornView* current = top->mCurrentTopDialog.Get();
    if (current && current != this) {
        engine::LogInfo("CurrentTopDialog.Instance.mCurrentTopDialog = " + current->ToString());
        SignInFloatParentDialog(current);
    }
    top->mCurrentTopDialog = this;
}

void VornFloatDialog::Close(bool) {
    DoAfterClose();
}

void VornFloatDialog::DoAfterClose() {
    if (closed_) return;
    closed_ = true;
    SignOutFromFloatParent(floatParentDialog);
    RunOnce(afterCloseCallback);
    AfterClose();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace ninefold
