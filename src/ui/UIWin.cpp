/*
 * Presents a finished classic game and carries out the player's choice. BeforeShow fills in
 * scores, trophy and revive button, so hasNewRecord and gettingTrophyId have to be set by then.
 * New game and home both finish the level at once and leave the change of screen to a close
 * callback. Revive waits for the video instead and does not finish the level, since the same game
 * goes on.
 */
#include "ui/UIWin.h"

#include <string>

#include "analytics/BlockAnalytics.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "modes/GameSudoku.h"
#include "progress/PlayerManager.h"
#include "shell/UIControl.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"

namespace ninefold {

namespace {

UIGame* ResultGameScreen() {
    UIControl* hub = UIControl::Instance();
    return hub ? hub->uiGame.Get() : nullptr;
}

}  // namespace

void UIWin::Start() {
    if (bound_) return;
    bound_ = true;
    engine::Ref<UIWin> self(this);
    // The inner lambda copies self and handler although bind holds self by reference: the
    // listeners outlive this function, and a reference to its local would dangle.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (UIWin::*handler)()) {
        SetBtnOnClick(button, [self, handler] {
            if (UIWin* win = self.Get()) (win->*handler)();
        });
    };
    bind(btnNewGame, &UIWin::OnBtnNewGame);
    bind(btnBackHome, &UIWin::OnBtnShowUIHome);
    bind(btnAdRevive, &UIWin::OnBtnWatchAdRevive);
}

void UIWin::BeforeShow() {
    // May be null: the revive button is then shown, the best score reads 0 and the trophy image
    // stays as it was.
    PlayerManager* player = PlayerManager::Instance();
    // One revive a game: the record remembers it, also across a resume.
    if (btnAdRevive) btnAdRevive->gameObject()->SetActive(!(player && player->IsRevivedInCurrentLevel()));
    if (AudioManager* audio = AudioManager::Instance()) {
        if (hasNewRecord)
            audio->PlayInDailyChallengeWin();
        else
            audio->PlayInGameOver();
    }
    UIGame* game = ResultGameScreen();
    if (textScore) textScore->SetText(std::to_string(game ? game->GetCurrentScore() : 0));
    if (textBestSocre) textBestSocre->SetText(std::to_string(player ? player->GetPlayerBestScore() : 0));
    // The trophy won now, else the one the player holds.
    if (imgTrophy && player) {
        // 0 is a valid trophy id, so only a negative value falls back to the rank the player
        // holds.
        const int shown = gettingTrophyId >= 0 ? gettingTrophyId : player->GetPlayerScoreRank();
        imgTrophy->SetSprite(player->GetRankTrophyName(shown));
    }
    if (goNewTrophy) goNewTrophy->SetActive(gettingTrophyId >= 0);
}

// Does nothing without a game screen or a classic game. Both callers run it before Close, because
// their close callbacks quit or close the game it has to reach.
void UIWin::FinishGame() {
    if (UIGame* game = ResultGameScreen())
        if (GameSudoku* classic = game->Classic()) classic->FinishClassicLevel();
}

void UIWin::OnBtnNewGame() {
    if (IsClosing()) return;
    FinishGame();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    // The new game starts with the close, under the dialog as it goes.
    beforeCloseCallback = [] {
        UIGame* game = ResultGameScreen();
        if (!game) return;
        // Read before QuitGame, so that the new game gets the mode of the one just played.
        const GameMode mode = game->GetGameMode();
        game->QuitGame(false);
        game->StartNewGame(mode);
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->StartClassicLevel();
    };
    Close(true);
}

void UIWin::OnBtnShowUIHome() {
    if (IsClosing()) return;
    FinishGame();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClose();
    // Copied for the callback, which runs after the close, when floatParentDialog may already be
    // empty.
    engine::Ref<VornView> beneath = floatParentDialog;
    afterCloseCallback = [beneath] {
        UIControl* hub = UIControl::Instance();
        // Closing the game screen leaves the game. The view beneath is the game screen
        // unless another dialog was still on top when the result opened.
        if (VornView* view = beneath.Get()) view->Close(false);
        if (UIGame* game = ResultGameScreen(); game && game->GetDialogActiveSelf()) game->Close(false);
        if (UIHome* home = hub ? hub->uiHome.Get() : nullptr) home->Show(true);
    };
    Close(true);
}

void UIWin::OnBtnWatchAdRevive() {
    if (IsClosing()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInButtonClick();
    if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogRVRevive("Watch");
    UIControl* hub = UIControl::Instance();
    // Without a hub no video can be requested; the dialog stays open, so the player can still
    // choose another button.
    if (!hub) return;
    engine::Ref<UIWin> self(this);
    hub->ShowRewardedVideo("RVRive", [self] {
        UIWin* win = self.Get();
        // The player may have left the result while the video played.
        if (!win || win->IsClosing()) return;
        if (BlockAnalytics* analytics = BlockAnalytics::Instance()) analytics->LogRVRevive("Finished");
        // Reviving waits until the dialog has closed, so that play does not resume beneath it.
        win->afterCloseCallback = [] {
            if (UIGame* game = ResultGameScreen()) game->Revive();
        };
        win->Close(true);
    });
}

}  // namespace ninefold
