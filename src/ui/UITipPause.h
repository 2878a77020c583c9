#pragma once
// The pause dialog over the game screen: resume, restart or go home. The game stays
// paused while it is open and is unpaused on every way out.
#include "engine/Object.h"
#include "ui/UITipOption.h"

namespace engine {
class Button;
}  // namespace engine

namespace ninefold {

class UITipPause : public UITipOption {
  public:
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnResume;

    void OnBtnResume();
    void OnBtnHome();
    void OnBtnRestart();

  protected:
    void AddListener() override;
    void OnBtnClose() override;
    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;

  private:
    enum class Exit { Resume, Home, Restart };
    // Every button leaves the same way: close sound, the game unpaused, closed with
    // the animation; what follows depends on the button.
    void Leave(Exit exit);
    static void SetGamePaused(bool paused);
    static void GoHome();
    static void RestartGame();

    Exit exit_ = Exit::Resume;
};

}  // namespace ninefold
