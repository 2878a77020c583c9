#pragma once
// The one scene of an Application: owns the root objects, keeps the list of
// components that receive Update, and destroys what was marked at the end of a frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Application;

class Scene {
  public:
    explicit Scene(Application* app) : app_(app) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Application& app() const { return *app_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first root of that name.
    GameObject* FindRoot(std::string_view name) const;
    // Any object by a path from a root: "Canvas/Home/Play".
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // Frame phases, called by the Application.
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void AdvanceDelayedDestroys(float dt);
    void FlushDestroyed();
    // Delivers an application notice to every live component.
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    // Destroys every object now (application shutdown).
    void Clear();

    size_t LiveComponentCount() const;

  private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(Object* object, float delay);
    void Compact();

    Application* app_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> live_;  // enabled and active; nullptr marks a removed slot
    bool liveHasHoles_ = false;
    std::vector<Ref<Component>> pendingStart_;
    struct Pending {
        std::shared_ptr<LifeToken> token;
        float delay;
    };
    std::vector<Pending> destroyQueue_;
    bool clearing_ = false;
};

}  // namespace engine
