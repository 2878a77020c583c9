#pragma once
// Behaviours attached to a GameObject. The engine calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable whenever the
// component starts or stops taking part, Start once before its first Update, then
// Update and LateUpdate every frame, and OnDestroy when it goes away.
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Application;
class Coroutine;
struct CoroutineHandle;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Application& app() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs a step sequence on this component's scheduler: it runs at once until its
    // first wait, and is stopped when the component is disabled or destroyed.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Application notices, delivered to every active component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Scene;

    // Engine-side transitions; they call the hooks above.
    void DoAwake();
    void DoEnable();
    void DoDisable();
    void DoDestroy();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    int updateSlot_ = -1;
};

}  // namespace engine
