#pragma once
// Plays animation clips as named states on independent layers, with bool and trigger
// parameters and simple transitions between states.
//
//   auto* anim = go->AddComponent<Animator>();
//   anim->AddState(0, "Idle", idleClip);
//   anim->AddState(0, "Hint", pulseClip);
//   anim->AddBoolTransition(0, "Idle", "Hint", "hinting", true);
//   anim->AddBoolTransition(0, "Hint", "Idle", "hinting", false);
//   anim->SetBool("hinting", true);
//
// Higher layers are applied after lower ones, so they win where both animate the same
// property. When the object is switched off, the animator puts back every property it
// animated as it was before, and every layer goes back to its default state.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

struct AnimatorTransition {
    std::string from;  // empty: from any other state
    std::string to;
    std::string parameter;  // a bool or a trigger; empty: none
    bool isTrigger = false;
    bool boolValue = true;  // the value of the bool that lets the transition go
    // Normalised time the state must have reached; below 0, none. A transition with
    // neither a parameter nor an exit time waits for the end of the state.
    float exitTime = -1;
};

class Animator : public Component {
  public:
    // Multiplies the time of every layer.
    float speed = 1;
    // Real time instead of game time (for what must move while the game is paused).
    bool useUnscaledTime = false;

    // Adds (or replaces) a state. The first state of a layer becomes its default state
    // and starts at once, unless SetDefaultState chose for that layer.
    void AddState(int layer, std::string name, AnimationClip clip, float stateSpeed = 1);
    void AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                  float stateSpeed = 1);
    // The state a layer starts in and returns to when the object is switched off, and
    // enters now; an empty name leaves the layer without a state until Play.
    void SetDefaultState(int layer, std::string_view name);
    void AddTransition(int layer, AnimatorTransition transition);
    void AddExitTransition(int layer, std::string from, std::string to, float exitTime = 1);
    void AddBoolTransition(int layer, std::string from, std::string to, std::string parameter,
                           bool value = true);
    void AddTriggerTransition(int layer, std::string from, std::string to, std::string trigger);
    // "Open" and "Close" on layer 0 for a dialog, with no default state (the dialog
    // rests at its built pose until it plays one), and a CanvasGroup to fade.
    void AddDialogStates();

    // Enters a state at a normalised time. Layer -1: the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    bool HasState(std::string_view stateName, int layer = -1) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Empty when the layer has no current state.
    const std::string& GetCurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view stateName) const;
    // Time in the current state over the clip's length: a non-looping state stops at
    // 1, a looping one keeps growing past it (1.5 = halfway through the second round).
    float GetNormalizedTime(int layer) const;

    // Advances every layer by deltaTime × speed, follows transitions and applies the
    // pose, enabled or not: Update(0) shows the current pose at once.
    void Update(float deltaTime);
    void Evaluate(float deltaTime) { Update(deltaTime); }
    // Finds the animated objects again by their paths (after the hierarchy changed).
    void Rebind();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<AnimatorTransition> transitions;
        int current = -1;
        int defaultState = -1;
        bool defaultChosen = false;
        float time = 0;  // seconds in the current state
    };
    struct Rest {
        Ref<GameObject> target;
        AnimatedProperty property;
        std::array<float, 4> value;
    };

    Layer* LayerAt(int layer, bool create, const char* what);
    const Layer* LayerAt(int layer) const;
    static int FindState(const Layer& layer, std::string_view name);
    static float NormalizedTime(const Layer& layer);
    void Advance(Layer& layer, float dt);
    void FollowTransition(Layer& layer);
    void ApplyPose();
    void ApplyCurve(const AnimationCurve& curve, float time);
    GameObject* Resolve(const std::string& path);
    void RestoreRestPose();

    std::vector<Layer> layers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, Ref<GameObject>, std::less<>> bindings_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::map<std::pair<const GameObject*, AnimatedProperty>, Rest> rest_;
};

}  // namespace engine
