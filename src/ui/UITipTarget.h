#pragma once
// The banner that names a challenge's target as the game starts. It closes itself
// after 1.5 s and takes no touches: the board can be played at once beneath it.
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace ninefold {

class UITipTarget : public UIFloatDialog {
  public:
    static constexpr float kShownSeconds = 1.5f;

    engine::Ref<engine::Text> targetText;
    int modeId = 0;

    void SetData(int mode) { modeId = mode; }
    // The mode's target term; other modes keep the template's text.
    void InitText();
    void BackKey() override {}

  protected:
    void Start() override;

  private:
    engine::Coroutine CloseByDelay();
};

}  // namespace ninefold
