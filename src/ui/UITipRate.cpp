/*
 * Turns a tap on a star button into a count, lights that many stars one after another and closes.
 * The count waits in num until AfterClose hands it to rateCallback.
 */
#include "ui/UITipRate.h"

#include <string>

#include "ads/RateController.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace ninefold {

void UITipRate::Start() {
    for (auto& star : stars)
        if (star) star->gameObject()->SetActive(false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Captured by value, so each button keeps its own count: buttons[2] gives 3.
        const int count = static_cast<int>(i) + 1;
        SetBtnOnClick(buttons[i], [this, count] { SetStar(count); });
    }
    SetBtnOnClick(closeButton, [this] { OnBtnClose(); });
}

void UITipRate::BeforeShow() {
    // Showing the dialog is enough to mark the game as rated, whether or not a star is chosen.
    if (RateController* rate = RateController::Instance()) rate->SetRated(true);
}

void UITipRate::SetStar(int count) {
    // The stars are lighting up or the dialog is on its way out: a second tap changes
    // nothing.
    if (chosen_ || IsClosing()) return;
    chosen_ = true;
    num = count;
    engine::LogInfo("SetStar: " + std::to_string(count));
    StartCoroutine(LightStars(count));
}

engine::Coroutine UITipRate::LightStars(int count) {
    // A count of 3 lights stars 0 to 2, one per frame; a shorter stars list ends the loop early.
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
        if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->gameObject()->SetActive(true);
        co_await engine::WaitFrame();
    }
    co_await engine::WaitSecondsRealtime(kCloseWaitSeconds);
    Close(true);
}

void UITipRate::OnBtnClose() {
    // Closing while the stars light up leaves num alone, so the chosen count is still delivered.
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    Close(true);
}

void UITipRate::AfterClose() {
    if (rateCallback) rateCallback(num);
}

}  // namespace ninefold
