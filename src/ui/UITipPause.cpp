/*
 * Pauses the game when shown and sends each button through Leave, which notes the chosen way out
 * in exit_ and starts the close. The close hooks then act on exit_: a restart happens in
 * BeforeClose, going home in AfterClose, and resuming needs nothing more.
 */
#include "ui/UITipPause.h"

#include "ads/AdHelper.h"
#include "analytics/BlockAnalytics.h"
#include "engine/Button.h"
#include "modes/GameLevelLogic.h"
#include "runtime/GameMode.h"
#include "shell/UIControl.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

bool IsChallenge(GameMode mode) {
    return mode == GameMode::ScoreChallenge || mode == GameMode::CollectChallenge ||
           mode == GameMode::ClearChallenge || mode == GameMode::ObstacleChallenge;
}

}  // namespace

void UITipPause::AddListener() {
    UITipOption::AddListener();
    SetBtnOnClick(btnResume, [this] { OnBtnResume(); });
    SetBtnOnClick(btnHome, [this] { OnBtnHome(); });
    SetBtnOnClick(btnRestart, [this] { OnBtnRestart(); });
}

// The back key of the base dialog ends here too, so it resumes the game.
void UITipPause::OnBtnClose() {
    Leave(Exit::Resume);
}
void UITipPause::OnBtnResume() {
    Leave(Exit::Resume);
}
void UITipPause::OnBtnHome() {
    Leave(Exit::Home);
}
void UITipPause::OnBtnRestart() {
    Leave(Exit::Restart);
}

void UITipPause::Leave(Exit exit) {
    if (IsClosing()) return;
    // Must be set before the close starts, because BeforeClose and AfterClose read it.
    exit_ = exit;
    if (exit == Exit::Restart)
        if (AdHelper* ads = AdHelper::Instance()) ads->ShowInterstitial();
    SetGamePaused(false);
    // The base method is named explicitly: a plain OnBtnClose() would call the override above,
    // which enters Leave again with Exit::Resume and loses the choice.
    UITipOption::OnBtnClose();
}

void UITipPause::BeforeShow() {
    // Reset on each show, so a close that doesn't pass through Leave counts as a resume, not as
    // the last choice.
    exit_ = Exit::Resume;
    SetGamePaused(true);
}

void UITipPause::BeforeClose() {
    if (exit_ == Exit::Restart) RestartGame();
}

void UITipPause::AfterClose() {
    UITipOption::AfterClose();
    // Whichever way the dialog went, the game must not stay paused behind it.
    SetGamePaused(false);
    if (exit_ == Exit::Home) GoHome();
}

void UITipPause::SetGamePaused(bool paused) {
    if (UIGame* game = UIGame::FromHub()) game->SetPause(paused);
}

void UITipPause::GoHome() {
    if (UIGame* game = UIGame::FromHub()) {
        game->QuitGame(true);
        game->Close(false);
    }
    if (UIControl* hub = UIControl::Instance())
        if (UIHome* home = hub->uiHome.Get()) home->Show(true);
}

void UITipPause::RestartGame() {
    UIGame* game = UIGame::FromHub();
    if (!game) return;
    const GameMode mode = game->GetGameMode();
    // Reported before QuitGame, while levelLogic still belongs to the level being left. Modes that
    // are neither classic nor a challenge restart without a report.
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) {
        if (mode == GameMode::Classic)
            analytics->RestartClassicLevel();
        else if (IsChallenge(mode) && game->levelLogic)
            analytics->RestartDailyLevel(mode, game->levelLogic->levelId());
    }
    game->QuitGame(false);
    game->StartNewGame(mode);
}

}  // namespace ninefold
