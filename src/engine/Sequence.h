#pragma once
// A timeline of tweens and callbacks that plays as one tween:
//
//   auto s = Sequence::Create();
//   s->Append(Tweens::Scale(panel, 1, 0.3f));           // 0.0 .. 0.3
//   s->Join(Tweens::Fade(shade, 0.6f, 0.3f));           // 0.0 .. 0.3, with the scale
//   s->AppendInterval(0.2f);                             // 0.3 .. 0.5
//   s->AppendCallback([this] { ShowButtons(); });        // at 0.5
//   s->Insert(0.1f, Tweens::Rotate(badge, 15, 0.2f));    // 0.1 .. 0.3
//
// The sequence drives what it holds: nested tweens are no longer updated by the manager,
// and their own pause or time scale settings do not matter. Add everything before the
// sequence starts playing (in the frame it was made). Endless loops inside a sequence play
// once. A nested tween whose target is destroyed dies alone; the rest plays on. Sequences
// play on a Linear ease unless told otherwise; their ease bends the whole timeline.
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
    struct Key {
        explicit Key() = default;
    };

  public:
    // A new, empty sequence, registered with the running Application's tween manager.
    static SequencePtr Create();
    explicit Sequence(Key);

    // At the end of everything added so far.
    SequencePtr Append(TweenPtr tween);
    // At the same time as the last thing appended, joined or inserted.
    SequencePtr Join(TweenPtr tween);
    // At a time from the start of the sequence; it may overlap others.
    SequencePtr Insert(float atTime, TweenPtr tween);
    // Leaves a gap of seconds at the end.
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float atTime, Callback fn);

    // The settings of every tween, returning the sequence so that chains keep its type.
    SequencePtr SetDelay(float seconds);
    SequencePtr SetEase(Ease ease);
    SequencePtr SetLoops(int count, LoopType type = LoopType::Restart);
    SequencePtr SetUpdate(bool ignoreTimeScale);
    SequencePtr SetTarget(const Object* target);
    SequencePtr OnStart(Callback fn);
    SequencePtr OnUpdate(Callback fn);
    SequencePtr OnStepComplete(Callback fn);
    SequencePtr OnComplete(Callback fn);
    SequencePtr OnKill(Callback fn);

    size_t ChildCount() const { return children_.size(); }

  private:
    struct Child {
        double start;
        TweenPtr tween;
    };

    SequencePtr SelfSequence();
    bool CanAdd(const TweenPtr& tween, const char* what);
    void Place(double start, TweenPtr tween);

    void Apply(float u) override;
    void Rewind() override;
    void LoopBegins() override;
    void KillChildren() override;
    bool AssignFrom(const Value& start) override;
    bool SwapFrom() override;
    int KillNested(const Object* target, bool complete) override;
    void Release() override;
    void RewindChildren();

    std::vector<Child> children_;
    double lastStart_ = 0;  // where Join puts the next one
    double local_ = 0;      // the timeline position shown last
};

}  // namespace engine
