/*
 * Shows how a challenge ended and leads the player onward. SetData stores the result and fills the
 * widgets, while Start binds the buttons and picks animation and sound from isWin, so SetData has
 * to come first for a win to be presented as one. The button handlers do not switch screens
 * themselves: each stores a callback for the close that follows, run before the dialog goes for a
 * restart and after it has gone for the two ways out.
 */
#include "ui/UITipWin.h"

#include <fmt/format.h>

#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "modes/GameLevelLogic.h"
#include "runtime/DataConfig.h"
#include "runtime/UISpritePool.h"
#include "shell/UIControl.h"
#include "ui/UIDailyChallenge.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

UIGame* ChallengeScreen() {
    UIControl* hub = UIControl::Instance();
    return hub ? hub->uiGame.Get() : nullptr;
}

const char* ModeIcon(int modeId) {
    switch (modeId) {
        case DataConfig::Id_ScoreMode:
            return "block_score";
        case DataConfig::Id_CollectMode:
            return "block_cherry_x144";
        case DataConfig::Id_ClearMode:
            return "block_base_x144";
        default:
            return nullptr;
    }
}

void GoHomeFrom(const engine::Ref<VornView>& beneath) {
    // Closing the game screen leaves the game.
    if (VornView* view = beneath.Get()) view->Close(false);
    // The view beneath may have been this same game screen, closed just above. The active check
    // limits the second close to a game screen that is still showing.
    if (UIGame* game = ChallengeScreen(); game && game->GetDialogActiveSelf()) game->Close(false);
    if (UIControl* hub = UIControl::Instance())
        if (UIHome* home = hub->uiHome.Get()) home->Show(true);
}

}  // namespace

void UITipWin::SetData(int mode, int collected, int target, bool won, std::optional<DataReward> paid) {
    modeId = mode;
    collectedCount = collected;
    targetCount = target;
    isWin = won;
    reward = std::move(paid);
    UISpritePool* sprites = UISpritePool::Instance();
    if (const char* icon = ModeIcon(modeId); icon && imgModeIcon && sprites)
        imgModeIcon->SetSprite(sprites->GetSpriteByName(icon));
    if (textProgress) textProgress->SetText(fmt::format("{0}/{1}", collectedCount, targetCount));
    // A loss hides the row even if a reward was passed in. Past the return below, reward is known
    // to hold a value, which the dereferences rely on.
    const bool showReward = isWin && reward.has_value();
    if (goReward) goReward->SetActive(showReward);
    if (!showReward) return;
    if (imgRewardIcon && sprites)
        if (std::optional<std::string> icon = reward->icon()) {
            imgRewardIcon->SetSprite(sprites->GetSpriteByName(*icon));
            imgRewardIcon->SetNativeSize();
        }
    if (textRewardCount) textRewardCount->SetText(fmt::format("x{0}", reward->count));
}

void UITipWin::Start() {
    // A second Start must not add another listener to each button, or one click would run its
    // handler twice. The animation and the sound lie outside this guard.
    if (!bound_) {
        bound_ = true;
        engine::Ref<UITipWin> self(this);
        SetBtnOnClick(btnHome, [self] {
            if (UITipWin* win = self.Get()) win->BackToUIDailyChallenge();
        });
        SetBtnOnClick(btnRestart, [self] {
            if (UITipWin* win = self.Get()) win->OnBtnRestartGame();
        });
    }
    if (isWin && anim) anim->Play("Spin", 1);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (isWin)
            audio->PlayInDailyChallengeWin();
        else
            audio->PlayInGameOver();
    }
}

void UITipWin::OnBtnRestartGame() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    // Copied, so that the callback does not need this dialog when it runs.
    const int mode = modeId;
    // The new game starts with the close, under the dialog as it goes.
    beforeCloseCallback = [mode] {
        UIGame* game = ChallengeScreen();
        if (!game) return;
        game->QuitGame(false);
        game->StartNewGame(static_cast<GameMode>(mode));
        // The level id is read after StartNewGame, so it comes from the logic in place for the new
        // game.
        if (BlockAnalytics* analytics = BlockAnalytics::Instance(); analytics && game->levelLogic)
            analytics->RestartDailyLevel(static_cast<GameMode>(mode), game->levelLogic->levelId());
    };
    Close(true);
}

void UITipWin::BackToUIDailyChallenge() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    // Kept in the callback, because signing out from the view beneath may empty floatParentDialog
    // before the callback runs.
    engine::Ref<VornView> beneath = floatParentDialog;
    // A callback set by the opener is moved out and run first inside the new one; assigning
    // without this would lose it.
    Callback<> given = std::move(afterCloseCallback);
    // Once the dialog is gone, as Home does: the game screen must not close under it.
    afterCloseCallback = [beneath, given] {
        if (given) given();
        if (VornView* view = beneath.Get()) view->Close(false);
        if (UIGame* game = ChallengeScreen(); game && game->GetDialogActiveSelf()) game->Close(false);
        UIControl* hub = UIControl::Instance();
        if (UIDailyChallenge* daily = hub ? hub->uiDailyChallenge.Get() : nullptr)
            daily->Show(true);
        else if (UIHome* home = hub ? hub->uiHome.Get() : nullptr)
            home->Show(true);
    };
    Close(true);
}

// Differs from BackToUIDailyChallenge in where it ends: GoHomeFrom shows home without looking for
// the daily challenge screen.
void UITipWin::OnBtnShowUIHome() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    engine::Ref<VornView> beneath = floatParentDialog;
    // After the hub's own after-close step, when it gave one.
    Callback<> given = std::move(afterCloseCallback);
    afterCloseCallback = [beneath, given] {
        if (given) given();
        GoHomeFrom(beneath);
    };
    Close(true);
}

}  // namespace ninefold
