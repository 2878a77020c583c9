/*
 * Builds a timeline out of child tweens and plays it as a single tween. Adding methods first ask
 * CanAdd; Place then files the child in children_ by start time and stretches duration_, while
 * intervals only move the times. During play, Apply turns progress into a timeline position and
 * sends the children to their own local times. Adding has to come before play, since CanAdd
 * refuses once begun_ is set.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {

SequencePtr Sequence::Create() {
    // make_shared needs a public constructor; the private Key keeps outside code from calling it
    // directly.
    auto s = std::make_shared<Sequence>(Key{});
    if (Application* app = Application::CurrentOrNull())
        app->tweens().Add(s);
    else
        LogError("Sequence::Create: no application is running; the sequence will not play");
    return s;
}

Sequence::Sequence(Key) {
    ease_ = Ease::Linear;
}

SequencePtr Sequence::SelfSequence() {
    return std::static_pointer_cast<Sequence>(Self());
}

// Logs the first problem found and returns false, leaving the tween untouched. The null test must
// stay ahead of the tests that dereference tween.
bool Sequence::CanAdd(const TweenPtr& tween, const char* what) {
    const char* problem = nullptr;
    if (killed_)
        problem = "the sequence is dead";
    else if (begun_)
        problem = "the sequence has started";
    else if (!tween)
        problem = "no tween";
    else if (tween.get() == this)
        problem = "a sequence cannot hold itself";
    else if (tween->nested_)
        problem = "the tween is in a sequence already";
    else if (tween->killed_)
        problem = "the tween is dead";
    else if (tween->started_ || tween->position_ > 0)
        problem = "the tween is playing already";
    if (!problem) return true;
    LogError(std::string("Sequence::") + what + ": " + problem);
    return false;
}

void Sequence::Place(double start, TweenPtr tween) {
    tween->nested_ = true;
    tween->playing_ = true;
    // Must come before FullDuration() is read below, so that the length added to the timeline is
    // that of a finite tween.
    if (tween->loops_ < 0) {
        LogWarning("Sequence: a tween inside a sequence cannot loop forever; it plays once");
        tween->loops_ = 1;
    }
    // Only a child that ends later than the rest lengthens the timeline: with duration_ 0.3, a 0.2
    // tween at 0.1 leaves it at 0.3.
    duration_ = std::max(duration_, start + tween->FullDuration());
    lastStart_ = start;
    // Kept in order of start time, so a long frame shows earlier tweens before later ones.
    auto at = std::upper_bound(children_.begin(), children_.end(), start,
                               [](double s, const Child& c) { return s < c.start; });
    // upper_bound puts equal start times after those already there, so joined tweens keep the
    // order they were added in.
    children_.insert(at, Child{start, std::move(tween)});
}

// A refused tween leaves the sequence as it was, and the chain can go on.
SequencePtr Sequence::Append(TweenPtr tween) {
    if (CanAdd(tween, "Append")) Place(duration_, std::move(tween));
    return SelfSequence();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (CanAdd(tween, "Join")) Place(lastStart_, std::move(tween));
    return SelfSequence();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
    if (CanAdd(tween, "Insert")) Place(std::max(0.0f, atTime), std::move(tween));
    return SelfSequence();
}

// The gap tween only serves CanAdd's checks and is never stored. From duration_ 0.3, an interval
// of 0.2 gives lastStart_ 0.3 and duration_ 0.5: a Join now starts with the gap, an Append after
// it.
SequencePtr Sequence::AppendInterval(float seconds) {
    TweenPtr gap = MakeEmpty(std::max(0.0f, seconds));
    if (CanAdd(gap, "AppendInterval")) {
        lastStart_ = duration_;
        duration_ += std::max(0.0f, seconds);
    }
    return SelfSequence();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    TweenPtr gap = MakeEmpty(std::max(0.0f, seconds));
    if (CanAdd(gap, "PrependInterval")) {
        double shift = std::max(0.0f, seconds);
        // Every start moves by the same amount, so children_ stays sorted.
        for (Child& c : children_) c.start += shift;
        lastStart_ += shift;
        duration_ += shift;
    }
    return SelfSequence();
}

SequencePtr Sequence::AppendCallback(Callback fn) {
    TweenPtr call = MakeEmpty(0);
    if (CanAdd(call, "AppendCallback")) {
        call->OnComplete(std::move(fn));
        Place(duration_, std::move(call));
    }
    return SelfSequence();
}

SequencePtr Sequence::InsertCallback(float atTime, Callback fn) {
    TweenPtr call = MakeEmpty(0);
    if (CanAdd(call, "InsertCallback")) {
        call->OnComplete(std::move(fn));
        Place(std::max(0.0f, atTime), std::move(call));
    }
    return SelfSequence();
}

// ---- Settings that keep the sequence's type ----

SequencePtr Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return SelfSequence();
}
SequencePtr Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return SelfSequence();
}
SequencePtr Sequence::SetLoops(int count, LoopType type) {
    Tween::SetLoops(count, type);
    return SelfSequence();
}
SequencePtr Sequence::SetUpdate(bool ignoreTimeScale) {
    Tween::SetUpdate(ignoreTimeScale);
    return SelfSequence();
}
SequencePtr Sequence::SetTarget(const Object* target) {
    Tween::SetTarget(target);
    return SelfSequence();
}
SequencePtr Sequence::OnStart(Callback fn) {
    Tween::OnStart(std::move(fn));
    return SelfSequence();
}
SequencePtr Sequence::OnUpdate(Callback fn) {
    Tween::OnUpdate(std::move(fn));
    return SelfSequence();
}
SequencePtr Sequence::OnStepComplete(Callback fn) {
    Tween::OnStepComplete(std::move(fn));
    return SelfSequence();
}
SequencePtr Sequence::OnComplete(Callback fn) {
    Tween::OnComplete(std::move(fn));
    return SelfSequence();
}
SequencePtr Sequence::OnKill(Callback fn) {
    Tween::OnKill(std::move(fn));
    return SelfSequence();
}

// ---- Playing ----

void Sequence::Apply(float u) {
    const uint32_t epoch = epoch_;
    // Eases that overshoot are clamped, so the timeline position stays within 0 and duration_.
    double eased = ease_ == Ease::Linear ? u : std::clamp(EaseValue(ease_, u), 0.0f, 1.0f);
    double to = eased * duration_;
    bool forward = to >= local_;
    local_ = to;
    // Index loops: a child's callback may kill or complete this sequence meanwhile.
    if (forward) {
        for (size_t i = 0; i < children_.size(); ++i) {
            // The local time may be negative or past the child's end: at 0.1, a child starting at
            // 0.3 gets -0.2.
            children_[i].tween->Goto(to - children_[i].start);
            if (epoch != epoch_ || killed_) return;
        }
    } else {
        // Going backwards, later children are undone before earlier ones.
        for (size_t i = children_.size(); i-- > 0;) {
            children_[i].tween->Goto(to - children_[i].start);
            if (epoch != epoch_ || killed_) return;
        }
    }
}

void Sequence::RewindChildren() {
    // Latest first, so that where two children share a property the earliest start value wins.
    for (size_t i = children_.size(); i-- > 0;) children_[i].tween->Rewind();
    local_ = 0;
}

void Sequence::Rewind() {
    RewindChildren();
    ResetPlayHead();
}

void Sequence::LoopBegins() {
    // Other loop types leave the children where the last pass put them.
    if (loopType_ == LoopType::Restart) RewindChildren();
}

bool Sequence::AssignFrom(const Value&) {
    return false;
}
bool Sequence::SwapFrom() {
    return false;
}

// A matching child counts as one, whatever it holds; the search goes deeper only through children
// that don't match. Killed children stay in children_, so the indices hold.
int Sequence::KillNested(const Object* target, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        Tween& child = *children_[i].tween;
        if (child.killed_) continue;
        if (child.hasTarget_ && child.target_.Get() == target) {
            child.Kill(complete);
            ++killed;
        } else {
            killed += child.KillNested(target, complete);
        }
    }
    return killed;
}

void Sequence::KillChildren() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i].tween->Kill();
}

void Sequence::Release() {
    // The list is emptied before any child is released, so a call back into this sequence finds no
    // children.
    std::vector<Child> children = std::move(children_);
    children_.clear();
    for (Child& c : children) c.tween->Release();
    Tween::Release();
}

}  // namespace engine
