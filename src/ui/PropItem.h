#pragma once
// A prop button of the game screen. A rotate item is a switch: while it is on a tap
// turns a piece, and the charge (a rotate prop, else coins) is made when a turned
// piece is dropped. A refresh item is a button that swaps the tray for a new wave at
// once, for a refresh prop or, when none is owned, coins. Both show how many of their
// prop the player owns, or the price when none is left.
#include "engine/Component.h"
#include "engine/Object.h"
#include "runtime/Callback.h"
#include "runtime/PropType.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace ninefold {

class GameLevelLogic;
class PropMangager;

class PropItem : public engine::Component {
  public:
    // The price in coins of one use when no prop of the kind is owned.
    static constexpr int propCost = 100;
    static constexpr const char* kNoCoinsTerm = "PUBLIC_TEXT_NULLCOINTIP";
    // The tray refresh plan that picks the new pieces by the board's free space.
    static constexpr int kRefreshSpawnPlan = 2;

    PropType propType = PropType::undefine;
    engine::Ref<engine::Text> textPropCount;
    // The price tag, shown while the player owns none of the prop.
    engine::Ref<engine::GameObject> goPayTip;
    // The count badge; it gives way to the price tag (optional).
    engine::Ref<engine::GameObject> goCountBadge;
    // Refresh items; found on the item's own object when unset.
    engine::Ref<engine::Button> btnClick;
    // Rotate items; found on the item's own object when unset.
    engine::Ref<engine::Toggle> toggleClick;
    // Set by Init; the manager clears it when it goes away before the item.
    PropMangager* propMangager = nullptr;

    void Init(PropMangager* manager);
    // Listens to the item's button or switch; a second call adds nothing.
    void InitClickFunc();
    // The owned count and price tag; for the rotate switch, turns rotation off once
    // neither a prop nor the price is left.
    void UpdateInfo();
    // The rotate switch was changed by the player.
    void OnToggleSetRotation(bool isOn);
    // The refresh button was tapped.
    void OnBtnRefreshConainerList();
    void UpdatePropText();
    // isOn: the player owns some of the prop, so the price tag hides.
    void ShowPayTip(bool isOn);
    // Sets the switch without calling its listeners.
    void UpdateToggleState(bool isOn);
    // A further listener of the switch; nothing without a callback or a switch.
    void AddValueChange(Callback<bool> cb);

  protected:
    void Awake() override;

  private:
    GameLevelLogic* LevelLogic() const;
    // A change counts only when made by exactly one finger on the screen: the program's
    // own changes (no touch) and multi-touch gestures are not the player's choice.
    bool ByOneFinger() const;
    // The player owns the prop or has the price in coins.
    bool CanPay() const;
    void FindWidgets();

    engine::Ref<engine::Button> listenedButton_;
    engine::Ref<engine::Toggle> listenedToggle_;
};

}  // namespace ninefold
