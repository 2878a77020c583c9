/*
 * Runs one state machine per layer and writes the current clips' values to the object and its
 * descendants. An update first advances each layer, following at most one transition in it, and
 * then applies the poses in layer order, so a higher layer wins where two drive the same property.
 * The value a property had before its first write is kept in rest_; when the object goes inactive
 * these values are put back and the layers return to their default states. Bools and triggers are
 * shared by all layers.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kMaxLayers = 16;

// A target without the needed component reads as opaque or white; WriteProperty skips such a
// target, so nothing is changed there.
std::array<float, 4> ReadProperty(const GameObject& go, AnimatedProperty property) {
    const Transform& t = go.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition: {
            Vec3 p = t.LocalPosition();
            return {p.x, p.y, p.z, 0};
        }
        case AnimatedProperty::AnchoredPosition: {
            Vec2 p = t.AnchoredPosition();
            return {p.x, p.y, 0, 0};
        }
        case AnimatedProperty::Scale: {
            Vec3 s = t.LocalScale();
            return {s.x, s.y, s.z, 0};
        }
        case AnimatedProperty::Rotation:
            return {t.LocalRotation(), 0, 0, 0};
        case AnimatedProperty::GraphicAlpha:
            if (auto* g = go.GetComponent<Graphic>()) return {g->Alpha(), 0, 0, 0};
            return {1, 0, 0, 0};
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* g = go.GetComponent<CanvasGroup>()) return {g->alpha, 0, 0, 0};
            return {1, 0, 0, 0};
        case AnimatedProperty::Color:
            if (auto* g = go.GetComponent<Graphic>()) {
                Color c = g->GetColor();
                return {c.r, c.g, c.b, c.a};
            }
            return {1, 1, 1, 1};
        case AnimatedProperty::Active:
            return {go.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    }
    return {};
}

void WriteProperty(GameObject& go, AnimatedProperty property, const std::array<float, 4>& v) {
    Transform& t = go.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::AnchoredPosition:
            t.SetAnchoredPosition({v[0], v[1]});
            break;
        case AnimatedProperty::Scale:
            t.SetLocalScale(Vec3{v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            t.SetLocalRotation(v[0]);
            break;
        case AnimatedProperty::GraphicAlpha:
            if (auto* g = go.GetComponent<Graphic>()) g->SetAlpha(v[0]);
            break;
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* g = go.GetComponent<CanvasGroup>()) g->alpha = v[0];
            break;
        case AnimatedProperty::Color:
            if (auto* g = go.GetComponent<Graphic>()) g->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Active:
            go.SetActive(v[0] >= 0.5f);
            break;
    }
}
}  // namespace

// With create set, layers_ grows up to the index asked for: layer 2 on an empty animator makes
// three layers, the first two without states. Growing may move the layers in memory, so a returned
// pointer is good only until the next growth.
Animator::Layer* Animator::LayerAt(int layer, bool create, const char* what) {
    if (layer < 0 || layer >= kMaxLayers) {
        LogError(fmt::format("Animator {}: layer {} is out of range", what, layer));
        return nullptr;
    }
    if (layer >= LayerCount()) {
        if (!create) return nullptr;
        layers_.resize(static_cast<size_t>(layer) + 1);
    }
    return &layers_[static_cast<size_t>(layer)];
}

const Animator::Layer* Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    return &layers_[static_cast<size_t>(layer)];
}

int Animator::FindState(const Layer& layer, std::string_view name) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::AddState(int layer, std::string name, AnimationClip clip, float stateSpeed) {
    AddState(layer, std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), stateSpeed);
}

void Animator::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    Layer* l = LayerAt(layer, true, "state");
    if (!l) return;
    // An empty clip stands in for null, so the other methods can use a state's clip without a
    // check. Its length is 0, which counts as finished.
    if (!clip) clip = std::make_shared<const AnimationClip>();
    // A known name gets its new clip and speed in place. Its index stays the same, so current and
    // defaultState remain right, and a state that is playing keeps its time.
    if (int existing = FindState(*l, name); existing >= 0) {
        l->states[static_cast<size_t>(existing)].clip = std::move(clip);
        l->states[static_cast<size_t>(existing)].speed = stateSpeed;
        return;
    }
    l->states.push_back({std::move(name), std::move(clip), stateSpeed});
    // The first state added starts as the default, unless SetDefaultState has already chosen, be
    // it a state or none.
    if (!l->defaultChosen) {
        l->defaultChosen = true;
        l->defaultState = l->current = static_cast<int>(l->states.size()) - 1;
        l->time = 0;
    }
}

void Animator::SetDefaultState(int layer, std::string_view name) {
    Layer* l = LayerAt(layer, true, "default state");
    if (!l) return;
    // An empty name gives -1: the layer plays nothing until Play or another default sets a state.
    // The choice also takes effect at once, since current changes along with the default.
    int index = name.empty() ? -1 : FindState(*l, name);
    if (!name.empty() && index < 0) {
        LogError(fmt::format("Animator: no state named '{}' on layer {}", name, layer));
        return;
    }
    l->defaultChosen = true;
    l->defaultState = l->current = index;
    l->time = 0;
}

void Animator::AddTransition(int layer, AnimatorTransition transition) {
    if (Layer* l = LayerAt(layer, true, "transition")) {
        // With neither a parameter nor an exit time the transition would fire on the next update;
        // exit time 1 makes it wait for the end of the clip.
        if (transition.parameter.empty() && transition.exitTime < 0) transition.exitTime = 1;
        l->transitions.push_back(std::move(transition));
    }
}

void Animator::AddExitTransition(int layer, std::string from, std::string to, float exitTime) {
    AddTransition(layer, {std::move(from), std::move(to), {}, false, true, exitTime});
}

void Animator::AddBoolTransition(int layer, std::string from, std::string to, std::string parameter,
                                 bool value) {
    // An exit time of -1 means none: the bool may cut the clip short at any point, and the next
    // state starts at time 0.
    AddTransition(layer, {std::move(from), std::move(to), std::move(parameter), false, value, -1});
}

void Animator::AddTriggerTransition(int layer, std::string from, std::string to, std::string trigger) {
    AddTransition(layer, {std::move(from), std::move(to), std::move(trigger), true, true, -1});
}

void Animator::AddDialogStates() {
    AddState(0, "Open", AnimationClip::DialogOpen());
    AddState(0, "Close", AnimationClip::DialogClose());
    // Clears the default that adding Open may have set, so a dialog does not animate until Play is
    // called.
    SetDefaultState(0, "");
    // The fades write alpha only where a CanvasGroup exists.
    if (!GetComponent<CanvasGroup>()) gameObject()->AddComponent<CanvasGroup>();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // A negative layer searches all layers in order, and the first that has the state plays it.
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = first; i <= last && i < LayerCount(); ++i) {
        Layer& l = layers_[static_cast<size_t>(i)];
        int index = FindState(l, stateName);
        if (index < 0) continue;
        l.current = index;
        float length = l.states[static_cast<size_t>(index)].clip->Length();
        // Turns a share of the clip into seconds: 0.5 of a 0.25 s clip starts at 0.125 s. Playing
        // the current state again restarts it. The pose itself is written by the next ApplyPose,
        // not here.
        l.time = std::max(0.0f, normalizedTime) * length;
        return;
    }
    if (layer < 0)
        LogError(fmt::format("Animator on {}: no state named '{}'", gameObject()->name(), stateName));
    else
        LogError(fmt::format("Animator on {}: no state named '{}' on layer {}", gameObject()->name(),
                             stateName, layer));
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    for (int i = 0; i < LayerCount(); ++i)
        if ((layer < 0 || layer == i) && FindState(layers_[static_cast<size_t>(i)], stateName) >= 0)
            return true;
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    // A bool never set reads as false, so a transition waiting for false can fire before any
    // SetBool.
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition uses it, ResetTrigger removes it or the object goes inactive;
    // setting it twice counts once.
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    // Static, so the returned reference stays valid when there is no state to name.
    static const std::string kNone;
    const Layer* l = LayerAt(layer);
    if (!l || l->current < 0) return kNone;
    return l->states[static_cast<size_t>(l->current)].name;
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
    const Layer* l = LayerAt(layer);
    return l && l->current >= 0 && l->states[static_cast<size_t>(l->current)].name == stateName;
}

float Animator::NormalizedTime(const Layer& layer) {
    if (layer.current < 0) return 0;
    const AnimationClip& clip = *layer.states[static_cast<size_t>(layer.current)].clip;
    float length = clip.Length();
    if (length <= 0) return 1;
    float n = layer.time / length;
    // A looping clip counts its rounds: 1.5 s into a 0.6 s clip gives 2.5. Others stop at 1,
    // though layer.time runs on.
    return clip.loop ? n : std::min(n, 1.0f);
}

float Animator::GetNormalizedTime(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? NormalizedTime(*l) : 0;
}

void Animator::Advance(Layer& layer, float dt) {
    if (layer.current < 0) return;
    // A negative speed runs the clip backwards and stops at 0.
    layer.time = std::max(0.0f, layer.time + dt * layer.states[static_cast<size_t>(layer.current)].speed);
    FollowTransition(layer);
}

void Animator::FollowTransition(Layer& layer) {
    const State& state = layer.states[static_cast<size_t>(layer.current)];
    float length = state.clip->Length();
    // Taken from the uncapped time, so an exit time of 2 waits for two full lengths. A clip of
    // length 0 counts as at its end.
    float normalized = length > 0 ? layer.time / length : 1.0f;
    // Tried in the order they were added; the first that passes wins. An empty from matches any
    // state.
    for (const AnimatorTransition& t : layer.transitions) {
        if (!t.from.empty() && t.from != state.name) continue;
        int to = FindState(layer, t.to);
        // Skipped before the trigger is looked at, so a transition that leads nowhere, or to the
        // current state, does not use it up.
        if (to < 0 || to == layer.current) continue;
        if (t.exitTime >= 0 && normalized < t.exitTime) continue;
        if (!t.parameter.empty()) {
            if (t.isTrigger ? !IsTriggerSet(t.parameter) : GetBool(t.parameter) != t.boolValue) continue;
            // Used up only once all other conditions hold. As layers share triggers, the first
            // layer to take one leaves none for the layers after it.
            if (t.isTrigger) ResetTrigger(t.parameter);
        }
        // Time past the exit point carries over, so a chain of states keeps its rhythm
        // whatever the frame rate.
        float carry = t.exitTime >= 0 ? std::max(0.0f, layer.time - t.exitTime * length) : 0.0f;
        layer.current = to;
        // A 0.2 s clip left at exit time 1 when its time is 0.23 s starts the next state at 0.03
        // s.
        layer.time = carry;
        return;
    }
}

void Animator::Update(float deltaTime) {
    float step = deltaTime * speed;
    for (Layer& l : layers_) Advance(l, step);
    // The pose is written on every update, also after a clip has ended, so a value set from
    // outside on an animated property lasts only until the next update while that state is
    // current.
    ApplyPose();
}

void Animator::Update() {
    const Time& time = app().time();
    Update(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void Animator::ApplyPose() {
    for (Layer& l : layers_) {
        if (l.current < 0) continue;
        const AnimationClip& clip = *l.states[static_cast<size_t>(l.current)].clip;
        float length = clip.Length();
        float t = l.time;
        // A loop wraps, so 1.5 s in a 0.6 s clip samples at 0.3 s; any other clip holds its pose
        // at length.
        if (clip.loop && length > 0)
            t = std::fmod(t, length);
        else
            t = std::min(t, length);
        for (const AnimationCurve& curve : clip.Curves()) ApplyCurve(curve, t);
    }
}

GameObject* Animator::Resolve(const std::string& path) {
    if (path.empty()) return gameObject();
    auto it = bindings_.find(path);
    // A found target is kept until it is destroyed or Rebind is called, even if it no longer sits
    // at that path. A missing one is looked up again each time but reported once.
    if (it != bindings_.end() && it->second) return it->second.Get();
    GameObject* target = gameObject()->Find(path);
    if (!target) {
        if (reportedMissing_.insert(path).second)
            LogWarning(fmt::format("Animator on {}: nothing at '{}' to animate", gameObject()->name(), path));
        return nullptr;
    }
    bindings_[path] = target;
    return target;
}

void Animator::ApplyCurve(const AnimationCurve& curve, float time) {
    if (curve.keys.empty()) return;
    GameObject* target = Resolve(curve.path);
    if (!target) return;
    if (curve.property == AnimatedProperty::Active && target == gameObject()) {
        if (reportedMissing_.insert("/active").second)
            LogWarning(
                fmt::format("Animator on {}: cannot switch its own object on or off", gameObject()->name()));
        return;
    }
    // Keyed by object and property, so the rest value is read once, ahead of the first write. A
    // later reading would record an animated value instead.
    auto key = std::make_pair(static_cast<const GameObject*>(target), curve.property);
    // A dead entry may share the address of a new object: take the new one's value.
    if (auto it = rest_.find(key); it == rest_.end() || !it->second.target)
        rest_.insert_or_assign(key, Rest{target, curve.property, ReadProperty(*target, curve.property)});
    WriteProperty(*target, curve.property, curve.Sample(time));
}

void Animator::Rebind() {
    // Paths are looked up afresh after this, and missing ones may be reported again. The recorded
    // rest values and the running states stay.
    bindings_.clear();
    reportedMissing_.clear();
}

void Animator::RestoreRestPose() {
    // Moved out before anything is written, so rest_ is already empty if a write leads back into
    // this animator. The next pose applied then records new rest values. Targets destroyed
    // meanwhile are skipped.
    auto rest = std::move(rest_);
    rest_.clear();
    for (auto& [key, r] : rest)
        if (GameObject* target = r.target.Get()) WriteProperty(*target, r.property, r.value);
}

void Animator::OnDisable() {
    // Switching the component off keeps the pose (dialogs freeze it that way); switching
    // the object off resets, so that it shows and starts afresh the next time.
    GameObject* go = gameObject();
    if (go->activeInHierarchy() || go->IsDestroying()) return;
    RestoreRestPose();
    // Unused triggers are dropped so they cannot fire on the next showing; bools keep their
    // values.
    triggers_.clear();
    for (Layer& l : layers_) {
        l.current = l.defaultState;
        l.time = 0;
    }
}

}  // namespace engine
