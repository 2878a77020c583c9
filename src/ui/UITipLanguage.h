#pragma once
// The language list, opened from the options and the pause: one row per language of
// the terms table, in its order, the shown one switched on and scrolled near the top.
// Choosing another row shows and stores its language at once; every text bound to a
// term follows in the next frame.
#include <map>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class ToggleGroup;
}  // namespace engine

namespace ninefold {

class UILanguageItem;

class UITipLanguage : public UIFloatDialog {
  public:
    // The list is scrolled so the chosen row sits this far below the top.
    static constexpr float mYOffset = 105.0f;
    static constexpr int mPerPageItemCount = 5;
    static constexpr float kInitShowSeconds = 0.1f;
    // The height the list's view leaves to rows (the template's viewport).
    static constexpr float kViewHeight = 800.0f + 250.0f;

    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::GameObject> languageManagerList;
    engine::Ref<engine::Button> closeButton;
    int selectedId = 0;
    engine::Ref<engine::ToggleGroup> mToggleGroup;
    std::map<int, engine::Ref<UILanguageItem>> languageItems;

    // Switches on the row of the language shown and scrolls to it.
    void InitShow();
    // A row's toggle turned on.
    void OnItemChosen(int id);
    void OnBtnClose();
    void BackKey() override;

  protected:
    void Start() override;

  private:
    engine::Coroutine ShowAfterLayout();
};

}  // namespace ninefold
