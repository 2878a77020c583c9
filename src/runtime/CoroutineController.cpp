/*
 * Each overload suspends once and then calls its callback; an empty callback is skipped, since
 * calling an empty std::function throws.
 */
#include "runtime/CoroutineController.h"

namespace ninefold {

engine::Coroutine CoroutineController::DoWaitToDo(std::function<void()> callback) {
    co_await engine::WaitFrame();
    if (callback) callback();
}

engine::Coroutine CoroutineController::DoWaitToDo(float time, std::function<void()> callback) {
    co_await engine::WaitSeconds(time);
    if (callback) callback();
}

}  // namespace ninefold
