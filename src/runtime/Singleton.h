#pragma once
// Base of every manager: one instance per class and per Application, found in the
// scene or created on first access. Once an instance has been destroyed the class
// stays without one for the rest of its Application's life; a new Application (a
// test, a relaunch) starts fresh.
//
//   class AudioManager : public Singleton<AudioManager> { … };
//   if (auto* audio = AudioManager::Instance()) audio->PlayInPlaceBlock();
#include <mutex>
#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "runtime/TypeName.h"

namespace ninefold {

template <class T>
class Singleton : public engine::Component {
  public:
    // The instance of T in the running Application; nullptr once one was destroyed,
    // or when no Application runs.
    static T* Instance() {
        engine::Application* app = engine::Application::CurrentOrNull();
        if (!app) {
            engine::LogError("[Singleton] No application is running; " + TypeNameOf<T>() +
                             " has no instance.");
            return nullptr;
        }
        State& state = app->Storage<State>();
        if (state.applicationIsQuitting) {
            app->log().Warning(
                "[Singleton] Instance '" + TypeNameOf<T>() +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(state.lock);
        if (!state.instance) {
            engine::Scene& scene = app->scene();
            auto found = scene.FindObjectsOfType<T>();
            state.instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                app->log().Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning the scene might fix it.");
                return state.instance.Get();
            }
            if (!state.instance) {
                engine::GameObject* go = scene.CreateObject("(singleton) " + TypeNameOf<T>());
                state.instance = go->AddComponent<T>();
                go->DontDestroyOnLoad();
                app->log().Info("[Singleton] An instance of " + TypeNameOf<T>() +
                                " is needed in the scene, so '" + go->name() +
                                "' was created with DontDestroyOnLoad.");
            } else {
                app->log().Info("[Singleton] Using instance already created: " +
                                state.instance->gameObject()->name());
            }
        }
        return state.instance.Get();
    }

    // Whether an instance of T was destroyed in the running Application.
    static bool IsQuitting() {
        engine::Application* app = engine::Application::CurrentOrNull();
        return app && app->HasStorage<State>() && app->Storage<State>().applicationIsQuitting;
    }

  protected:
    Singleton() = default;

    // Overrides must call this: it is what keeps a destroyed manager from coming back.
    void OnDestroy() override { app().template Storage<State>().applicationIsQuitting = true; }

  private:
    struct State {
        engine::Ref<T> instance;
        // Recursive: a manager created here may reach its own Instance from Awake.
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
    };
};

}  // namespace ninefold
