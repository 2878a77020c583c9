/*
 * Holds the show and close sequence of a view and tracks which view lies over which. Show
 * activates the object, resets the links to its sons, puts the view on top and starts two
 * coroutines whose hooks run a frame later. Closing shows the son or the parent, runs the stored
 * callback and deactivates the object. Float views register with the view they cover through
 * SignInOver and undo it in SignOutFromFloatParent, with CurrentTopDialog as the shared record of
 * the top view.
 */
#include "ui/VornView.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "runtime/TypeName.h"
#include "ui/CurrentTopDialog.h"

namespace ninefold {

void VornView::SignInFloatParentDialog(VornView*) {}

void VornView::SignInFloatSonDialog(VornView* floatson) {
    // A null, the view itself and a son already listed are ignored, so a son is held once.
    if (!floatson || floatson == this) return;
    for (const auto& son : floatSonDialog)
        if (son.Get() == floatson) return;
    floatSonDialog.emplace_back(floatson);
}

void VornView::SignOutFloatSonDialog(VornView* floatson) {
    // Entries whose view is gone are dropped in the same pass.
    std::erase_if(floatSonDialog,
                  [floatson](const engine::Ref<VornView>& son) { return !son || son.Get() == floatson; });
}

bool VornView::HasFloatSons() const {
    // Only live references count, so a son destroyed without signing out does not block the back
    // key.
    return std::any_of(floatSonDialog.begin(), floatSonDialog.end(),
                       [](const engine::Ref<VornView>& son) { return static_cast<bool>(son); });
}

void VornView::MakeRelationship() {
    if (CurrentTopDialog* top = CurrentTopDialog::Instance()) top->mCurrentTopDialog = this;
}

void VornView::AdaptiveScreen() {
    if (isAdaptive) return;
    isAdaptive = true;
    const engine::Screen& screen = app().screen();
    if (screen.width <= 0 || screen.height <= 0) return;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const engine::Rect& safe = screen.safeArea;
    // Anchors are fractions of the screen: a safe area at y 100 and 2200 high on a screen of 2400
    // gives 100/2400, about 0.04, and 2300/2400, about 0.96.
    transform().SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

void VornView::Show(bool) {
    gameObject()->SetActive(true);
    AdaptiveScreen();
    // Links from an earlier showing are dropped, or a later close would bring back an old son.
    // parentDialog is kept, since the close may return there.
    sonDialog.Reset();
    floatSonDialog.clear();
    MakeRelationship();
    StartCoroutine(BeforeShowSteps());
    StartCoroutine(AfterShowSteps());
}

// The stored callback goes first and BeforeShow a frame later, so code right after the Show call
// can still set data for the hook to read.
engine::Coroutine VornView::BeforeShowSteps() {
    RunOnce(beforeShowCallback);
    co_await engine::WaitFrame();
    BeforeShow();
}

engine::Coroutine VornView::AfterShowSteps() {
    RunOnce(afterShowCallback);
    co_await engine::WaitFrame();
    AfterShow();
}

void VornView::RunOnce(Callback<>& callback) {
    if (!callback) return;
    // Cleared before the call, so that the callback may set a new one.
    Callback<> run = std::move(callback);
    // A moved-from callback need not be empty; without this line it might run a second time.
    callback = nullptr;
    run();
}

void VornView::Close(bool) {
    DoAfterClose();
}

void VornView::DoAfterClose() {
    // A son takes precedence: the parent is shown only when there is no live son.
    if (VornView* son = sonDialog.Get())
        son->Show(true);
    else if (VornView* parent = parentDialog.Get())
        parent->Show(true);
    RunOnce(afterCloseCallback);
    AfterClose();
    gameObject()->SetActive(false);
}

void VornView::BackKey() {
    if (!HasFloatSons()) Close(true);
}

void VornView::JumpTo(VornView* targetdialog) {
    engine::Ref<VornView> target(targetdialog);
    // The target is looked up when the jump happens, so a view destroyed in the meantime is
    // skipped.
    JumpToCallback = [target] {
        if (VornView* view = target.Get()) view->Show(true);
    };
    CloseToJump(true);
}

void VornView::CloseToJump(bool) {
    DoCloseToJump();
}

// Unlike DoAfterClose, this shows neither son nor parent and leaves afterCloseCallback unused; the
// stored jump decides what appears next.
void VornView::DoCloseToJump() {
    RunOnce(JumpToCallback);
    RunOnce(afterJumpToCallback);
    AfterClose();
    gameObject()->SetActive(false);
}

void VornView::DoClose() {
    BackKey();
}

void VornView::InitWidgets() {
    gameObject()->SetActive(false);
}

void VornView::SetSonDialog(VornView* son) {
    sonDialog = son;
    if (son) son->parentDialog = this;
}

void VornView::SetBtnOnClick(engine::Button* button, std::function<void()> action) {
    if (button && action) button->AddListener(std::move(action));
}

void VornView::SetBtnOnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    SetBtnOnClick(button.Get(), std::move(action));
}

bool VornView::IsShow() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

bool VornView::GetDialogActiveSelf() const {
    return gameObject() && gameObject()->activeSelf();
}

std::string VornView::ToString() const {
    return (gameObject() ? gameObject()->name() : std::string("(none)")) + " (" +
           DemangledTypeName(typeid(*this)) + ")";
}

void VornView::SignInOver(engine::Ref<VornView>& floatParent, VornView* parent) {
    floatParent = parent;
    if (parent) parent->SignInFloatSonDialog(this);
}

void VornView::FloatOverTop() {
    CurrentTopDialog* top = CurrentTopDialog::Instance();
    if (!top) return;
    VornView* current = top->mCurrentTopDialog.Get();
    // A view that is already on top must not become its own float parent.
    if (current && current != this) {
        engine::LogInfo("CurrentTopDialog.Instance.mCurrentTopDialog = " + current->ToString());
        SignInFloatParentDialog(current);
    }
    top->mCurrentTopDialog = this;
}

void VornView::SignOutFromFloatParent(engine::Ref<VornView>& floatParent) {
    VornView* parent = floatParent.Get();
    // Dialogs still open over this one now float over what it floated over.
    std::vector<engine::Ref<VornView>> sons = std::move(floatSonDialog);
    floatSonDialog.clear();
    // If B floats over this view and this view over A, B now floats over A. Without a parent the
    // sons are not linked anew.
    for (const auto& son : sons)
        if (VornView* s = son.Get(); s && parent) s->SignInFloatParentDialog(parent);
    if (parent) parent->SignOutFloatSonDialog(this);
    CurrentTopDialog* top = CurrentTopDialog::Instance();
    if (!top) return;
    VornView* current = top->mCurrentTopDialog.Get();
    // The parent becomes the top only if this view was the top or the recorded one is gone;
    // another dialog still open above keeps its place.
    if (current == this || !current) top->mCurrentTopDialog = parent;
}

}  // namespace ninefold
