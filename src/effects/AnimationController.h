#pragma once
// The effect pop-ups of the board: points over a cleared line, the combo burst, the
// streak praise, the "no space" banner, the collect flight and the new-best ribbon.
// Pop-ups come from the object pool and go back to it when their time is over; the
// game asks IsAnimsInPlaying before it ends a game or closes the tutorial, so an
// effect is never cut off by a dialog.
//
// They are shown on effectRoot, a full-screen node above the board that the game
// screen provides; without one, on the first root canvas. Every request is also kept
// in `shown`, so the game's flow can be followed in tests without looking at pixels.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "runtime/Callback.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
}

namespace ninefold {

class AnimationController : public Singleton<AnimationController> {
  public:
    // How long each effect counts as playing, in scaled seconds.
    static constexpr float kScoreSeconds = 1.5f;
    static constexpr float kComboSeconds = 2.0f;
    static constexpr float kStrikeSeconds = 1.5f;
    static constexpr float kNoSpaceSeconds = 3.0f;
    static constexpr float kCollectSeconds = 1.6f;
    static constexpr float kNewBestSeconds = 4.0f;

    // Pool keys and their templates. "ItemEfSocre" is the key every score pop-up has
    // always been stored under; the spelling stays.
    static constexpr const char* kScoreKey = "ItemEfSocre";
    static constexpr const char* kScoreTemplate = "Prefabs/ItemEfScore";
    static constexpr const char* kComboKey = "ItemEfCombo";
    static constexpr const char* kComboTemplate = "Prefabs/ItemEfCombo";
    static constexpr const char* kStrikeKey = "ItemEfGood";
    static constexpr const char* kStrikeTemplate = "Prefabs/ItemEfGood";
    static constexpr const char* kNoSpaceKey = "NoSpace";
    static constexpr const char* kNoSpaceTemplate = "Prefabs/ItemNoMoveTip";
    static constexpr const char* kCollectKey = "Anim_Collect";
    static constexpr const char* kCollectTemplate = "Prefabs/Anim_Collect";
    static constexpr const char* kNewBestKey = "ItemEfNewBest";
    static constexpr const char* kNewBestTemplate = "Prefabs/ItemEfNewBest";
    // The name a new-best ribbon has under its parent; one is enough.
    static constexpr const char* kNewBestName = "ItemEfNewBest(Clone)";

    struct Shown {
        std::string kind;  // "score", "combo", "strike", "nospace", "collect", "newbest"
        int score = 0;
        int count = 0;
        engine::Vec3 position;
    };
    std::vector<Shown> shown;

    // An effect still playing: it goes back to the pool when its time runs out, and
    // its own finishing step (the collect flight's) runs once, whichever comes first.
    struct PlayingAnim {
        engine::Ref<engine::GameObject> go;
        double secondsLeft = 0;
        std::shared_ptr<Callback<>> onFinish;
    };
    std::vector<PlayingAnim> animGos;
    // Set when an effect starts; cleared once nothing plays any more.
    bool isAnimPlaying = false;
    // Set by the collect challenge right before PlayCollectAnim: that flight takes it
    // over and runs it when the item arrives, so the next flight needs its own.
    Callback<> afterFinishAnimCallBack;
    // Where the pop-ups are shown; unset: the first root canvas.
    engine::Ref<engine::GameObject> effectRoot;

    // Marks an object as a playing effect for `seconds`; it is handed back to the pool
    // afterwards.
    void AddAnimToList(engine::GameObject* go, float seconds);

    // "+score" rising over a cleared line or square (a world position).
    void PlayScoreAnim(engine::Vec3 worldPosition, int score);
    // "xN" and "+score" at the centre, for a drop that clears several groups.
    void PlayComBoAnim(int score, int comboCount);
    // The praise of a streak of single clears, with its points, at a world position.
    void PlayStrikeAnim(engine::Vec3 worldPosition, int score);
    // The banner that tells the player nothing fits any more.
    void PlayNoSpaceAnim();
    // An item flying from one world position to another; nullptr when it cannot be
    // shown (the waiting callback then runs at once, so the item still counts).
    engine::GameObject* PlayCollectAnim(engine::Vec3 fromPosition, engine::Vec3 toPosition);
    // The new-best ribbon under parent (the effect root when null); nullptr while one
    // is still shown there.
    engine::GameObject* PlayNewBestAnim(engine::GameObject* parent);

    bool IsAnimsInPlaying() const { return !animGos.empty(); }

    // The node pop-ups are shown on now; nullptr when there is no canvas at all.
    engine::GameObject* EffectRoot() const;

  protected:
    void Update() override;

  private:
    // A pooled effect put on the effect root at scale one, on top of what is there.
    engine::GameObject* Take(const char* key, const char* templateName);
    // Moves a pop-up sideways until it lies within the width of the effect root.
    void KeepInside(engine::GameObject* effect);
    void SetText(engine::GameObject* effect, const char* child, const std::string& text);
    void Finish(PlayingAnim& anim);
};

}  // namespace ninefold
