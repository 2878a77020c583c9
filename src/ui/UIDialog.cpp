/*
 * Drives opening and closing as a chain of states. Show and Close set the first state, UpdateState
 * does its work and GoTo runs the next one at once, so the chain stops only where an animation has
 * to be waited for; LateUpdate then polls until it has ended. Both an open and a closed dialog
 * rest in IDLE, so the state alone does not tell them apart.
 */
#include "ui/UIDialog.h"

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace ninefold {

engine::GameObject* UIDialog::InstantiateTemplate(engine::GameObject* parent, const std::string& name) {
    engine::Application* app = engine::Application::CurrentOrNull();
    const std::string path = "Prefabs/" + name;
    // The template is looked up before it is copied so that a missing one is logged with its full
    // path.
    if (!app || !app->resources().HasTemplate(path)) {
        engine::LogError("UIDialog.Create: no template " + path);
        return nullptr;
    }
    engine::GameObject* go = app->resources().Instantiate(path, parent);
    if (!go) return nullptr;
    if (go->parent() != parent) go->SetParent(parent, false);
    engine::Transform& t = go->transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale(1.0f);
    t.SetSizeDelta({0, 0});
    return go;
}

void UIDialog::ActivateForShow() {
    gameObject()->SetActive(true);
    AdaptiveScreen();
    // Links to dialogs opened during an earlier showing are dropped before MakeRelationship sets
    // up the new ones.
    sonDialog.Reset();
    floatSonDialog.clear();
    MakeRelationship();
}

void UIDialog::Show(bool playAnim) {
    ActivateForShow();
    if (engine::Animator* a = anim.Get()) {
        a->SetEnabled(false);
        a->Update(0);
    }
    isPlayAnim = playAnim;
    // READY is still the state while the before-show hooks run, so a Show called from one of them
    // does not start the chain again. From any other state, a running close included, the dialog
    // starts to open.
    if (state != ReadyState::READY) {
        state = ReadyState::READY;
        UpdateState();
    }
}

bool UIDialog::IsClosing() const {
    // Relies on the order of ReadyState: the closing states are the unbroken range from WILL_CLOSE
    // to HIDDEN.
    return state >= ReadyState::WILL_CLOSE && state <= ReadyState::HIDDEN;
}

void UIDialog::Close(bool playAnim) {
    // A double tap on a close button must not run the before-close steps twice.
    if (IsClosing()) return;
    if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
    isPlayAnim = playAnim;
    state = ReadyState::WILL_CLOSE;
    UpdateState();
}

void UIDialog::BackKey() {
    if (!HasFloatSons()) Close(true);
}

void UIDialog::LateUpdate() {
    if (state != ReadyState::IDLE) UpdateState();
}

void UIDialog::GoTo(ReadyState next) {
    if (state == next) return;
    state = next;
    UpdateState();
}

void UIDialog::UpdateState() {
    switch (state) {
        case ReadyState::IDLE:
            break;
        case ReadyState::READY:
            gameObject()->SetActive(true);
            if (beforeShowCallback) beforeShowCallback();
            BeforeShow();
            GoTo(ReadyState::OPEN_ANIM_START);
            break;
        case ReadyState::OPEN_ANIM_START:
            // Set directly and before the animation starts. Through GoTo the poll would run before
            // "Open" plays and end the wait at once; set afterwards, it would overwrite the IDLE
            // that a dialog without animation has already reached.
            state = ReadyState::OPEN_ANIM_PLAYING;
            PlayOpenAnimation();
            break;
        case ReadyState::OPEN_ANIM_PLAYING:
            if (AnimStillPlaying(OPEN_ANIM_NAME)) break;
            GoTo(ReadyState::OPEN_ANIM_COMPLETE);
            break;
        case ReadyState::OPEN_ANIM_COMPLETE:
            // IDLE is set before the hooks, so a Close called from one of them keeps the state it
            // sets.
            state = ReadyState::IDLE;
            AfterShow();
            if (afterShowCallback) afterShowCallback();
            break;
        case ReadyState::WILL_CLOSE:
            if (beforeCloseCallback) beforeCloseCallback();
            BeforeClose();
            GoTo(ReadyState::CLOSE_ANIM_START);
            break;
        case ReadyState::CLOSE_ANIM_START:
            state = ReadyState::CLOSE_ANIM_PLAYING;
            PlayCloseAnimation();
            break;
        case ReadyState::CLOSE_ANIM_PLAYING:
            if (AnimStillPlaying(CLOSE_ANIM_NAME)) break;
            GoTo(ReadyState::CLOSE_ANIM_COMPLETE);
            break;
        case ReadyState::CLOSE_ANIM_COMPLETE:
            // HIDDEN deactivates the object and returns to IDLE first, so the callback may show
            // this dialog again. DoAfterClose stays last because a float dialog destroys its
            // object there.
            GoTo(ReadyState::HIDDEN);
            DoSignOut();
            AfterClose();
            RunOnce(afterCloseCallback);
            DoAfterClose();
            break;
        case ReadyState::HIDDEN:
            gameObject()->SetActive(false);
            GoTo(ReadyState::IDLE);
            break;
    }
}

void UIDialog::PlayOpenAnimation() {
    engine::Animator* a = anim.Get();
    if (a && isPlayAnim) {
        a->SetEnabled(true);
        a->Play(OPEN_ANIM_NAME);
        // The first pose of the state is drawn in this frame already.
        a->Update(0);
    } else {
        GoTo(ReadyState::OPEN_ANIM_COMPLETE);
    }
}

void UIDialog::PlayCloseAnimation() {
    engine::Animator* a = anim.Get();
    if (a && isPlayAnim) {
        a->SetEnabled(true);
        a->Play(CLOSE_ANIM_NAME);
        a->Update(0);
    } else {
        GoTo(ReadyState::CLOSE_ANIM_COMPLETE);
    }
}

void UIDialog::PlayAnim(const std::string& name) {
    if (engine::Animator* a = anim.Get()) a->Play(name);
}

bool UIDialog::AnimStillPlaying(const char* stateName) const {
    const engine::Animator* a = anim.Get();
    if (!a || a->LayerCount() == 0) return false;
    // Any other state on layer 0 counts as finished, so an Animator that has moved on does not
    // hold the dialog up.
    return a->GetCurrentStateName(0) == stateName && a->GetNormalizedTime(0) < 1.0f;
}

}  // namespace ninefold
