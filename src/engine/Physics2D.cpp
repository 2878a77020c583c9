/*
 * Keeps a list of enabled box colliders and answers point queries by walking it. Each collider
 * adds itself when enabled and removes itself when disabled, which keeps the raw pointers in the
 * list current. Queries check the layer bit first, then the box.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

void BoxCollider2D::FitToRect() {
    Rect r = transform().LocalRect();
    size = r.Size();
    offset = r.Center();
}

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
    // Working in local space lets a plain half-size test serve rotated and scaled objects. Edges
    // count as inside.
    Vec2 local = transform().InverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void BoxCollider2D::OnEnable() {
    app().physics().Add(this);
}
void BoxCollider2D::OnDisable() {
    app().physics().Remove(this);
}

void Physics2D::Add(BoxCollider2D* c) {
    // Adding a collider twice keeps one entry, so OverlapPointAll cannot list it twice.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics2D::Remove(BoxCollider2D* c) {
    std::erase(colliders_, c);
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, int layerMask) const {
    // Where boxes overlap, the one registered earliest wins, not the one drawn on top.
    for (BoxCollider2D* c : colliders_)
        if ((layerMask & (1 << c->gameObject()->layer())) && c->ContainsWorldPoint(world)) return c;
    return nullptr;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world, int layerMask) const {
    std::vector<BoxCollider2D*> out;
    for (BoxCollider2D* c : colliders_)
        if ((layerMask & (1 << c->gameObject()->layer())) && c->ContainsWorldPoint(world)) out.push_back(c);
    return out;
}

}  // namespace engine
