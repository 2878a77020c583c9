#pragma once
// Step sequences that read top-down, written as C++20 coroutines:
//
//   Coroutine UIWin::ShowSteps() {
//       co_await WaitSeconds(0.5f);
//       panel->SetActive(true);
//       co_await WaitUntil([this] { return effects == 0; });
//   }
//   StartCoroutine(ShowSteps());
//
// A sequence belongs to the component that started it and stops when that component
// is disabled or destroyed. Write sequences as member functions or free functions that
// take their arguments by value: a lambda's captures do not live in the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct Wait {
    enum class Kind { None, Frame, Seconds, SecondsRealtime, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double target = 0;   // time at which a timed wait is over
    uint64_t frame = 0;  // frame in which the wait began
    std::function<bool()> until;

    static Wait Of(Kind kind, double target = 0) {
        Wait w;
        w.kind = kind;
        w.target = target;
        return w;
    }
};

class Coroutine {
  public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await on a sequence runs it to its end before going on.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().child = child;
            parent.promise().wait = Wait::Of(Wait::Kind::Child);
            child.promise().parent = parent;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    Handle handle_;
};

// The awaitables. Each one records its condition in the waiting sequence's promise.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}
};
// Resumes in the next frame's step phase.
WaitAwaiter WaitFrame();
// Resumes once this many seconds of scaled game time have passed.
WaitAwaiter WaitSeconds(float seconds);
// The same in unscaled time.
WaitAwaiter WaitSecondsRealtime(float seconds);
// Resumes at the end of this frame, after LateUpdate.
WaitAwaiter WaitEndOfFrame();
// Resumes at the first frame at which the condition holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Scheduler {
  public:
    enum class Phase { Immediate, Step, EndOfFrame };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    CoroutineHandle Start(Component* owner, Coroutine coroutine);
    void Stop(const CoroutineHandle& handle);
    void StopAll(const Component* owner);
    bool IsRunning(const CoroutineHandle& handle) const;
    size_t RunningCount() const;

    // Calls fn after seconds of scaled time (0: next frame), unless owner is disabled first.
    CoroutineHandle Delay(Component* owner, float seconds, std::function<void()> fn);

    // Called by the Application: the time values that the waits compare against.
    void SetClock(uint64_t frame, double scaledTime, double unscaledTime);
    void Tick(Phase phase);

    // Clock values for the awaitables.
    uint64_t frame() const { return frame_; }
    double scaledTime() const { return scaledTime_; }
    double unscaledTime() const { return unscaledTime_; }

  private:
    struct Entry;
    void Advance(Entry& e, Phase phase);
    bool Ready(const Wait& w, Phase phase) const;
    void Finish(Entry& e);

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t frame_ = 0;
    double scaledTime_ = 0;
    double unscaledTime_ = 0;
    bool ticking_ = false;
};

}  // namespace engine
