#pragma once
// The reminder that today's challenges wait, offered by the home screen after two
// classic games (once a run, until a challenge of today is won). Confirm leaves home for
// the calendar; Close and the back key only close it.
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
}  // namespace engine

namespace ninefold {

class UITipDailyTask : public UIFloatDialog {
  public:
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnClose;

    void BackKey() override;
    void OnBtnConfirm();
    void OnBtnClose();

  protected:
    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace ninefold
