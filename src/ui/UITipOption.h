#pragma once
// The options dialog and the base of the pause dialog: the music and sound switches,
// the statistics button, the language button (hidden until the language dialog comes)
// and, on the options template only, the tutorial button. The switches start from the
// stored settings without telling anyone, so opening the dialog writes nothing and
// plays nothing; a flip plays the click, applies the setting at once and stores it.
// The close button and the back key close it with the close sound.
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace ninefold {

class UITipOption : public UIFloatDialog {
  public:
    engine::Ref<engine::Toggle> ToggleMusic;
    engine::Ref<engine::Toggle> ToggleSound;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnSetLanguage;
    engine::Ref<engine::Button> btnScoreRecord;
    // Only the options template has it: in pause it would close the game screen and
    // leave no screen behind the guide.
    engine::Ref<engine::Button> btnTutorial;

    void BackKey() override;

    void OnToggleMusic(bool isOn);
    void OnToggleSound(bool isOn);
    void OnBtnSetLanguage();
    void OnBtnScoreRecord();
    // Closes the options and, once they have closed, opens the guide over home.
    void ShowTutorial();

  protected:
    // Sets the switches and binds the controls, once, when the dialog object first runs.
    void Start() override;
    virtual void AddListener();
    virtual void OnBtnClose();
    void AfterClose() override;

  private:
    bool openGuide_ = false;
};

}  // namespace ninefold
