/*
 * Runs sequences as chains of coroutine frames. Each Entry holds a root frame, and awaiting
 * another Coroutine hangs a child below the waiting one, so the deepest frame is the one to
 * resume. An awaiter leaves a Wait in its frame's promise, and Advance resumes the leaf until that
 * Wait is not ready in the current phase. SetClock has to come before Tick, since waits compare
 * against its values. Finished entries are erased only while no Tick is walking the list.
 */
#include "engine/Coroutine.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Component.h"

namespace engine {

struct Scheduler::Entry {
    uint64_t id;
    const Component* owner;
    Ref<Component> ownerRef;
    Coroutine::Handle root;
    // True while Advance is on the stack for this entry. Its frames must not be destroyed then, so
    // a stop only sets the flag below and Advance cleans up.
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace {
Coroutine::Handle Leaf(Coroutine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
void DestroyChain(Coroutine::Handle root) {
    // Children first: a child frame never outlives its parent.
    std::vector<Coroutine::Handle> chain;
    for (auto h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}
}  // namespace

// Turns a duration into a point in time: WaitSeconds(0.5) begun at scaled time 12 gets the target
// 12.5. The frame number is kept so that a step wait cannot end in the frame it began.
void WaitAwaiter::await_suspend(Coroutine::Handle h) {
    Scheduler& s = Application::Current().scheduler();
    wait.frame = s.frame();
    if (wait.kind == Wait::Kind::Seconds) wait.target += s.scaledTime();
    if (wait.kind == Wait::Kind::SecondsRealtime) wait.target += s.unscaledTime();
    h.promise().wait = std::move(wait);
}

WaitAwaiter WaitFrame() {
    return {Wait::Of(Wait::Kind::Frame)};
}
WaitAwaiter WaitSeconds(float seconds) {
    return {Wait::Of(Wait::Kind::Seconds, seconds)};
}
WaitAwaiter WaitSecondsRealtime(float seconds) {
    return {Wait::Of(Wait::Kind::SecondsRealtime, seconds)};
}
WaitAwaiter WaitEndOfFrame() {
    return {Wait::Of(Wait::Kind::EndOfFrame)};
}
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    Wait w = Wait::Of(Wait::Kind::Until);
    w.until = std::move(condition);
    return {std::move(w)};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (!e->finished) DestroyChain(e->root);
}

void Scheduler::SetClock(uint64_t frame, double scaledTime, double unscaledTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    unscaledTime_ = unscaledTime;
}

CoroutineHandle Scheduler::Start(Component* owner, Coroutine coroutine) {
    if (!coroutine) return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->ownerRef = owner;
    e->root = coroutine.Release();
    Entry* raw = e.get();
    // The entry is listed before its first step so that the sequence can already be found and
    // stopped from inside it. The raw pointer survives growth of the vector because the entries
    // are held by unique_ptr.
    entries_.push_back(std::move(e));
    Advance(*raw, Phase::Immediate);
    CoroutineHandle handle{raw->id};
    if (!ticking_ && raw->finished) {
        // Nothing iterates the list now; drop a sequence that ended at once.
        std::erase_if(entries_, [raw](const std::unique_ptr<Entry>& e) { return e.get() == raw; });
    }
    return handle;
}

bool Scheduler::Ready(const Wait& w, Phase phase) const {
    // Absorbs rounding in summed frame times: a target of 2.5 counts as reached at 2.499995.
    constexpr double kEpsilon = 1e-5;
    switch (w.kind) {
        case Wait::Kind::None:
            return true;
        case Wait::Kind::Child:
            return false;
        case Wait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Wait::Kind::Frame:
            return phase == Phase::Step && frame_ > w.frame;
        case Wait::Kind::Seconds:
            return phase == Phase::Step && frame_ > w.frame && scaledTime_ + kEpsilon >= w.target;
        case Wait::Kind::SecondsRealtime:
            return phase == Phase::Step && frame_ > w.frame && unscaledTime_ + kEpsilon >= w.target;
        case Wait::Kind::Until:
            return phase == Phase::Step && frame_ > w.frame && (!w.until || w.until());
    }
    return false;
}

void Scheduler::Advance(Entry& e, Phase phase) {
    e.running = true;
    while (!e.stopped) {
        Coroutine::Handle leaf = Leaf(e.root);
        auto& promise = leaf.promise();
        if (promise.error) {
            // Finish destroys the frame that holds the promise, so the exception is copied out
            // first. It ends the whole chain; parent sequences get no chance to catch it.
            std::exception_ptr error = promise.error;
            e.running = false;
            Finish(e);
            std::rethrow_exception(error);
        }
        if (leaf.done()) {
            if (leaf == e.root) break;
            Coroutine::Handle parent = promise.parent;
            // Unlinking the finished child and clearing the Child wait makes the parent the leaf
            // again, ready to go on in this same pass.
            parent.promise().child = {};
            parent.promise().wait = Wait{};
            leaf.destroy();
            continue;
        }
        if (!Ready(promise.wait, phase)) {
            e.running = false;
            return;
        }
        promise.wait = Wait{};
        leaf.resume();
    }
    e.running = false;
    Finish(e);
}

void Scheduler::Finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    DestroyChain(e.root);
    e.root = {};
}

void Scheduler::Tick(Phase phase) {
    ticking_ = true;
    // Indexed, with the size read anew each round, because a resumed sequence may start others and
    // grow the vector.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished) continue;
        if (e.stopped || !e.ownerRef) {
            Finish(e);
            continue;
        }
        try {
            Advance(e, phase);
        } catch (...) {
            // Without this reset, Start and StopAll would go on believing that the list is being
            // walked and would leave finished entries in it.
            ticking_ = false;
            throw;
        }
    }
    ticking_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

void Scheduler::Stop(const CoroutineHandle& handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && !e->finished) {
            // A running entry is one that stops itself or is stopped by code it called; the loop
            // in Advance sees the flag once the frame suspends.
            e->stopped = true;
            if (!e->running) Finish(*e);
        }
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->finished) {
            e->stopped = true;
            if (!e->running) Finish(*e);
        }
    if (!ticking_) std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

bool Scheduler::IsRunning(const CoroutineHandle& handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return e->id == handle.id && !e->finished && !e->stopped;
    });
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const std::unique_ptr<Entry>& e) { return !e->finished && !e->stopped; }));
}

namespace {
Coroutine DelayedCall(float seconds, std::function<void()> fn) {
    if (seconds > 0)
        co_await WaitSeconds(seconds);
    else
        co_await WaitFrame();
    fn();
}
}  // namespace

CoroutineHandle Scheduler::Delay(Component* owner, float seconds, std::function<void()> fn) {
    return Start(owner, DelayedCall(seconds, std::move(fn)));
}

}  // namespace engine
