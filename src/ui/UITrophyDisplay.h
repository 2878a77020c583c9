#pragma once
// The score trophies: nine tiles, earned ones in colour and the rest in grey, each with
// the all-time best that earns it, and the player's best. Opened from another screen,
// to which its close button and the back key return.
#include <map>

#include "engine/Object.h"
#include "ui/UIDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class UITrophyItem;

class UITrophyDisplay : public UIDialog {
  public:
    static constexpr int kTrophyCount = 9;

    engine::Ref<engine::GameObject> trophyManagerTF;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> bestScoreText;
    // Filled when the screen first starts.
    std::map<int, engine::Ref<UITrophyItem>> allTrophyDic;

    void BeforeShow() override;
    void AfterClose() override;
    void BackKey() override;
    void OnBtnClose();
    // Colours the trophies the player has reached.
    void UpdateShowState();

  protected:
    void Start() override;

  private:
    bool started_ = false;
    // Set by the close button and the back key: only those return to the parent.
    bool returnToParent_ = false;
};

}  // namespace ninefold
