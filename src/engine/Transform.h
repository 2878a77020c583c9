#pragma once
// Position, rectangle and orientation of a GameObject. Every object has a rectangle
// (size, pivot, anchors), so user-interface layout and plain positions share one
// transform. Axes: x to the right, y up. Rotation is about the screen normal, in
// degrees, counter-clockwise positive.
#include <array>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    // Local placement, in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 p) { Assign(anchoredPosition_, p); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { Assign(localScale_, s); }
    void SetLocalScale(float s) { Assign(localScale_, Vec3{s, s, s}); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { Assign(rotation_, degrees); }

    // The rectangle: its size beyond what the anchors stretch, pivot and anchors in
    // fractions of the parent's rectangle (0,0 = bottom left, 1,1 = top right).
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { Assign(sizeDelta_, s); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { Assign(pivot_, p); }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    // Anchors at both corners of the parent with no offsets: fills the parent.
    void StretchToParent();
    // The rectangle in local space: its size and where the pivot puts it.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Sets the actual size, whatever the anchors stretch.
    void SetSize(Vec2 size);

    // World space: the camera's units.
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // The four corners of the rectangle in world space: bottom left, top left,
    // top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    // The parent changed: this subtree's world placement must be worked out again.
    void MarkDirty();

  private:
    Vec2 AnchorReference() const;
    // Works out the cached rectangle and world matrix (and those of the parents) if stale.
    void Refresh() const;
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

    GameObject* owner_;
    Vec2 anchoredPosition_{};
    float posZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    float rotation_ = 0;
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};

    // Caches: a dirty transform has only dirty descendants, so marking can stop early.
    mutable bool dirty_ = true;
    mutable Rect rect_;
    mutable Affine world_;
};

}  // namespace engine
