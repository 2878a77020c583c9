#pragma once
// The statistics dialog: the player's best classic scores of today, this week, this
// month and this year, and the best ever. The period bests are those moved on to the
// day the game started (they are not moved on again while it runs). The close button
// and the back key close it with the close sound.
#include "engine/Object.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ninefold {

class UITipScoreRecord : public UIFloatDialog {
  public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> bestScoreTodayText;
    engine::Ref<engine::Text> bestScoreThisWeekText;
    engine::Ref<engine::Text> bestScoreThisMonthText;
    engine::Ref<engine::Text> bestScoreThisYearText;
    engine::Ref<engine::Text> bestScoreEverText;

    void BackKey() override;
    void OnBtnClose();

  protected:
    void Start() override;
};

}  // namespace ninefold
