#pragma once
// A view that opens and closes through a small state machine driven by the "Open" and
// "Close" states of its Animator. Without an Animator (or with playAnim false) a
// dialog is fully open when Show returns and fully closed when Close returns.
//
//   auto* pause = UIDialog::Create<UITipPause>(floatCanvas, "UIPause");
//   if (pause) pause->Show(true);
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "runtime/TypeName.h"
#include "ui/VornView.h"

namespace engine {
class Animator;
}  // namespace engine

namespace ninefold {

enum class ReadyState {
    IDLE = 0,
    READY = 1,
    OPEN_ANIM_START = 2,
    OPEN_ANIM_PLAYING = 3,
    OPEN_ANIM_COMPLETE = 4,
    WILL_CLOSE = 5,
    CLOSE_ANIM_START = 6,
    CLOSE_ANIM_PLAYING = 7,
    CLOSE_ANIM_COMPLETE = 8,
    HIDDEN = 9,
};

class UIDialog : public VornView {
  public:
    static constexpr const char* OPEN_ANIM_NAME = "Open";
    static constexpr const char* CLOSE_ANIM_NAME = "Close";

    engine::Ref<engine::Animator> anim;
    ReadyState state = ReadyState::IDLE;
    bool isPlayAnim = true;
    Callback<> beforeCloseCallback;

    // Copies the template "Prefabs/<templateName>" (the class name of T when empty)
    // under parent, stretched over it, and returns its T, hidden until Show. Logs an error and returns
    // nullptr when the template is absent or has no T.
    template <class T>
    static T* Create(engine::GameObject* parent, const std::string& templateName = "") {
        const std::string name = templateName.empty() ? TypeNameOf<T>() : templateName;
        engine::GameObject* go = InstantiateTemplate(parent, name);
        if (!go) return nullptr;
        T* view = go->GetComponent<T>();
        if (!view) {
            engine::LogError("UIDialog.Create: the template Prefabs/" + name + " has no " + TypeNameOf<T>());
            engine::GameObject::Destroy(go);
            return nullptr;
        }
        // Hidden until the caller shows it.
        view->InitWidgets();
        return view;
    }

    void Show(bool playAnim = true) override;
    void Close(bool playAnim = true) override;
    void DoAfterClose() override {}
    void BackKey() override;

    virtual void BeforeClose() {}
    virtual void DoSignOut() {}

    // Plays any named state of the Animator, when there is one.
    void PlayAnim(const std::string& name);
    // A close is under way: a second one is ignored until it is done.
    bool IsClosing() const;

  protected:
    // Subclasses that override LateUpdate call this one too: it drives the states.
    void LateUpdate() override;

    // Step 1 of Show, which float dialogs extend.
    virtual void ActivateForShow();
    void UpdateState();
    void GoTo(ReadyState next);
    void PlayOpenAnimation();
    void PlayCloseAnimation();
    // The first layer is in the named state and has not reached its end.
    bool AnimStillPlaying(const char* stateName) const;

  private:
    static engine::GameObject* InstantiateTemplate(engine::GameObject* parent, const std::string& name);
};

}  // namespace ninefold
