/*
 * Owns the object tree and drives the components in it. Components enter live_ through Register
 * and leave through Unregister, which only blanks their slot, so the frame loops can go on by
 * index while hooks enable, disable or destroy things. Compact closes the gaps once a loop is
 * over. RunUpdate runs pending Starts first, and queued destructions wait for FlushDestroyed.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    Clear();
}

// The parent's child list, or roots_, owns the object; the returned pointer does not.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = parent;
        go->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return go;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

// "A/B/C" finds root A and asks it for "B/C". Only the first root named A is tried.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Scene::Register(Component* c) {
    if (c->updateSlot_ >= 0) return;
    c->updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(c);
    // A component enabled again takes a new slot at the end but is not started twice.
    if (!c->started_) pendingStart_.emplace_back(c);
}

void Scene::Unregister(Component* c) {
    if (c->updateSlot_ < 0) return;
    live_[c->updateSlot_] = nullptr;
    c->updateSlot_ = -1;
    liveHasHoles_ = true;
}

// Keeps the update order: A, null, B becomes A, B, and B's slot changes from 2 to 1. Must not run
// inside a loop over live_, which would then skip components.
void Scene::Compact() {
    if (!liveHasHoles_) return;
    size_t out = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        live_[i]->updateSlot_ = static_cast<int>(out);
        live_[out++] = live_[i];
    }
    live_.resize(out);
    liveHasHoles_ = false;
}

size_t Scene::LiveComponentCount() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

void Scene::RunStarts() {
    // Start may enable further components; they start in the same pass.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        // Start can append to pendingStart_, so the loop walks a separate batch.
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // A component that is inactive now leaves the queue; Register queues it again when it
            // is next enabled.
            if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunUpdate() {
    RunStarts();
    // The count is fixed up front, so components added during the loop wait for a later pass. Each
    // slot is read afresh because it may have been blanked.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->Update();
    }
}

void Scene::RunLateUpdate() {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->LateUpdate();
    }
    Compact();
}

void Scene::QueueDestroy(Object* object, float delay) {
    if (auto* go = dynamic_cast<GameObject*>(object); go && delay <= 0) go->destroying_ = true;
    // Holds the token rather than the object, which may be gone before its delay ends.
    destroyQueue_.push_back({object->Token(), delay});
}

void Scene::AdvanceDelayedDestroys(float dt) {
    for (auto& p : destroyQueue_)
        if (p.delay > 0) p.delay -= dt;
}

void Scene::FlushDestroyed() {
    // Objects destroyed by the hooks of this flush wait for the next frame.
    std::vector<Pending> due;
    // The small tolerance absorbs rounding left over from subtracting frame times. With delay 0.05
    // and steps of 0.02, the object goes after the third step.
    auto it = std::stable_partition(destroyQueue_.begin(), destroyQueue_.end(),
                                    [](const Pending& p) { return p.delay > 1e-6f; });
    due.assign(std::make_move_iterator(it), std::make_move_iterator(destroyQueue_.end()));
    destroyQueue_.erase(it, destroyQueue_.end());
    for (auto& p : due)
        if (Object* o = p.token->object) GameObject::DestroyImmediate(o);
    Compact();
}

// Reaches components that haven't started yet, unlike the update loops.
void Scene::BroadcastPause(bool paused) {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationPause(paused);
}

void Scene::BroadcastQuit() {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationQuit();
}

void Scene::Clear() {
    clearing_ = true;
    while (!roots_.empty()) GameObject::DestroyImmediate(roots_.back().get());
    // Emptied after the roots are gone, since destruction hooks may have queued more.
    destroyQueue_.clear();
    pendingStart_.clear();
    Compact();
    clearing_ = false;
}

}  // namespace engine
