#pragma once
// A pressable button: clicks on release over the same button, shrinks a little
// while held, and greys out when not interactable.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Graphic;

// A list of listeners called in the order they were added.
class ButtonClickedEvent {
  public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke() const;

  private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    ButtonClickedEvent onClick;
    // The graphic tinted when disabled; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;
    float pressedScale = 0.94f;
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.75f};

    void AddListener(std::function<void()> listener) { onClick.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }

    // Off: taps do nothing and the button greys out (seen from the next frame, or at
    // once through SetInteractable).
    bool interactable = true;
    void SetInteractable(bool on);
    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // Clicks the button as if tapped (tools, bots, keyboard): nothing happens when it
    // is not interactable. onClick.Invoke() calls the listeners regardless.
    void Invoke();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Graphic* Target() const;
    void UpdateTint();
    void ResetScale();

    bool pressed_ = false;
    Ref<Graphic> tinted_;  // the graphic greyed out now, if any
    Color tintBase_;
    Color tintShown_;
    Vec3 restScale_{1, 1, 1};
    float pressAmount_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace engine
