/*
 * Pointer events only set or clear a pressed flag; each LateUpdate then moves a press amount
 * towards that flag and derives the scale from the scale saved when the press began. Clicks run
 * the listeners only if the button is interactable at that moment. The grey tint is kept beside
 * the colour it replaced so that it can be undone.
 */
#include "engine/Button.h"

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

namespace {
constexpr float kPressSeconds = 0.07f;  // quick enough to feel like the finger squeezes it
}

void ButtonClickedEvent::Invoke() const {
    // A listener may add or clear listeners (a dialog closing itself): call a copy.
    auto copy = listeners_;
    // Empty functions are skipped, since calling one would throw.
    for (auto& l : copy)
        if (l) l();
}

void Button::SetInteractable(bool on) {
    interactable = on;
    if (!on) pressed_ = false;
    UpdateTint();
}

// The walk starts at the button's own object, so a CanvasGroup there counts too; disabled groups
// are ignored.
bool Button::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (auto& c : g->components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && group->enabled() && !group->interactable)
                return false;
    return true;
}

void Button::Invoke() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // Save the scale only at rest: a press during the release would otherwise take a half-shrunk
    // scale as the normal one.
    if (!pressed_ && pressAmount_ <= 0) restScale_ = transform().LocalScale();
    pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Invoke();
}

void Button::Awake() {
    UpdateTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ResetScale();
}

void Button::ResetScale() {
    // At rest the saved scale may be stale, so it is written back only while a press still shows.
    if (pressAmount_ > 0) transform().SetLocalScale(restScale_);
    pressAmount_ = 0;
}

void Button::LateUpdate() {
    UpdateTint();
    if (pressed_ && !IsInteractable()) pressed_ = false;
    float target = pressed_ ? 1.0f : 0.0f;
    if (pressAmount_ == target) return;
    float step = app().time().unscaledDeltaTime / kPressSeconds;
    // A 1/60 s frame moves this by about 0.24, so a full press takes five frames; the clamp stops
    // any overshoot.
    pressAmount_ =
        target > pressAmount_ ? std::min(target, pressAmount_ + step) : std::max(target, pressAmount_ - step);
    float eased = 1 - (1 - pressAmount_) * (1 - pressAmount_);
    float s = Lerp(1.0f, pressedScale, eased);
    transform().SetLocalScale({restScale_.x * s, restScale_.y * s, restScale_.z});
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::UpdateTint() {
    bool greyed = !IsInteractable() && enabled() && gameObject() && gameObject()->activeInHierarchy();
    Graphic* target = Target();
    if (Graphic* shown = tinted_.Get(); shown && (!greyed || shown != target)) {
        // Give back the colour, unless the game recoloured the graphic meanwhile.
        if (shown->color == tintShown_) shown->color = tintBase_;
        tinted_.Reset();
    }
    // Tint once only: multiplying on each call would darken the graphic further every frame.
    if (greyed && target && !tinted_) {
        tintBase_ = target->color;
        target->color = target->color * disabledTint;
        tintShown_ = target->color;
        tinted_ = target;
    }
}

}  // namespace engine
