/*
 * Hands out scene objects by key, reusing a free one before instantiating a template. CreateObject
 * searches through FindGo and FindUseable, and records a new copy with Add. An entry stays in the
 * cache while its object is in use, so CollectObject needs no key: deactivating the object is
 * enough to make it free again.
 */
#include "runtime/GameObjectPool.h"

#include "engine/Resources.h"

namespace ninefold {

void GameObjectPool::Init() {
    cache.clear();
}

bool GameObjectPool::IsFree(const engine::GameObject& go) const {
    if (go.IsDestroying()) return false;
    return !go.activeSelf() || go.parent() == gameObject();
}

// A new copy lies under the pool and so still counts as free: until the caller gives it another
// parent or it is destroyed, a second call with the key can return the same object.
engine::GameObject* GameObjectPool::CreateObject(const std::string& key, const std::string& templateName) {
    if (engine::GameObject* go = FindGo(key)) return go;
    engine::GameObject* go = app().resources().Instantiate(templateName, gameObject());
    if (!go) return nullptr;
    if (go->parent() != gameObject()) go->SetParent(gameObject(), false);
    go->SetActive(true);
    Add(key, go);
    return go;
}

engine::GameObject* GameObjectPool::FindGo(const std::string& key) {
    engine::GameObject* go = FindUseable(key);
    if (go) go->SetActive(true);
    return go;
}

engine::GameObject* GameObjectPool::FindUseable(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return nullptr;
    auto& list = it->second;
    // Drops entries whose object is gone, so the loop below can dereference each one.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    for (auto& ref : list)
        if (IsFree(*ref)) return ref.Get();
    return nullptr;
}

void GameObjectPool::Add(const std::string& key, engine::GameObject* go) {
    if (!go) return;
    cache[key].emplace_back(go);
}

void GameObjectPool::CollectObject(engine::GameObject* go) {
    if (!go || go->IsDestroying()) return;
    go->SetActive(false);
    if (go->parent() != gameObject()) go->SetParent(gameObject(), false);
}

void GameObjectPool::ClearAll() {
    for (const auto& child : gameObject()->children()) engine::GameObject::Destroy(child.get());
    cache.clear();
}

void GameObjectPool::PreCreateAnim() {
    Init();
    CreateObject("ItemEfSocre", "Prefabs/ItemEfScore");
    CreateObject("ItemEfCombo", "Prefabs/ItemEfCombo");
    CreateObject("ItemEfGood", "Prefabs/ItemEfGood");
    CreateObject("NoSpace", "Prefabs/ItemNoMoveTip");
    // CreateObject leaves its copies active, so they are hidden here; under the pool they count as
    // free either way.
    for (auto& [key, list] : cache)
        for (auto& ref : list)
            if (ref) ref->SetActive(false);
}

std::vector<engine::GameObject*> GameObjectPool::ObjectsOf(const std::string& key) const {
    std::vector<engine::GameObject*> out;
    if (auto it = cache.find(key); it != cache.end())
        for (auto& ref : it->second)
            if (ref) out.push_back(ref.Get());
    return out;
}

}  // namespace ninefold
