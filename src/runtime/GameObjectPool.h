#pragma once
// Reusable scene objects (effects, pieces, list items) kept under string keys. The
// pool object parents every free object. An object is free while it is inactive or
// still a direct child of the pool; it is in use once it is active under another
// parent. Objects destroyed elsewhere are skipped, never handed out.
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "runtime/Singleton.h"

namespace ninefold {

class GameObjectPool : public Singleton<GameObjectPool> {
  public:
    // Forgets every key; objects already under the pool stay where they are.
    void Init();
    // A free object of the key, activated; else a new copy of the template, recorded
    // under the key and placed (active) under the pool. nullptr when the template
    // is unknown.
    engine::GameObject* CreateObject(const std::string& key, const std::string& templateName);
    // A free object of the key, activated; nullptr when there is none.
    engine::GameObject* FindGo(const std::string& key);
    // The first free object of the key in creation order, left as it is.
    engine::GameObject* FindUseable(const std::string& key);
    void Add(const std::string& key, engine::GameObject* go);
    // Deactivates the object and puts it back under the pool.
    void CollectObject(engine::GameObject* go);
    // Destroys what lies under the pool and forgets every key; objects in use are
    // only forgotten.
    void ClearAll();
    // Start-up: one pooled copy of each board effect, all inactive.
    void PreCreateAnim();

    // Every live object recorded under the key, free or in use.
    std::vector<engine::GameObject*> ObjectsOf(const std::string& key) const;

  private:
    bool IsFree(const engine::GameObject& go) const;

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> cache;
};

}  // namespace ninefold
