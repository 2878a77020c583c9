/*
 * Keeps the scene tree: an object is owned by a unique_ptr in its parent's child list, or in the
 * scene's root list when it has no parent. An object is active in the hierarchy when its own flag
 * and its parent's state both allow it, and a change of either runs down the subtree, calling the
 * component hooks on the way. Destroying is either queued on the scene or done at once, where the
 * destroy hooks run before the object leaves its list and is freed.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Application.h"
#include "engine/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Application::Current().scene().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(Object* object, float delay) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->scene_->QueueDestroy(go, delay);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->gameObject()) c->gameObject()->scene_->QueueDestroy(c, delay);
    }
}

void GameObject::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->TearDown();
        // Ownership moves out of the sibling list first, so the object is already unlinked from
        // the tree when it is freed. The caller's pointer dangles afterwards.
        std::unique_ptr<GameObject> owned = go->Detach();
        owned.reset();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        GameObject* owner = c->gameObject();
        if (!owner) return;
        c->DoDestroy();
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
}

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Children first, so that their hooks still see a live parent.
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c->DoAwake();
        // The awake hook may have disabled or destroyed the component, so both flags are read
        // after it.
        if (c->enabled_ && !c->destroyed_) c->DoEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk here: the children depend only on this result, so switching
    // an object on under an inactive parent runs no hooks.
    if (now == activeInHierarchy_) return;
    if (now)
        Activate();
    else
        Deactivate();
}

void GameObject::Activate() {
    activeInHierarchy_ = true;
    // Indexed, with the size read again each turn, because a hook may add components and so
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->DoAwake();
        if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) c->DoEnable();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!activeInHierarchy_) break;  // a hook switched us off again
        children_[i]->UpdateActiveInHierarchy(true);
    }
}

void GameObject::Deactivate() {
    // Cleared before the hooks, so they already see the object as inactive.
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->DoDisable();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(false);
}

void GameObject::TearDown() {
    destroying_ = true;
    // Depth first: the children's destroy hooks run before this object's own.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->DoDestroy();
    activeInHierarchy_ = false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values come from the parent chain, so they are read before the parent changes.
    Vec3 worldPos = transform_.Position();
    float worldRot = transform_.Rotation();
    Vec3 worldScale = transform_.LossyScale();

    std::unique_ptr<GameObject> owned = Detach();
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(owned));
    transform_.MarkDirty();

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->transform_.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // it stays 6 instead of dividing by zero.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                  safeDiv(worldScale.z, parentScale.z)});
    }
    // Comes last, so hooks fired by the new parent's state see the final parent and transform.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::SiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = SiblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves
    // B C D, then B C A D.
    list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts stay on the current object, so "a//b" finds the same as "a/b", a leading
        // slash does not restart at the root, and an empty path returns this object.
        cur = part.empty() ? cur : cur->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::Visit(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    // An inactive object hides its whole subtree from the visit; otherwise parents are visited
    // before their children.
    if (!includeInactive && !activeInHierarchy_) return;
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(fn, includeInactive);
}

}  // namespace engine
