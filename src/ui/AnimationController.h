#pragma once
// The effect pop-ups of a game: points, combos, streaks, "no space", the new best.
// The pop-ups' templates join with the game screen; until then each request is kept
// in order (kind, points, count) and nothing is shown, so nothing is playing either.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "shell/Singleton.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class AnimationController : public Singleton<AnimationController> {
  public:
    struct Shown {
        std::string kind;  // "score", "combo", "strike", "nospace", "newbest"
        int score = 0;
        int count = 0;
        engine::Vec3 position;
    };
    std::vector<Shown> shown;

    void PlayScoreAnim(engine::Vec3 position, int score) { shown.push_back({"score", score, 0, position}); }
    void PlayComBoAnim(int score, int comboCount) { shown.push_back({"combo", score, comboCount, {}}); }
    void PlayStrikeAnim(engine::Vec3 position, int score) { shown.push_back({"strike", score, 0, position}); }
    void PlayNoSpaceAnim() { shown.push_back({"nospace", 0, 0, {}}); }
    engine::GameObject* PlayNewBestAnim(engine::GameObject*) {
        shown.push_back({"newbest", 0, 0, {}});
        return nullptr;
    }
    bool IsAnimsInPlaying() const { return false; }
};

}  // namespace ninefold
