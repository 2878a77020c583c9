#pragma once
// Advances every running tween once a frame. The Application owns one (app.tweens());
// the tween factories register their tweens with it. Tweens made or killed by callbacks
// during an update are safe: new ones play from the next update, dead ones are dropped
// after the loop.
#include <memory>
#include <vector>

namespace engine {

class Object;
class Tween;

class TweenManager {
  public:
    TweenManager() = default;
    // Drops every tween without calling back: the scene is gone by then.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // dt: scaled seconds of the frame; unscaledDt: real seconds (for tweens that ignore the time scale).
    void Update(float dt, float unscaledDt);
    // Takes a new tween into the update; it plays from the next update.
    void Add(std::shared_ptr<Tween> tween);

    // Kills the tweens of a target (also those inside sequences); returns how many.
    int KillAll(const Object* target, bool complete = false);
    // Kills every tween.
    int KillAll(bool complete = false);

    // Tweens and sequences alive, playing or paused.
    int ActiveCount() const;
    // Those alive and playing that will end by themselves (not endless loops): what a
    // screenshot waits for to call the start-up animations settled.
    int FiniteCount() const;

  private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
