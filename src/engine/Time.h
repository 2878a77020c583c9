#pragma once
// Frame time of the running application. dt is scaled game time: frame time × timeScale.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;

    // The running application's values.
    static float DeltaTime();
    static double Now();
    static uint64_t FrameCount();
};

}  // namespace engine
