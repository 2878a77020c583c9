/*
 * Moves a content object within its view by finger, glide, spring or direct call, and tells
 * listeners when the normalised position changes. Bounds are compared in the view's local space,
 * while the drag, the velocity and the anchored position live in the space of the content's
 * parent; ViewToContentParent carries offsets across. OnBeginDrag fixes a start pair that OnDrag
 * measures from, and LateUpdate samples the speed during a drag and spends it as a glide
 * afterwards. Moves end in NotifyIfMoved, which needs a first reading taken by RememberPosition
 * before the content moved.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr float kFitSlack = 0.01f;  // canvas units: a content this close to the view's size fits
constexpr float kRestSpeed = 1.0f;  // canvas units per second: slower than this is at rest

float& AxisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an over-pull shows: it grows ever slower and never exceeds the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulled 100 past the edge of a view 200 long, k is 1 - 1 / 1.275 = 0.216, so the content
    // shows about 43 past it.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return std::copysign(k * viewSize, overStretch);
}

// A critically damped spring towards target that does not overshoot it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step may carry the result past the target; landing on it with no speed keeps the spring
    // from swinging back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}
}  // namespace

void ScrollRectEvent::Invoke(Vec2 value) const {
    // A listener may add or remove listeners while it runs. The copy keeps the loop valid, and one
    // removed during the round is still called in it.
    auto copy = listeners_;
    for (auto& l : copy)
        if (l) l(value);
}

GameObject* ScrollRect::View() const {
    if (GameObject* v = viewport.Get()) return v;
    return gameObject();
}

Rect ScrollRect::ViewBounds() const {
    return View()->transform().LocalRect();
}

Rect ScrollRect::ContentBounds() const {
    GameObject* c = content.Get();
    if (!c) return {};
    const Transform& view = View()->transform();
    Affine toView = view.WorldMatrix().Inverse();
    auto corners = c->transform().WorldCorners();
    Vec2 mn = toView.Apply(corners[0]), mx = mn;
    for (Vec2 p : corners) {
        Vec2 q = toView.Apply(p);
        mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
        mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool ScrollRect::CanMove(int axis) const {
    return AxisOf(ContentBounds().Size(), axis) > AxisOf(ViewBounds().Size(), axis) + kFitSlack;
}

Vec2 ScrollRect::BoundsOffset() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!CanMove(axis)) continue;
        float cMin = AxisOf(c.Min(), axis), cMax = AxisOf(c.Max(), axis);
        float vMin = AxisOf(v.Min(), axis), vMax = AxisOf(v.Max(), axis);
        // A content that can move is larger than the view, so at most one of its two edges can
        // leave a gap.
        if (cMin > vMin)
            AxisOf(offset, axis) = vMin - cMin;
        else if (cMax < vMax)
            AxisOf(offset, axis) = vMax - cMax;
    }
    return offset;
}

Vec2 ScrollRect::ViewToContentParent(Vec2 viewDelta) const {
    GameObject* c = content.Get();
    if (!c) return viewDelta;
    Vec2 world = View()->transform().WorldMatrix().ApplyVector(viewDelta);
    GameObject* parent = c->parent();
    return parent ? parent->transform().WorldMatrix().Inverse().ApplyVector(world) : world;
}

void ScrollRect::MoveContentBy(Vec2 viewDelta) {
    GameObject* c = content.Get();
    if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    Transform& t = c->transform();
    t.SetAnchoredPosition(t.AnchoredPosition() + ViewToContentParent(viewDelta));
}

Vec2 ScrollRect::PointerInContentParent(const PointerEventData& e) const {
    // Measured in the parent's space because the content's own space moves with the drag and would
    // feed that movement back into the reading.
    GameObject* parent = content ? content->parent() : nullptr;
    return parent ? parent->transform().InverseTransformPoint(e.WorldPosition()) : e.WorldPosition();
}

void ScrollRect::Clamp() {
    MoveContentBy(BoundsOffset());
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = AxisOf(c.Size(), axis) - AxisOf(v.Size(), axis);
        if (hidden <= kFitSlack) continue;
        AxisOf(out, axis) = (AxisOf(v.Min(), axis) - AxisOf(c.Min(), axis)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    RememberPosition();
    StopMovement();
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = AxisOf(c.Size(), axis) - AxisOf(v.Size(), axis);
        if (hidden <= kFitSlack) continue;
        float value = AxisOf(position, axis);
        if (movementType != MovementType::Unrestricted) value = Clamp01(value);
        // With a view from 0 to 400 and a content 1000 long, hidden is 600; a value of 0.5 puts
        // the content's lower edge at -300, which normalizedPosition reads back as 300 / 600.
        float wantedMin = AxisOf(v.Min(), axis) - value * hidden;
        AxisOf(delta, axis) = wantedMin - AxisOf(c.Min(), axis);
    }
    MoveContentBy(delta);
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

Vec2 ScrollRect::ContentPosition() const {
    GameObject* c = content.Get();
    return c ? c->transform().AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 anchoredPosition) {
    GameObject* c = content.Get();
    if (!c) return;
    // The old position has to be on record first, or NotifyIfMoved would take the new one for the
    // starting point and tell no one.
    RememberPosition();
    StopMovement();
    c->transform().SetAnchoredPosition(anchoredPosition);
    if (movementType == MovementType::Clamped) Clamp();
    NotifyIfMoved();
}

void ScrollRect::RememberPosition() {
    if (haveNotified_ || !content) return;
    lastNotified_ = normalizedPosition();
    haveNotified_ = true;
}

void ScrollRect::NotifyIfMoved() {
    // The first reading is where the view starts, not a change.
    if (!haveNotified_) {
        RememberPosition();
        return;
    }
    Vec2 now = normalizedPosition();
    if (std::fabs(now.x - lastNotified_.x) < 1e-5f && std::fabs(now.y - lastNotified_.y) < 1e-5f) return;
    // Stored before the call, so that a listener which sets the same position again is found
    // unchanged and the calls do not recurse.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on a gliding list stops it, as on a phone.
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    RememberPosition();
    dragging_ = true;
    pointerStart_ = PointerInContentParent(e);
    contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    GameObject* c = content.Get();
    if (!dragging_ || !c) return;
    Transform& t = c->transform();
    Vec2 current = t.AnchoredPosition();
    // Taken from the start of the drag rather than from the last event, so the resistance applied
    // below does not compound from event to event.
    Vec2 target = contentStart_ + (PointerInContentParent(e) - pointerStart_);
    bool free = movementType == MovementType::Unrestricted;
    if (!horizontal || (!free && !CanMove(0))) target.x = current.x;
    if (!vertical || (!free && !CanMove(1))) target.y = current.y;
    t.SetAnchoredPosition(target);

    if (movementType == MovementType::Clamped) {
        Clamp();
    } else if (movementType == MovementType::Elastic) {
        Vec2 back = BoundsOffset();
        Vec2 viewSize = ViewBounds().Size();
        Vec2 correction;
        for (int axis = 0; axis < 2; ++axis) {
            float b = AxisOf(back, axis);
            // b alone would undo the whole over-pull, and RubberDelta puts a damped part back:
            // with b = -100 in a view of 200, the content moves by about -57 and stays 43 past its
            // edge.
            if (b != 0) AxisOf(correction, axis) = b + RubberDelta(-b, AxisOf(viewSize, axis));
        }
        MoveContentBy(correction);
    }
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    // A position from before the component was disabled must not count as a speed sample, and the
    // next reading becomes a new starting point for notices.
    havePrevious_ = false;
    haveNotified_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    GameObject* c = content.Get();
    if (!c) return;
    // The finger's speed, not the game's: lists glide on while the game is paused.
    float dt = app().time().unscaledDeltaTime;
    Transform& t = c->transform();
    RememberPosition();

    if (!dragging_ && dt > 0) {
        Vec2 pos = t.AnchoredPosition();
        Vec2 back = ViewToContentParent(BoundsOffset());
        for (int axis = 0; axis < 2; ++axis) {
            float& p = AxisOf(pos, axis);
            float& v = AxisOf(velocity_, axis);
            float b = AxisOf(back, axis);
            // The spring works with inertia off too. Once the content is back in bounds, the axis
            // falls through to the glide or to rest.
            if (movementType == MovementType::Elastic && b != 0) {
                p = SmoothDamp(p, p + b, v, elasticity, dt);
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135, two steps
                // of half a second leave 0.367 each and 0.135 together.
                v *= std::pow(decelerationRate, dt);
                p += v * dt;
            } else {
                v = 0;
            }
            if (std::fabs(v) < kRestSpeed) v = 0;
        }
        t.SetAnchoredPosition(pos);
        if (movementType == MovementType::Clamped) {
            Vec2 before = t.AnchoredPosition();
            Clamp();
            Vec2 after = t.AnchoredPosition();
            // Hitting the end stops the glide along that axis.
            if (after.x != before.x) velocity_.x = 0;
            if (after.y != before.y) velocity_.y = 0;
        }
    }
    if (dragging_ && inertia && dt > 0 && havePrevious_) {
        Vec2 fresh = (t.AnchoredPosition() - previousPosition_) / dt;
        // Blending evens out jitter between frames: at 1/60 s a new sample weighs a sixth, and
        // from 0.1 s on it replaces the old speed entirely.
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    previousPosition_ = t.AnchoredPosition();
    havePrevious_ = true;
    NotifyIfMoved();
}

}  // namespace engine
