/*
 * Steps the live top-level tweens by index, then compacts the list, so no entry is removed while
 * the stepping loop is running. A kill leaves the tween's entry in the vector until the next
 * update sweeps it out, which is why counts and kills skip killed entries.
 */
#include "engine/TweenManager.h"

#include "engine/Tween.h"

namespace engine {

TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->Release();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A callback that calls Update again would compact the list under the outer loop, so the inner
    // call does nothing.
    if (updating_) return;
    updating_ = true;
    // Tweens made by callbacks during the loop land past count and wait for the next update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The raw pointer survives a callback's Add: the vector may reallocate, but the tween
        // itself does not move.
        Tween* t = tweens_[i].get();
        if (t->killed_ || t->nested_) continue;
        if (!t->TargetAlive()) {
            t->Kill();  // paused ones too: they would never notice otherwise
            continue;
        }
        if (!t->playing_) continue;
        t->Goto(t->position_ + (t->ignoreTimeScale_ ? unscaledDt : dt));
    }
    updating_ = false;

    // Nested tweens now belong to their sequence; dead ones let go of their callbacks.
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t->nested_) continue;
        if (t->killed_) {
            t->Release();
            continue;
        }
        // Survivors close the gaps in order: of five tweens with 1 and 3 dead, 2 moves to slot 1,
        // 4 to slot 2, and resize keeps three.
        if (kept != i) tweens_[kept] = std::move(tweens_[i]);
        ++kept;
    }
    tweens_.resize(kept);
}

int TweenManager::KillAll(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed_ || t->nested_) continue;
        if (t->hasTarget_ && t->target_.Get() == target) {
            t->Kill(complete);
            ++killed;
        } else {
            // A sequence with another target, or none, may still hold children of this one.
            killed += t->KillNested(target, complete);
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed_ || t->nested_) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->killed_ && !t->nested_) ++n;
    return n;
}

int TweenManager::FiniteCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->killed_ && !t->nested_ && t->playing_ && !t->complete_ && t->loops_ >= 0) ++n;
    return n;
}

}  // namespace engine
