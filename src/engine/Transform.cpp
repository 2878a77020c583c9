#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : owner_->children()) child->transform().MarkDirty();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    Transform* p = parent();
    Vec2 parentSize{};
    if (p) {
        p->Refresh();
        parentSize = p->rect_.Size();
    }
    Vec2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    world_ = p ? p->world_ * LocalMatrix() : LocalMatrix();
    dirty_ = false;
}

Rect Transform::LocalRect() const {
    Refresh();
    return rect_;
}

void Transform::SetSize(Vec2 size) {
    Vec2 parentSize{};
    if (Transform* p = parent()) parentSize = p->Size();
    Assign(sizeDelta_, Vec2{size.x - parentSize.x * (anchorMax_.x - anchorMin_.x),
                            size.y - parentSize.y * (anchorMax_.y - anchorMin_.y)});
}

void Transform::StretchToParent() {
    Assign(anchorMin_, Vec2{0, 0});
    Assign(anchorMax_, Vec2{1, 1});
    Assign(sizeDelta_, Vec2{0, 0});
    Assign(anchoredPosition_, Vec2{0, 0});
}

Vec2 Transform::AnchorReference() const {
    Transform* p = parent();
    if (!p) return {};
    p->Refresh();
    const Rect& pr = p->rect_;
    Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec3 Transform::LocalPosition() const {
    Vec2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, posZ_};
}

void Transform::SetLocalPosition(Vec3 p) {
    Assign(anchoredPosition_, p.xy() - AnchorReference());
    posZ_ = p.z;
}

Affine Transform::LocalMatrix() const {
    return Affine::TRS(LocalPosition().xy(), rotation_, {localScale_.x, localScale_.y});
}

Affine Transform::WorldMatrix() const {
    Refresh();
    return world_;
}

Vec3 Transform::Position() const {
    Affine m = WorldMatrix();
    float z = posZ_;
    for (Transform* p = parent(); p; p = p->parent()) z += p->posZ_;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    Vec2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
    float z = world.z;
    for (Transform* q = p; q; q = q->parent()) z -= q->posZ_;
    SetLocalPosition({local.x, local.y, z});
}

float Transform::Rotation() const {
    float r = rotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->rotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    float parentRotation = 0;
    for (Transform* p = parent(); p; p = p->parent()) parentRotation += p->rotation_;
    Assign(rotation_, worldDegrees - parentRotation);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

std::array<Vec2, 4> Transform::WorldCorners() const {
    Rect r = LocalRect();
    Affine m = WorldMatrix();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

}  // namespace engine
