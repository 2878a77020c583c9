#pragma once
// One day of the calendar: its number, a playable or a locked look, a frame while it is
// the chosen day, a crown once a challenge of the day is won and a flag for how many of
// its three challenges are. Future days are locked: they take no clicks and ignore
// refreshes. Made from "Prefabs/ItemDate"; the page that owns it hears of its selection.
//
// The template's Animator has "Solve" on layer 0 (the crown lands, about 0.4 s, then back
// to "Idle": the page waits for it before it lets the player leave) and "Selected" on
// layer 1.
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "runtime/Callback.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace ninefold {

class UIDayItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/ItemDate";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kSolve = "Solve";
    static constexpr const char* kSelected = "Selected";

    enum class Act { Undefine = 0, Selected = 1 };

    std::vector<engine::Ref<engine::Text>> textsDay;
    engine::Ref<engine::Toggle> mToggle;
    engine::Ref<engine::GameObject> stateSelect;
    engine::Ref<engine::GameObject> stateUnlock;
    engine::Ref<engine::GameObject> stateLock;
    engine::Ref<engine::GameObject> stateCrown;
    // Flag i shows when the day has exactly i + 1 completions.
    std::vector<engine::Ref<engine::GameObject>> flagsCrown;
    engine::DateTime behalfDate;
    // The completions shown last; -1 before the first refresh.
    int dailyCompletedCount = -1;
    int id = 0;
    int levelIndex = 0;
    Callback<Act, int> callback;
    engine::Ref<engine::Animator> animator;

    // A copy of the template under parent at scale one and position zero; nullptr
    // (logged) without one.
    static UIDayItem* Create(engine::GameObject* parent, int id, Callback<Act, int> callback);

    // Shows the day as playable, names the tile, writes its number and locks it when it
    // lies after today; a playable day listens to its toggle and learns its level.
    void InitData(const engine::DateTime& date);
    // Shows the day's completions; plays "Solve" when they grew.
    void RefreshShown();
    // True when the shown completions grew (the first refresh of a won day counts).
    bool RefreshCompletedState();
    void SetSelectState(bool isOn, bool playAnim);
    bool IsPlayingAnim() const;
    // A future day: disabled, with its locked look.
    bool IsLocked() const { return locked_; }

  private:
    bool locked_ = false;
};

}  // namespace ninefold
