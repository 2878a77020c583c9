#pragma once
// The base of every screen and dialog: who opened whom, the show and close callbacks,
// the back key and the fit to the screen's safe area. A plain view shows and closes at
// once; UIDialog adds the animated state machine, the float dialogs the stacking.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "runtime/Callback.h"

namespace engine {
class Button;
}  // namespace engine

namespace ninefold {

class VornView : public engine::Component {
  public:
    engine::Ref<VornView> parentDialog;
    engine::Ref<VornView> sonDialog;
    std::vector<engine::Ref<VornView>> floatSonDialog;
    Callback<> JumpToCallback;
    Callback<> beforeShowCallback;
    Callback<> afterShowCallback;
    Callback<> afterCloseCallback;
    Callback<> afterJumpToCallback;
    bool isAdaptive = false;

    virtual void SignInFloatParentDialog(VornView* parent);
    virtual void SignInFloatSonDialog(VornView* floatson);
    virtual void SignOutFloatSonDialog(VornView* floatson);
    virtual void MakeRelationship();
    virtual void AdaptiveScreen();
    virtual void Show(bool playAnim = true);
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void Close(bool playAnim = true);
    virtual void DoAfterClose();
    virtual void AfterClose() {}
    // Reached only when this view is the top one (see CurrentTopDialog).
    virtual void BackKey();
    virtual void JumpTo(VornView* targetdialog);
    virtual void CloseToJump(bool playAnim = true);
    virtual void DoCloseToJump();
    // What the templates bind their close buttons to.
    virtual void DoClose();
    virtual void InitWidgets();

    void SetSonDialog(VornView* son);
    // Adds the action to the button's click listeners; nothing when there is no button.
    static void SetBtnOnClick(engine::Button* button, std::function<void()> action);
    static void SetBtnOnClick(const engine::Ref<engine::Button>& button, std::function<void()> action);
    bool IsShow() const;
    bool GetDialogActiveSelf() const;
    void ClearFloatSonDialog() { floatSonDialog.clear(); }
    // A float dialog is open over this view, which then leaves the back key alone.
    bool HasFloatSons() const;
    // The view's text form for log lines: "<object name> (<class>)".
    std::string ToString() const;

  protected:
    // The two opening sequences of a plain view, one frame apart from their hooks.
    engine::Coroutine BeforeShowSteps();
    engine::Coroutine AfterShowSteps();
    void RunOnce(Callback<>& callback);
    // Leaves the view beneath (handing it any dialogs still open over this one) and
    // gives it the top back when this view was the top one.
    void SignOutFromFloatParent(engine::Ref<VornView>& floatParent);
    // The float views' side of opening: remembers the view beneath as floatParent and signs
    // in with it, so its back key waits while this view is open.
    void SignInOver(engine::Ref<VornView>& floatParent, VornView* parent);
    // Floats this view over the view on top now (through SignInFloatParentDialog) and makes it
    // the top one.
    void FloatOverTop();
};

}  // namespace ninefold
