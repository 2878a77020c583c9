/*
 * Polls the back key every frame and hands a press to the top view if there is one and it is
 * shown.
 */
#include "ui/CurrentTopDialog.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "ui/VornView.h"

namespace ninefold {

void CurrentTopDialog::Update() {
    if (app().events().GetBackKeyDown()) DeliverBackKey();
}

bool CurrentTopDialog::DeliverBackKey() {
    VornView* top = mCurrentTopDialog.Get();
    if (!top || !top->IsShow()) return false;
    top->BackKey();
    return true;
}

}  // namespace ninefold
