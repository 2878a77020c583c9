/*
 * Shows short-lived effects on a canvas, using pooled objects. The Play methods note each request
 * in shown before anything can fail, then fetch an object, place it and enter it in animGos with a
 * lifetime. Update counts the lifetimes down, and Finish stops the tweens, gives the object back
 * and runs its callback if one is still waiting. A collect flight's callback sits in a shared slot
 * that both its sequence and its list entry can reach, and whichever comes first runs it.
 */
#include "effects/AnimationController.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "runtime/GameObjectPool.h"
#include "runtime/TransformHelper.h"

namespace ninefold {

namespace {

// The collect flight: a swell, a pause, the flight with a shrink, a last vanish.
constexpr float kCollectSwellScale = 1.5f;
// The stages add up to 0.4 + 0.25 + 0.3 + 0.05 + 0.2 = 1.2 seconds, with the arrival at 0.95.
// kCollectSeconds has to cover the sum, because Finish kills whatever tween is still running.
constexpr float kCollectSwellSeconds = 0.4f;
constexpr float kCollectFlightDelay = 0.25f;
constexpr float kCollectFlightSeconds = 0.3f;
constexpr float kCollectFlightScale = 0.8f;
constexpr float kCollectVanishDelay = 0.05f;
constexpr float kCollectVanishSeconds = 0.2f;
// How far the flight bows sideways, as a part of its length: a straight line reads
// as a slide, a bow as a throw.
constexpr float kCollectBow = 0.25f;
// Timers count frame times that do not add up exactly; this much early is "on time".
constexpr double kTimerSlack = 1e-6;

// The control point of the flight's curve: off the middle of the line, to its left.
engine::Vec3 CollectBend(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 mid = engine::Vec3::Lerp(from, to, 0.5f);
    const engine::Vec3 along = to - from;
    // Adds a quarter of the line's length at a right angle to it. From (0, 0) to (4, 0) the
    // control point is (2, 1), and the curve itself bows half as far, to (2, 0.5).
    return {mid.x - along.y * kCollectBow, mid.y + along.x * kCollectBow, mid.z};
}

// A quadratic Bezier curve: t = 0 gives a, t = 1 gives b, and bend only pulls the path towards
// itself.
engine::Vec3 OnCurve(engine::Vec3 a, engine::Vec3 bend, engine::Vec3 b, float t) {
    return engine::Vec3::Lerp(engine::Vec3::Lerp(a, bend, t), engine::Vec3::Lerp(bend, b, t), t);
}

void RunOnce(const std::shared_ptr<Callback<>>& slot) {
    if (!slot || !*slot) return;
    // The slot is emptied before the call, so a callback that leads back here, or the slot's other
    // holder, finds nothing to run twice.
    Callback<> fn = std::move(*slot);
    *slot = nullptr;
    fn();
}

}  // namespace

// A live effectRoot wins; otherwise the first active root canvas of the scene serves. The find
// isn't stored, so a change of screen is picked up at the next effect.
engine::GameObject* AnimationController::EffectRoot() const {
    if (engine::GameObject* root = effectRoot.Get(); root && !root->IsDestroying()) return root;
    for (const auto& root : app().scene().roots()) {
        if (root->IsDestroying() || !root->activeSelf()) continue;
        if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && canvas->IsRootCanvas())
            return root.get();
    }
    return nullptr;
}

// Returns null when there is no canvas, pool or object, so callers must check before placing the
// effect.
engine::GameObject* AnimationController::Take(const char* key, const char* templateName) {
    engine::GameObject* root = EffectRoot();
    if (!root) {
        engine::LogError(std::string("AnimationController: no canvas to show ") + key + " on");
        return nullptr;
    }
    GameObjectPool* pool = GameObjectPool::Instance();
    if (!pool) return nullptr;
    engine::GameObject* go = pool->CreateObject(key, templateName);
    if (!go) return nullptr;
    // A reused object may still carry the end of its last showing.
    engine::Tween::KillTweensOf(go);
    go->SetParent(root, false);
    go->SetAsLastSibling();
    // A collect flight ends at scale 0, so without this reset a reused object could stay
    // invisible.
    go->transform().SetLocalScale(1.0f);
    go->transform().SetLocalRotation(0);
    return go;
}

void AnimationController::KeepInside(engine::GameObject* effect) {
    engine::GameObject* root = effect->parent();
    if (!root) return;
    // A pop-up over a cell at the edge of the board would stick out of the screen.
    const engine::Rect area = root->transform().LocalRect();
    const float half = effect->transform().Size().x * 0.5f;
    engine::Vec3 at = effect->transform().LocalPosition();
    // An effect wider than its parent is left where it is: std::clamp needs its lower bound not to
    // exceed the upper one.
    if (area.width < 2 * half) return;
    // Only x is limited, taking the position as the effect's middle. In an area from -500 to 500,
    // an effect 200 wide stays between -400 and 400.
    at.x = std::clamp(at.x, area.x + half, area.x + area.width - half);
    effect->transform().SetLocalPosition(at);
}

void AnimationController::SetText(engine::GameObject* effect, const char* child, const std::string& text) {
    if (engine::Text* label = TransformHelper::FindChild<engine::Text>(effect, child))
        label->SetText(text);
    else
        engine::LogError(std::string("AnimationController: ") + effect->name() + " has no text " + child);
}

void AnimationController::AddAnimToList(engine::GameObject* go, float seconds) {
    if (!go) return;
    isAnimPlaying = true;
    // A negative time becomes 0, which ends the effect at the next Update.
    animGos.push_back({go, std::max(0.0f, seconds), nullptr});
}

void AnimationController::Update() {
    if (animGos.empty()) return;
    const double dt = app().time().deltaTime;
    // Finishing may start new effects (a callback's own pop-up): those join the list
    // and wait for the next frame.
    std::vector<PlayingAnim> due;
    for (auto it = animGos.begin(); it != animGos.end();) {
        it->secondsLeft -= dt;
        // An entry whose object is already gone is due at once, so its callback still runs.
        if (it->secondsLeft <= kTimerSlack || !it->go) {
            due.push_back(std::move(*it));
            it = animGos.erase(it);
        } else {
            ++it;
        }
    }
    // Cleared before the Finish calls: an effect started by a callback sets the flag again, and
    // clearing it afterwards would lose that.
    if (animGos.empty()) isAnimPlaying = false;
    for (PlayingAnim& anim : due) Finish(anim);
}

void AnimationController::Finish(PlayingAnim& anim) {
    if (engine::GameObject* go = anim.go.Get()) {
        // Tweens are stopped before the object goes back, or they would go on moving it in its
        // next use.
        engine::Tween::KillTweensOf(go);
        if (GameObjectPool* pool = GameObjectPool::Instance())
            pool->CollectObject(go);
        else
            go->SetActive(false);
    }
    // A flight that was cut short still delivers its item.
    RunOnce(anim.onFinish);
}

void AnimationController::PlayScoreAnim(engine::Vec3 worldPosition, int score) {
    shown.push_back({"score", score, 0, worldPosition});
    engine::GameObject* go = Take(kScoreKey, kScoreTemplate);
    if (!go) return;
    // The world position comes first, under the parent Take has set, because KeepInside then
    // corrects the local position derived from it.
    go->transform().SetPosition(worldPosition);
    KeepInside(go);
    SetText(go, "TextScore", "+" + std::to_string(score));
    AddAnimToList(go, kScoreSeconds);
}

void AnimationController::PlayComBoAnim(int score, int comboCount) {
    shown.push_back({"combo", score, comboCount, {}});
    engine::GameObject* go = Take(kComboKey, kComboTemplate);
    if (!go) return;
    go->transform().SetLocalPosition({0, 0, 0});
    SetText(go, "TextNumber", "x" + std::to_string(comboCount));
    SetText(go, "TextScore", "+" + std::to_string(score));
    AddAnimToList(go, kComboSeconds);
}

void AnimationController::PlayStrikeAnim(engine::Vec3 worldPosition, int score) {
    shown.push_back({"strike", score, 0, worldPosition});
    engine::GameObject* go = Take(kStrikeKey, kStrikeTemplate);
    if (!go) return;
    go->transform().SetPosition(worldPosition);
    KeepInside(go);
    SetText(go, "TextScore", "+" + std::to_string(score));
    AddAnimToList(go, kStrikeSeconds);
}

void AnimationController::PlayNoSpaceAnim() {
    shown.push_back({"nospace", 0, 0, {}});
    engine::GameObject* go = Take(kNoSpaceKey, kNoSpaceTemplate);
    if (!go) return;
    go->transform().SetLocalPosition({0, 0, 0});
    AddAnimToList(go, kNoSpaceSeconds);
}

engine::GameObject* AnimationController::PlayCollectAnim(engine::Vec3 fromPosition, engine::Vec3 toPosition) {
    shown.push_back({"collect", 0, 0, fromPosition});
    // Takes the callback away from the member, so it belongs to this flight alone. Callers set it
    // before each call; a later flight doesn't repeat it.
    auto onFinish = std::make_shared<Callback<>>(std::move(afterFinishAnimCallBack));
    afterFinishAnimCallBack = nullptr;
    engine::GameObject* go = Take(kCollectKey, kCollectTemplate);
    if (!go) {
        // With nothing to show, the callback runs at once, so whatever waits for the item isn't
        // held up.
        RunOnce(onFinish);
        return nullptr;
    }
    go->transform().SetPosition(fromPosition);

    // The flight follows a bowed curve; the ease runs along the curve, not along x and y.
    const engine::Vec3 bend = CollectBend(fromPosition, toPosition);
    engine::Ref<engine::GameObject> flying(go);
    auto progress = std::make_shared<float>(0.0f);
    auto flight =
        engine::Tweens::Float([progress] { return *progress; },
                              [progress, flying, fromPosition, bend, toPosition](float t) {
                                  *progress = t;
                                  if (engine::GameObject* g = flying.Get())
                                      g->transform().SetPosition(OnCurve(fromPosition, bend, toPosition, t));
                              },
                              1.0f, kCollectFlightSeconds);
    flight->SetTarget(go)->SetEase(engine::Ease::InOutSine)->SetDelay(kCollectFlightDelay);

    auto sequence = engine::Sequence::Create();
    sequence->SetTarget(go);
    sequence->Append(
        engine::Tweens::Scale(go, kCollectSwellScale, kCollectSwellSeconds)->SetEase(engine::Ease::InSine));
    sequence->Append(flight);
    // Joined to the flight with the same delay and length, so the shrink ends just as the object
    // arrives.
    sequence->Join(engine::Tweens::Scale(go, kCollectFlightScale, kCollectFlightSeconds)
                       ->SetDelay(kCollectFlightDelay)
                       ->SetEase(engine::Ease::InOutSine));
    // Placed between flight and vanish, so the callback runs on arrival and doesn't wait for the
    // last 0.25 seconds.
    sequence->AppendCallback([onFinish] { RunOnce(onFinish); });
    sequence->Append(engine::Tweens::Scale(go, 0.0f, kCollectVanishSeconds)
                         ->SetDelay(kCollectVanishDelay)
                         ->SetEase(engine::Ease::InOutSine));

    AddAnimToList(go, kCollectSeconds);
    // AddAnimToList has just appended this entry, since go isn't null here, so back() is the
    // flight's own. Finish uses the slot if the sequence never got to its callback.
    animGos.back().onFinish = onFinish;
    return go;
}

engine::GameObject* AnimationController::PlayNewBestAnim(engine::GameObject* parent) {
    shown.push_back({"newbest", 0, 0, {}});
    if (!parent) parent = EffectRoot();
    if (!parent) {
        engine::LogError("AnimationController: no canvas to show the new best on");
        return nullptr;
    }
    // While a ribbon is still found under this parent, a second request shows nothing and returns
    // null.
    if (TransformHelper::FindChild(parent, kNewBestName)) return nullptr;
    GameObjectPool* pool = GameObjectPool::Instance();
    if (!pool) return nullptr;
    // Kept in the pool afterwards, so a later record reuses the ribbon instead of
    // leaving one more behind each time.
    engine::GameObject* go = pool->CreateObject(kNewBestKey, kNewBestTemplate);
    if (!go) return nullptr;
    engine::Tween::KillTweensOf(go);
    // The check above searches by this name, so the pooled object must carry it.
    go->SetName(kNewBestName);
    go->SetParent(parent, false);
    go->SetAsLastSibling();
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale(1.0f);
    AddAnimToList(go, kNewBestSeconds);
    return go;
}

}  // namespace ninefold
