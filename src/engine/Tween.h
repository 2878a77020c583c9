#pragma once
// Tweens move a value from where it is to where it should be over time: a piece
// sliding back to the tray, a dialog scaling in, a score counting up.
//
//   Tweens::LocalMove(piece, home, 0.2f)->SetEase(Ease::OutBack)->OnComplete([this] { Settle(); });
//   Tweens::Fade(shade, 0, 0.3f)->SetDelay(0.5f);
//   Tweens::Scale(star, 1.2f, 0.4f)->SetLoops(-1, LoopType::Yoyo);
//   co_await WaitForTween(Tweens::PunchScale(button, {0.2f, 0.2f, 0}, 0.3f));
//
// A new tween registers with the running Application's TweenManager and plays from
// its next update (the same frame when made before the tween phase). Its start value is
// read when it actually starts, after its delay, so a delayed move starts from wherever
// the object is by then. A tween belongs to its target (a GameObject or a Component):
// once the target is destroyed the tween dies quietly, calling OnKill only. A finished
// tween is killed and dropped by the manager; keep the TweenPtr only to control or query it.
//
// Settings return the tween, so they chain; set them before the tween starts (and before
// adding it to a Sequence).
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Coroutine.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Tween;
class Sequence;
class GameObject;
class Graphic;
class CanvasGroup;

using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
    Restart,  // every loop plays from the start value again
    Yoyo,     // every other loop plays backwards
};

enum class RotateMode {
    Fast,           // the shortest way to the angle, never more than half a turn
    FastBeyond360,  // exactly from the current angle to the given one, several turns if asked
};

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;
    // What From(value) accepts; numbers and vectors convert to the tween's own kind
    // where that is natural (an int to a float, a float to a uniform Vec3, Vec2 to Vec3).
    using Value = std::variant<float, int, Vec2, Vec3, Color>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    TweenPtr SetDuration(float seconds);
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease ease);
    // count: how many times to play (-1: endless). Endless tweens never complete by themselves.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advances in real time, unaffected by the time scale (pause menus).
    TweenPtr SetUpdate(bool ignoreTimeScale);
    // The end value counts from the start value: Move(go, {1, 0}, t)->SetRelative() moves one unit right.
    TweenPtr SetRelative(bool relative = true);
    // Ties the tween to an object (value tweens have none): it dies with it and
    // Tween::KillTweensOf finds it.
    TweenPtr SetTarget(const Object* target);
    // Plays from the end value back to the current one; the end value is set at once.
    TweenPtr From();
    // Plays from this value to the end value; the value is set at once.
    TweenPtr From(Value start);

    // Callbacks. Each may create, kill or complete tweens (this one included) and destroy objects.
    TweenPtr OnStart(Callback fn);         // when it starts, after its delay
    TweenPtr OnUpdate(Callback fn);        // after each change of the value
    TweenPtr OnStepComplete(Callback fn);  // at the end of every loop
    TweenPtr OnComplete(Callback fn);      // when it reaches its end; never when killed before
    TweenPtr OnKill(Callback fn);          // when it dies, for whatever reason (also after completing)

    // Control.
    void Play();
    void Pause();
    // Stops it for good. complete: first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end value (of the current loop, for endless tweens) and completes.
    void Complete();
    // Back to the start value and plays again from the beginning (delay included).
    void Restart();

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    // Seconds played after the delay; includeLoops false: within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinite for endless ones); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay_); }
    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    // The live target, or null (none set, or destroyed).
    const Object* Target() const { return target_.Get(); }

    // A tween of any property reached through a getter and a setter; the property's kind
    // (float, int, Vec2, Vec3 or Color) is the getter's result:
    //   Tween::To([this] { return shown; }, [this](int v) { SetScore(v); }, score, 0.5f);
    template <class Getter, class Setter, class V>
    static TweenPtr To(Getter&& getter, Setter&& setter, V endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
                          std::is_same_v<T, Vec3> || std::is_same_v<T, Color>,
                      "tweened values are float, int, Vec2, Vec3 or Color");
        return MakeValue(std::function<T()>(std::forward<Getter>(getter)),
                         std::function<void(T)>(std::forward<Setter>(setter)), static_cast<T>(endValue),
                         duration);
    }
    // Kills the running tweens of a target (also inside sequences); returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);

  protected:
    Tween() = default;
    TweenPtr Self() { return weak_from_this().lock(); }

    // Reads the start value; called once, when the tween first starts.
    virtual void Begin() {}
    // Shows the state at progress u of one loop (0..1, already mirrored for Yoyo).
    virtual void Apply(float u) = 0;
    // Back to the start, before the delay, as if never started (the start value stays known).
    virtual void Rewind();
    virtual bool AssignFrom(const Value& start);
    virtual bool SwapFrom();
    // Kills the nested tweens of a target; sequences override it.
    virtual int KillNested(const Object* target, bool complete);
    // Drops callbacks and children for good, breaking any cycle through captured TweenPtrs.
    virtual void Release();

    bool TargetAlive() const;
    // Calls a callback; false when the tween was killed or moved elsewhere meanwhile.
    bool Fire(Callback& slot, uint32_t epoch);

    double duration_ = 0;
    double delay_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    uint32_t epoch_ = 0;  // bumped on every move of the play head, to notice re-entry from callbacks

  private:
    friend class Sequence;
    friend class TweenManager;

    // Moves the play head to position (seconds since the start of the delay) and shows it.
    void Goto(double position);
    void ApplyLoop(long long loop, float u);
    double FullDuration() const;
    // Back to before the start without showing anything.
    void ResetPlayHead();
    // Sequences rewind their children at the start of every Restart loop.
    virtual void LoopBegins() {}
    // Sequences take their children down with them.
    virtual void KillChildren() {}

    static TweenPtr MakeValue(std::function<float()> get, std::function<void(float)> set, float end,
                              float duration);
    static TweenPtr MakeValue(std::function<int()> get, std::function<void(int)> set, int end,
                              float duration);
    static TweenPtr MakeValue(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                              float duration);
    static TweenPtr MakeValue(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                              float duration);
    static TweenPtr MakeValue(std::function<Color()> get, std::function<void(Color)> set, Color end,
                              float duration);
    // A tween that only takes time: intervals and callbacks.
    static TweenPtr MakeEmpty(float duration);

    Ref<const Object> target_;
    Ref<const GameObject> host_;  // the target's object, to notice it is being destroyed
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    double position_ = 0;
    long long loop_ = 0;
    bool started_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool nested_ = false;
    bool released_ = false;
};

// Waits in a step sequence until the tween has completed or died.
WaitAwaiter WaitForTween(TweenPtr tween);

// The tweens the game uses. Move and its axis variants work in world space, LocalMove in
// the parent's space, AnchorMove on the anchored position of a rectangle. Each tween
// belongs to the object (or component) it changes. A null object logs an error and gives
// a dead tween, so the settings chained after it are harmless.
namespace Tweens {

TweenPtr Move(GameObject* go, Vec3 to, float duration);
TweenPtr MoveX(GameObject* go, float x, float duration);
TweenPtr MoveY(GameObject* go, float y, float duration);
TweenPtr LocalMove(GameObject* go, Vec3 to, float duration);
TweenPtr LocalMoveX(GameObject* go, float x, float duration);
TweenPtr LocalMoveY(GameObject* go, float y, float duration);
TweenPtr AnchorMove(GameObject* go, Vec2 to, float duration);
TweenPtr AnchorMoveX(GameObject* go, float x, float duration);
TweenPtr AnchorMoveY(GameObject* go, float y, float duration);

// Local scale: uniform, per axis, or one axis.
TweenPtr Scale(GameObject* go, float to, float duration);
TweenPtr Scale(GameObject* go, Vec3 to, float duration);
TweenPtr ScaleX(GameObject* go, float x, float duration);
TweenPtr ScaleY(GameObject* go, float y, float duration);

// Z rotation in degrees, to a world angle or a local one.
TweenPtr Rotate(GameObject* go, float degrees, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(GameObject* go, float degrees, float duration, RotateMode mode = RotateMode::Fast);

// The rectangle's actual size, whatever its anchors stretch; SizeDelta tweens the size
// beyond what the anchors stretch.
TweenPtr Size(GameObject* go, Vec2 to, float duration);
TweenPtr SizeDelta(GameObject* go, Vec2 to, float duration);

// Overshoots by punch and settles back where it started, swinging vibrato times; elasticity
// (0..1) is how far the swings go back past the start. These play on a Linear ease unless
// told otherwise: the swing has its own shape.
TweenPtr PunchScale(GameObject* go, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchPosition(GameObject* go, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchRotation(GameObject* go, float degrees, float duration, int vibrato = 10, float elasticity = 1);

// Images, texts and canvas groups.
TweenPtr Fade(Graphic* graphic, float alpha, float duration);
TweenPtr ColorTo(Graphic* graphic, Color to, float duration);
TweenPtr FadeGroup(CanvasGroup* group, float alpha, float duration);

// Values through a getter and a setter; ints round to the nearest.
TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
TweenPtr Int(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);

// Calls fn after seconds (a tween with nothing to change, so it can be killed, paused or waited
// for). It has no target: when fn touches an object, tie it with SetTarget so it dies with it.
TweenPtr DelayedCall(float seconds, Tween::Callback fn, bool ignoreTimeScale = false);

}  // namespace Tweens

}  // namespace engine
