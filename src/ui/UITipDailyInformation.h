#pragma once
// The dialog of one calendar day: the player's coins and the day's three challenges
// (score, collect, clear), each with Play until it is won and a Done mark after. Play
// closes the dialog and, as it goes, the calendar, and starts that challenge; Close goes
// back to the calendar. The hub sets the day and its level index before it shows.
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "runtime/GameMode.h"
#include "ui/UIFloatDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ninefold {

class UITipDailyInformation : public UIFloatDialog {
  public:
    static constexpr int kModeCount = 3;

    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Button> closeBtn;
    // Entry 0 score, 1 collect, 2 clear.
    std::vector<engine::Ref<engine::Button>> btnsPlay;
    std::vector<engine::Ref<engine::GameObject>> btnsUndone;
    std::vector<engine::Ref<engine::GameObject>> btnsDone;
    // The day's month name and number on the template, when it has them.
    engine::Ref<engine::Text> textMonthName;
    engine::Ref<engine::Text> textDay;
    engine::DateTime date;
    int levelIndex = 0;

    void BeforeShow() override;
    void BackKey() override;
    void Play(GameMode mode);
    void OnBtnClose();
    // The mode of entry i (score, collect, clear).
    static GameMode ModeAt(int index);

  private:
    bool bound_ = false;
    bool returnToCalendar_ = false;
    void AfterClose() override;
};

}  // namespace ninefold
