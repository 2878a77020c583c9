#pragma once
// Delayed calls as step sequences. The caller starts the returned sequence on one of
// its own components, so it stops when that component is disabled:
//
//   StartCoroutine(CoroutineController::DoWaitToDo(0.5f, [ref = engine::Ref(this)] { … }));
#include <functional>

#include "engine/Coroutine.h"

namespace ninefold {

class CoroutineController {
  public:
    // Waits one frame, then calls the callback.
    static engine::Coroutine DoWaitToDo(std::function<void()> callback);
    // Waits time seconds of scaled game time, then calls the callback.
    static engine::Coroutine DoWaitToDo(float time, std::function<void()> callback);
};

}  // namespace ninefold
