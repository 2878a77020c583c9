#pragma once
// The options dialog and the base of the pause dialog: its close button and the back
// key close it with the close sound.
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
}  // namespace engine

namespace ninefold {

class UITipOption : public UIFloatDialog {
  public:
    engine::Ref<engine::Button> btnClose;

    void BackKey() override;

  protected:
    // Binds the controls, once, when the dialog object first runs.
    void Start() override;
    virtual void AddListener();
    virtual void OnBtnClose();
};

}  // namespace ninefold
