/*
 * Answers the static time queries by reading the current Application's time values afresh on each
 * call.
 */
#include "engine/Time.h"

#include "engine/Application.h"

namespace engine {

float Time::DeltaTime() {
    return Application::Current().time().deltaTime;
}
double Time::Now() {
    return Application::Current().time().time;
}
uint64_t Time::FrameCount() {
    return Application::Current().time().frameCount;
}

}  // namespace engine
