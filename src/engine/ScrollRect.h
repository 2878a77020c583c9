#pragma once
// A scrolling view: the finger drags the content inside the viewport, within the
// content's bounds. Put a RectMask2D on the viewport to clip what lies outside, and a
// graphic (a transparent Image will do) on the scroll view or its viewport so that a
// drag on the empty parts of the list is caught too.
//
// Buttons inside the content keep working: a press that does not travel beyond the
// drag threshold clicks, a press that does becomes a scroll.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

// Listeners told the new normalised position.
class ScrollRectEvent {
  public:
    void AddListener(std::function<void(Vec2)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Vec2 value) const;

  private:
    std::vector<std::function<void(Vec2)>> listeners_;
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType {
        Unrestricted,  // the content goes wherever it is dragged
        Elastic,       // it may be pulled past its bounds, with resistance, and springs back
        Clamped,       // it stops at its bounds
    };

    // What scrolls: a child of the viewport, usually anchored at its top (a list)
    // or its left (a row of pages).
    Ref<GameObject> content;
    // The window onto the content; the scroll view's own object when unset.
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Seconds an elastic overshoot takes to settle, roughly.
    float elasticity = 0.1f;
    // After a flick the content glides on and slows down.
    bool inertia = true;
    // Fraction of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    ScrollRectEvent onValueChanged;

    // 0 = left / bottom edge of the content at the view's edge, 1 = right / top.
    // A content no larger than the view along an axis reads 0 there.
    Vec2 normalizedPosition() const;
    // Scrolls there at once (clamped to 0..1 unless Unrestricted) and stops any glide.
    // An axis whose content fits in the view does not move.
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // The content's anchored position, in its parent's units.
    Vec2 ContentPosition() const;
    // Moves the content there (kept in bounds unless Unrestricted) and stops any glide.
    void SetContentPosition(Vec2 anchoredPosition);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    // Ends a glide or an elastic return where the content is now.
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // The content's rectangle and the view's, both in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    GameObject* View() const;
    // Whether the content is larger than the view along an axis (0 = x, 1 = y).
    bool CanMove(int axis) const;
    // The movement (viewport space) that brings the content back inside its bounds.
    Vec2 BoundsOffset() const;
    // Moves the content by a delta measured in viewport space.
    void MoveContentBy(Vec2 viewDelta);
    Vec2 ViewToContentParent(Vec2 viewDelta) const;
    Vec2 PointerInContentParent(const PointerEventData& e) const;
    void Clamp();
    // Takes the first reading that later changes are told against.
    void RememberPosition();
    void NotifyIfMoved();

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previousPosition_;
    bool havePrevious_ = false;
    Vec2 lastNotified_;
    bool haveNotified_ = false;
};

}  // namespace engine
