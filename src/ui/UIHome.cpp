/*
 * Fills the home screen from the player's records and turns its button presses into actions. Start
 * binds the buttons; Show runs InitShow each time, which sets the labels and badges and stores in
 * hasGameRecord whether Play means resume. Handlers that open a dialog ask the hub for it and
 * leave this screen standing. Handlers that leave for another screen first store
 * afterCloseCallback and then call Close(true), so the next screen opens from that callback. Show
 * and Close form a pair around the banner: one forbids and hides it, the other allows and shows it
 * again.
 */
#include "ui/UIHome.h"

#include <string>

#include "ads/AdSdk.h"
#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "progress/PlayerManager.h"
#include "runtime/GameState.h"
#include "shell/UIControl.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"

namespace ninefold {

void UIHome::Start() {
    // Start binds the buttons once; a repeated call leaves the handlers as they are.
    if (bound_) return;
    bound_ = true;
    engine::Ref<UIHome> self(this);
    // self is captured by reference here because bind is used only inside Start. The click handler
    // below outlives Start, so it copies the Ref and looks the screen up at press time; a press
    // after the screen is gone does nothing.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (UIHome::*handler)()) {
        SetBtnOnClick(button, [self, handler] {
            if (UIHome* home = self.Get()) (home->*handler)();
        });
    };
    bind(btnOptioin, &UIHome::ShowUITipOption);
    bind(btnPlay, &UIHome::StartGame);
    bind(btnScoreRecord, &UIHome::OnBtnShowUITipScoreRecord);
    bind(btnDailyChallenge, &UIHome::OnBtnShowUIDailyChallenge);
    bind(btnUIJigsaw, &UIHome::OnBtnShowUIJigsaw);
    for (const auto& shop : btnsShop) bind(shop, &UIHome::OnBtnShowUITipShop);
}

void UIHome::Show(bool playAnim) {
    UIDialog::Show(playAnim);
    if (playAnim)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
    if (UIControl* hub = UIControl::Instance()) hub->canShowBanner = false;
    if (AdSdk* sdk = AdSdk::Instance()) sdk->HideBanner();
    // Read again on every show, so coins, best score and the Play label reflect a game that has
    // just been left.
    InitShow();
}

void UIHome::Close(bool playAnim) {
    UIDialog::Close(playAnim);
    if (UIControl* hub = UIControl::Instance()) hub->canShowBanner = true;
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowBanner();
}

void UIHome::BackKey() {
    // A dialog floating over the screen keeps the application in the foreground.
    if (HasFloatSons()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInUISlideIn();
    app().SendToBack();
}

void UIHome::InitShow() {
    PlayerManager* player = PlayerManager::Instance();
    // Without a player manager the labels, the badges and hasGameRecord keep their last values.
    if (!player) return;
    std::optional<DataLevelSudokuInfo> stored = player->LoadHistroySudokuLevel();
    // A stored record in any state but playing counts as no game, just as an empty result does.
    hasGameRecord = stored && stored->gameState == GameState::playing;
    if (engine::Text* label = textPlay.Get())
        label->SetTerm(hasGameRecord ? "PUBLIC_TEXT_CONTINUE" : "PUBLIC_TEXT_PLAY");
    if (engine::Text* coins = textPlayerCoins.Get()) coins->SetText(std::to_string(player->GetPlayerCoins()));
    if (engine::Text* best = textBestScore.Get()) best->SetText(std::to_string(player->GetPlayerBestScore()));

    // The daily badge waits for today's first challenge; the picture badge marks a
    // reached level still to be finished.
    if (!gosTipPlayLevel.empty() && gosTipPlayLevel[0]) {
        UIControl* hub = UIControl::Instance();
        UIDailyChallenge* daily = hub ? hub->uiDailyChallenge.Get() : nullptr;
        const engine::DateTime today = app().clock().Today();
        // The calendar screen answers if there is one. Otherwise today's count does: 0 completed
        // shows the badge, 1 or more hides it.
        const bool finished = daily ? daily->IsFinishedTodayLevels()
                                    : player->GetDailyCompletedCount(today.month, today.day) > 0;
        gosTipPlayLevel[0]->SetActive(!finished);
    }
    // Stays ahead of the read of GetReachLevelId, so the badge is worked out after the unlock
    // check.
    player->CheckCanUnLockLevels();
    if (gosTipPlayLevel.size() > 1 && gosTipPlayLevel[1]) {
        const int reached = player->GetReachLevelId();
        // A reached id of 0 hides the badge; an id of 3 shows it until level 3 is finished.
        gosTipPlayLevel[1]->SetActive(reached > 0 && !player->IsJigsawLevelFinished(reached));
    }

    // After two classic games, once a run, until a challenge of today is won.
    if (player->CanTipDailyTask())
        if (UIControl* hub = UIControl::Instance()) hub->ShowUITipDailyTask();
}

void UIHome::StartGame() {
    // A second press while the screen is closing would set the callback again and start another
    // close.
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // Copied by value, so the callback keeps the choice the label offered and need not touch this
    // screen after it has closed.
    const bool resume = hasGameRecord;
    afterCloseCallback = [resume] {
        UIControl* hub = UIControl::Instance();
        UIGame* game = hub ? hub->uiGame.Get() : nullptr;
        if (!game) {
            engine::LogError("UIHome: there is no game screen to start a game on");
            return;
        }
        // A stored game that cannot be resumed after all starts a new one.
        if (resume && game->ContinueGame()) return;
        game->StartNewGame(GameMode::Classic);
        // Only a new game is reported; a resumed one has returned above.
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->StartClassicLevel();
    };
    Close(true);
}

void UIHome::ShowUITipOption() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipOption();
}

void UIHome::OnBtnShowUITipScoreRecord() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipScoreRecord();
}

void UIHome::OnBtnShowUIDailyChallenge() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // Must be set before Close(true), which starts the closing that leads to it.
    afterCloseCallback = [] {
        if (UIControl* hub = UIControl::Instance())
            if (UIDailyChallenge* daily = hub->uiDailyChallenge.Get()) daily->Show(true);
    };
    Close(true);
}

void UIHome::OnBtnShowUIJigsaw() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    engine::LogInfo("UIHome: the picture levels are not available yet");
}

void UIHome::OnBtnShowUITipShop() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (UIControl* hub = UIControl::Instance()) hub->ShowUITipShop();
}

}  // namespace ninefold
