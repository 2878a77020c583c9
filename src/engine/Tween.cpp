#include "engine/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {

namespace {

// Frame times summed in floats land a hair off the exact end or start; a tween of one
// second stepped 60 times at 1/60 must still complete on the 60th frame.
constexpr double kTimeEpsilon = 1e-5;

// Arithmetic for every tweened kind, so one tween template serves them all.
float Add(float a, float b) {
    return a + b;
}
int Add(int a, int b) {
    return a + b;
}
Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

float Times(float v, float k) {
    return v * k;
}
int Times(int v, float k) {
    return static_cast<int>(std::lround(static_cast<double>(v) * k));
}
Vec2 Times(Vec2 v, float k) {
    return v * k;
}
Vec3 Times(Vec3 v, float k) {
    return v * k;
}
Color Times(Color v, float k) {
    return {v.r * k, v.g * k, v.b * k, v.a * k};
}

// From(value) converts where the meaning is plain.
template <class T>
bool Convert(const Tween::Value& value, T& out) {
    if (const T* same = std::get_if<T>(&value)) {
        out = *same;
        return true;
    }
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&value)) return out = static_cast<float>(*i), true;
    } else if constexpr (std::is_same_v<T, int>) {
        if (const float* f = std::get_if<float>(&value)) return out = static_cast<int>(std::lround(*f)), true;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        // A single number is uniform: Scale(go, 1, t)->From(0) grows from nothing.
        float f = 0;
        if (const float* pf = std::get_if<float>(&value))
            f = *pf;
        else if (const int* pi = std::get_if<int>(&value))
            f = static_cast<float>(*pi);
        else if constexpr (std::is_same_v<T, Vec3>) {
            if (const Vec2* v = std::get_if<Vec2>(&value)) return out = Vec3(*v), true;
            return false;
        } else {
            if (const Vec3* v = std::get_if<Vec3>(&value)) return out = v->xy(), true;
            return false;
        }
        if constexpr (std::is_same_v<T, Vec3>)
            out = Vec3{f, f, f};
        else
            out = Vec2{f, f};
        return true;
    }
    return false;
}

// The shape of a punch over progress u: 0 at the start, 1 at the first peak, swings of
// shrinking height (the ones back past the start scaled by elasticity), 0 at the end.
float PunchShape(float u, int vibrato, float elasticity) {
    int segments = vibrato + 1;
    auto key = [&](int i) -> float {
        if (i <= 0 || i >= segments) return 0;
        if (i == 1) return 1;
        int swing = i - 1;
        float height = 1.0f - static_cast<float>(swing) / static_cast<float>(vibrato);
        return swing % 2 == 1 ? -height * elasticity : height;
    };
    float x = Clamp01(u) * static_cast<float>(segments);
    int i = std::min(static_cast<int>(x), segments - 1);
    float f = x - static_cast<float>(i);
    float smooth = 0.5f - 0.5f * std::cos(f * kPi);
    return Mix(key(i), key(i + 1), smooth);
}

float ShortestAngleDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

enum class Shape { Lerp, Punch, ShortestAngle };

template <class T>
class ValueTween final : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {
        duration_ = std::max(0.0f, duration);
    }

    void MakePunch(int vibrato, float elasticity) {
        shape_ = Shape::Punch;
        vibrato_ = std::max(1, vibrato);
        elasticity_ = Clamp01(elasticity);
        ease_ = Ease::Linear;
    }
    void MakeShortestAngle() { shape_ = Shape::ShortestAngle; }

  protected:
    void Begin() override {
        if (!fromSet_ && get_) start_ = get_();
        if (shape_ == Shape::Punch) return;
        if (relative_) {
            end_ = Add(start_, end_);
            relative_ = false;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (shape_ == Shape::ShortestAngle) end_ = start_ + ShortestAngleDelta(start_, end_);
        }
    }

    void Apply(float u) override {
        if (!set_) return;
        float e = EaseValue(ease_, u);
        if (shape_ == Shape::Punch) {
            set_(Add(start_, Times(end_, PunchShape(e, vibrato_, elasticity_))));
            return;
        }
        // Eases that overshoot (Back, Elastic) leave 0..1 on purpose; Mix extrapolates.
        set_(Mix(start_, end_, e));
    }

    bool AssignFrom(const Value& start) override {
        if (shape_ == Shape::Punch) return false;
        T value{};
        if (!Convert(start, value)) return false;
        start_ = value;
        fromSet_ = true;
        if (TargetAlive() && set_) set_(start_);
        return true;
    }

    bool SwapFrom() override {
        if (shape_ == Shape::Punch || !get_) return false;
        if (!TargetAlive()) return true;
        T current = get_();
        start_ = relative_ ? Add(current, end_) : end_;
        end_ = current;
        relative_ = false;
        fromSet_ = true;
        if (set_) set_(start_);
        return true;
    }

    void Release() override {
        get_ = nullptr;
        set_ = nullptr;
        Tween::Release();
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    bool fromSet_ = false;
    Shape shape_ = Shape::Lerp;
    int vibrato_ = 10;
    float elasticity_ = 1;
};

// Takes time and changes nothing: delayed calls, and callbacks inside sequences.
class EmptyTween final : public Tween {
  public:
    explicit EmptyTween(float duration) {
        duration_ = std::max(0.0f, duration);
        ease_ = Ease::Linear;
    }

  protected:
    void Apply(float) override {}
};

void Register(const TweenPtr& tween, const char* scope, const char* what) {
    if (Application* app = Application::CurrentOrNull()) {
        app->tweens().Add(tween);
        return;
    }
    LogError(std::string(scope) + what + ": no application is running; the tween will not play");
}

}  // namespace

// ---- Settings ----

Tween::~Tween() = default;

TweenPtr Tween::SetDuration(float seconds) {
    duration_ = std::max(0.0f, seconds);
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return Self();
}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return Self();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    if (nested_ && loops_ < 0) {
        LogWarning("Tween: a tween inside a sequence cannot loop forever; it plays once");
        loops_ = 1;
    }
    return Self();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (begun_)
        LogWarning("Tween: SetRelative after the tween started has no effect");
    else
        relative_ = relative;
    return Self();
}

TweenPtr Tween::SetTarget(const Object* target) {
    target_ = target;
    host_ = nullptr;
    hasTarget_ = target != nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(target))
        host_ = go;
    else if (auto* c = dynamic_cast<const Component*>(target))
        host_ = c->gameObject();
    return Self();
}

TweenPtr Tween::From() {
    if (begun_ || !SwapFrom()) LogError("Tween: From() works on a value tween that has not started");
    return Self();
}

TweenPtr Tween::From(Value start) {
    if (begun_ || !AssignFrom(start))
        LogError("Tween: From(value) needs a value tween that has not started and a value of its kind");
    return Self();
}

TweenPtr Tween::OnStart(Callback fn) {
    if (!released_) onStart_ = std::move(fn);
    return Self();
}
TweenPtr Tween::OnUpdate(Callback fn) {
    if (!released_) onUpdate_ = std::move(fn);
    return Self();
}
TweenPtr Tween::OnStepComplete(Callback fn) {
    if (!released_) onStepComplete_ = std::move(fn);
    return Self();
}
TweenPtr Tween::OnComplete(Callback fn) {
    if (!released_) onComplete_ = std::move(fn);
    return Self();
}
TweenPtr Tween::OnKill(Callback fn) {
    if (!released_) onKill_ = std::move(fn);
    return Self();
}

// ---- Control ----

void Tween::Play() {
    if (!killed_) playing_ = true;
}

void Tween::Pause() {
    if (!killed_) playing_ = false;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        Complete();
        if (killed_) return;  // completing a tween of the manager kills it too
    }
    killed_ = true;
    playing_ = false;
    ++epoch_;
    KillChildren();
    Fire(onKill_, epoch_);
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (loops_ < 0)
        loops_ = static_cast<int>(std::min<long long>(loop_ + 1, std::numeric_limits<int>::max()));
    Goto(FullDuration());
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    Rewind();
    playing_ = true;
}

void Tween::Rewind() {
    if (started_ && begun_ && TargetAlive()) ApplyLoop(0, 0);
    ResetPlayHead();
}

void Tween::ResetPlayHead() {
    ++epoch_;
    position_ = 0;
    loop_ = 0;
    started_ = false;
    complete_ = false;
}

// ---- State ----

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

float Tween::Elapsed(bool includeLoops) const {
    double run = std::max(0.0, position_ - delay_);
    if (!includeLoops) run -= static_cast<double>(loop_) * duration_;
    return static_cast<float>(std::max(0.0, run));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

int Tween::CompletedLoops() const {
    long long done = complete_ ? loop_ + 1 : loop_;
    return static_cast<int>(std::min<long long>(done, std::numeric_limits<int>::max()));
}

bool Tween::TargetAlive() const {
    if (!hasTarget_) return true;
    if (!target_) return false;
    return !(host_ && host_->IsDestroying());
}

// ---- The play head ----

bool Tween::Fire(Callback& slot, uint32_t epoch) {
    if (slot) {
        // Run from a local, so that a callback may replace itself (or be dropped with the
        // tween) while it runs.
        Callback fn = std::move(slot);
        slot = nullptr;
        try {
            fn();
        } catch (const std::exception& e) {
            LogError(std::string("Tween: a callback failed: ") + e.what());
        } catch (...) {
            LogError("Tween: a callback failed");
        }
        if (!slot && !released_) slot = std::move(fn);
    }
    return epoch == epoch_ && !killed_;
}

void Tween::ApplyLoop(long long loop, float u) {
    bool mirrored = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Apply(mirrored ? 1.0f - u : u);
}

void Tween::Goto(double position) {
    if (killed_) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    const double full = FullDuration();
    const double p = std::min(position, full);
    const bool backward = p < position_;
    if (started_ && p == position_) return;
    const uint32_t epoch = ++epoch_;

    if (backward ? p - delay_ < kTimeEpsilon : p - delay_ <= -kTimeEpsilon) {
        // Before the start: a parent sequence went back past it.
        if (started_) Rewind();
        position_ = std::max(0.0, p);
        return;
    }
    position_ = std::max(0.0, p);
    if (!started_) {
        started_ = true;
        if (!begun_) {
            begun_ = true;
            Begin();
        }
        if (!Fire(onStart_, epoch)) return;
    }

    const double run = std::max(0.0, position_ - delay_);
    bool done = false;
    long long loop = 0;
    float u = 0;
    if (duration_ <= 0) {
        done = true;
        loop = std::max(1, loops_) - 1;
        u = 1;
    } else if (loops_ >= 0 && run >= duration_ * loops_ - kTimeEpsilon) {
        done = true;
        loop = loops_ - 1;
        u = 1;
    } else {
        loop = static_cast<long long>(std::floor(run / duration_));
        u = static_cast<float>(
            std::clamp((run - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0));
    }

    if (loop > loop_) {
        // A long frame may cross many loops; only the last ones are worth showing.
        if (loop - loop_ > 2) loop_ = loop - 1;
        while (loop_ < loop) {
            ApplyLoop(loop_, 1);
            if (epoch != epoch_ || killed_) return;
            if (!Fire(onStepComplete_, epoch)) return;
            ++loop_;
            LoopBegins();
            if (epoch != epoch_ || killed_) return;
        }
    } else if (loop < loop_) {
        loop_ = loop;
        complete_ = false;
    }

    ApplyLoop(loop_, u);
    if (epoch != epoch_ || killed_) return;
    if (!Fire(onUpdate_, epoch)) return;
    if (!done) {
        complete_ = false;
        return;
    }
    if (complete_) return;
    complete_ = true;
    if (!Fire(onStepComplete_, epoch)) return;
    if (!Fire(onComplete_, epoch)) return;
    if (!nested_) Kill();
}

// ---- Overridables ----

bool Tween::AssignFrom(const Value&) {
    return false;
}
bool Tween::SwapFrom() {
    return false;
}
int Tween::KillNested(const Object*, bool) {
    return 0;
}

void Tween::Release() {
    released_ = true;
    killed_ = true;
    playing_ = false;
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

// ---- Factories ----

TweenPtr Tween::MakeValue(std::function<float()> get, std::function<void(float)> set, float end,
                          float duration) {
    auto t = std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, duration);
    Register(t, "Tween::", "To");
    return t;
}
TweenPtr Tween::MakeValue(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    auto t = std::make_shared<ValueTween<int>>(std::move(get), std::move(set), end, duration);
    Register(t, "Tween::", "To");
    return t;
}
TweenPtr Tween::MakeValue(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                          float duration) {
    auto t = std::make_shared<ValueTween<Vec2>>(std::move(get), std::move(set), end, duration);
    Register(t, "Tween::", "To");
    return t;
}
TweenPtr Tween::MakeValue(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                          float duration) {
    auto t = std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, duration);
    Register(t, "Tween::", "To");
    return t;
}
TweenPtr Tween::MakeValue(std::function<Color()> get, std::function<void(Color)> set, Color end,
                          float duration) {
    auto t = std::make_shared<ValueTween<Color>>(std::move(get), std::move(set), end, duration);
    Register(t, "Tween::", "To");
    return t;
}

TweenPtr Tween::MakeEmpty(float duration) {
    return std::make_shared<EmptyTween>(duration);
}

int Tween::KillTweensOf(const Object* target, bool complete) {
    Application* app = Application::CurrentOrNull();
    return app ? app->tweens().KillAll(target, complete) : 0;
}

WaitAwaiter WaitForTween(TweenPtr tween) {
    std::weak_ptr<Tween> weak = tween;
    return WaitUntil([weak] {
        TweenPtr t = weak.lock();
        return !t || !t->IsActive() || t->IsComplete();
    });
}

namespace Tweens {

namespace {

// A property tween of an object; a missing object gives a dead tween and an error line.
template <class T, class Owner, class Get, class Set>
std::shared_ptr<ValueTween<T>> Make(const char* what, Owner* owner, Get get, Set set, T end, float duration) {
    std::shared_ptr<ValueTween<T>> t;
    if (!owner) {
        t = std::make_shared<ValueTween<T>>(nullptr, nullptr, end, duration);
        t->Kill();
        LogError(std::string("Tweens::") + what + ": no object to tween");
        return t;
    }
    t = std::make_shared<ValueTween<T>>([owner, get] { return get(*owner); },
                                        [owner, set](T v) { set(*owner, v); }, end, duration);
    t->SetTarget(owner);
    Register(t, "Tweens::", what);
    return t;
}

}  // namespace

TweenPtr Move(GameObject* go, Vec3 to, float duration) {
    return Make<Vec3>(
        "Move", go, [](GameObject& g) { return g.transform().Position(); },
        [](GameObject& g, Vec3 v) { g.transform().SetPosition(v); }, to, duration);
}

TweenPtr MoveX(GameObject* go, float x, float duration) {
    return Make<float>(
        "MoveX", go, [](GameObject& g) { return g.transform().Position().x; },
        [](GameObject& g, float v) {
            Vec3 p = g.transform().Position();
            g.transform().SetPosition({v, p.y, p.z});
        },
        x, duration);
}

TweenPtr MoveY(GameObject* go, float y, float duration) {
    return Make<float>(
        "MoveY", go, [](GameObject& g) { return g.transform().Position().y; },
        [](GameObject& g, float v) {
            Vec3 p = g.transform().Position();
            g.transform().SetPosition({p.x, v, p.z});
        },
        y, duration);
}

TweenPtr LocalMove(GameObject* go, Vec3 to, float duration) {
    return Make<Vec3>(
        "LocalMove", go, [](GameObject& g) { return g.transform().LocalPosition(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalPosition(v); }, to, duration);
}

TweenPtr LocalMoveX(GameObject* go, float x, float duration) {
    return Make<float>(
        "LocalMoveX", go, [](GameObject& g) { return g.transform().LocalPosition().x; },
        [](GameObject& g, float v) {
            Vec3 p = g.transform().LocalPosition();
            g.transform().SetLocalPosition({v, p.y, p.z});
        },
        x, duration);
}

TweenPtr LocalMoveY(GameObject* go, float y, float duration) {
    return Make<float>(
        "LocalMoveY", go, [](GameObject& g) { return g.transform().LocalPosition().y; },
        [](GameObject& g, float v) {
            Vec3 p = g.transform().LocalPosition();
            g.transform().SetLocalPosition({p.x, v, p.z});
        },
        y, duration);
}

TweenPtr AnchorMove(GameObject* go, Vec2 to, float duration) {
    return Make<Vec2>(
        "AnchorMove", go, [](GameObject& g) { return g.transform().AnchoredPosition(); },
        [](GameObject& g, Vec2 v) { g.transform().SetAnchoredPosition(v); }, to, duration);
}

TweenPtr AnchorMoveX(GameObject* go, float x, float duration) {
    return Make<float>(
        "AnchorMoveX", go, [](GameObject& g) { return g.transform().AnchoredPosition().x; },
        [](GameObject& g, float v) {
            g.transform().SetAnchoredPosition({v, g.transform().AnchoredPosition().y});
        },
        x, duration);
}

TweenPtr AnchorMoveY(GameObject* go, float y, float duration) {
    return Make<float>(
        "AnchorMoveY", go, [](GameObject& g) { return g.transform().AnchoredPosition().y; },
        [](GameObject& g, float v) {
            g.transform().SetAnchoredPosition({g.transform().AnchoredPosition().x, v});
        },
        y, duration);
}

TweenPtr Scale(GameObject* go, float to, float duration) {
    return Scale(go, Vec3{to, to, to}, duration);
}

TweenPtr Scale(GameObject* go, Vec3 to, float duration) {
    return Make<Vec3>(
        "Scale", go, [](GameObject& g) { return g.transform().LocalScale(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalScale(v); }, to, duration);
}

TweenPtr ScaleX(GameObject* go, float x, float duration) {
    return Make<float>(
        "ScaleX", go, [](GameObject& g) { return g.transform().LocalScale().x; },
        [](GameObject& g, float v) {
            Vec3 s = g.transform().LocalScale();
            g.transform().SetLocalScale(Vec3{v, s.y, s.z});
        },
        x, duration);
}

TweenPtr ScaleY(GameObject* go, float y, float duration) {
    return Make<float>(
        "ScaleY", go, [](GameObject& g) { return g.transform().LocalScale().y; },
        [](GameObject& g, float v) {
            Vec3 s = g.transform().LocalScale();
            g.transform().SetLocalScale(Vec3{s.x, v, s.z});
        },
        y, duration);
}

TweenPtr Rotate(GameObject* go, float degrees, float duration, RotateMode mode) {
    auto t = Make<float>(
        "Rotate", go, [](GameObject& g) { return g.transform().Rotation(); },
        [](GameObject& g, float v) { g.transform().SetRotation(v); }, degrees, duration);
    if (mode == RotateMode::Fast) t->MakeShortestAngle();
    return t;
}

TweenPtr LocalRotate(GameObject* go, float degrees, float duration, RotateMode mode) {
    auto t = Make<float>(
        "LocalRotate", go, [](GameObject& g) { return g.transform().LocalRotation(); },
        [](GameObject& g, float v) { g.transform().SetLocalRotation(v); }, degrees, duration);
    if (mode == RotateMode::Fast) t->MakeShortestAngle();
    return t;
}

TweenPtr Size(GameObject* go, Vec2 to, float duration) {
    return Make<Vec2>(
        "Size", go, [](GameObject& g) { return g.transform().Size(); },
        [](GameObject& g, Vec2 v) { g.transform().SetSize(v); }, to, duration);
}

TweenPtr SizeDelta(GameObject* go, Vec2 to, float duration) {
    return Make<Vec2>(
        "SizeDelta", go, [](GameObject& g) { return g.transform().SizeDelta(); },
        [](GameObject& g, Vec2 v) { g.transform().SetSizeDelta(v); }, to, duration);
}

TweenPtr PunchScale(GameObject* go, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto t = Make<Vec3>(
        "PunchScale", go, [](GameObject& g) { return g.transform().LocalScale(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalScale(v); }, punch, duration);
    t->MakePunch(vibrato, elasticity);
    return t;
}

TweenPtr PunchPosition(GameObject* go, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto t = Make<Vec3>(
        "PunchPosition", go, [](GameObject& g) { return g.transform().LocalPosition(); },
        [](GameObject& g, Vec3 v) { g.transform().SetLocalPosition(v); }, punch, duration);
    t->MakePunch(vibrato, elasticity);
    return t;
}

TweenPtr PunchRotation(GameObject* go, float degrees, float duration, int vibrato, float elasticity) {
    auto t = Make<float>(
        "PunchRotation", go, [](GameObject& g) { return g.transform().LocalRotation(); },
        [](GameObject& g, float v) { g.transform().SetLocalRotation(v); }, degrees, duration);
    t->MakePunch(vibrato, elasticity);
    return t;
}

TweenPtr Fade(Graphic* graphic, float alpha, float duration) {
    return Make<float>(
        "Fade", graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; },
        alpha, duration);
}

TweenPtr ColorTo(Graphic* graphic, Color to, float duration) {
    return Make<Color>(
        "ColorTo", graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color v) { g.color = v; }, to,
        duration);
}

TweenPtr FadeGroup(CanvasGroup* group, float alpha, float duration) {
    return Make<float>(
        "FadeGroup", group, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float v) { g.alpha = v; }, alpha, duration);
}

TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Tween::To(std::move(getter), std::move(setter), to, duration);
}

TweenPtr Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
    return Tween::To(std::move(getter), std::move(setter), to, duration);
}

TweenPtr DelayedCall(float seconds, Tween::Callback fn, bool ignoreTimeScale) {
    auto t = std::make_shared<EmptyTween>(seconds);
    t->SetUpdate(ignoreTimeScale);
    t->OnComplete(std::move(fn));
    Register(t, "Tweens::", "DelayedCall");
    return t;
}

}  // namespace Tweens

}  // namespace engine
