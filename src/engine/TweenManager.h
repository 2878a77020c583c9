#pragma once
// Advances every running tween once a frame.
namespace engine {

class TweenManager {
public:
    // dt: scaled seconds of the frame; unscaledDt: real seconds (for tweens that ignore the time scale).
    void Update(float dt, float unscaledDt);
    // Running tweens that will end by themselves (not endless loops).
    int FiniteCount() const { return 0; }
};

}  // namespace engine
