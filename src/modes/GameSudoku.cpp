/*
 * Runs a classic game from its first tray to its recorded result. A new or resumed game takes
 * score and board from a record, then gets its tray, and the end of a round or a tray refresh
 * writes the game back. Once the state is complete, CheckGameOver lets DoInGameOver start a timed
 * sequence that ends in ShowResult. The flag endSequenceStarted_ and the pointer endSequence_
 * together tell whether the result is still owed, and both CheckGameOver and SaveGame depend on
 * them.
 */
#include "modes/GameSudoku.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "ads/AdHelper.h"
#include "ads/RateController.h"
#include "analytics/BlockAnalytics.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "effects/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "modes/LevelManager.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "runtime/UISpritePool.h"
#include "shell/UIControl.h"

namespace ninefold {

GameSudoku::GameSudoku(MainMap* map, engine::Animator* gameAnimator) : animator(gameAnimator) {
    gameMode = GameMode::Classic;
    InitMainMapData(map);
}

// The flag goes down first, so an end step that still fires skips ShowResult. Sequence and tween
// are killed only while an application exists, as the game may outlive it at shutdown.
GameSudoku::~GameSudoku() {
    *alive_ = false;
    if (engine::Application::CurrentOrNull()) {
        StopEndSequence();
        if (progressTween_) progressTween_->Kill(false);
    }
}

void GameSudoku::Update() {
    GameLevelLogic::Update();
    InvokeLevelLogicCallbacks();
}

// ---------------------------------------------------------------------------------------
// Starting and resuming

void GameSudoku::SetUpFromRecord(const DataLevelSudokuInfo& record) {
    PlayerManager* player = PlayerManager::Instance();
    // The game waits in start until TrayRefreshed moves it on to playing.
    SetGameState(GameState::start);
    SetGameMode(GameMode::Classic);
    gameScore->currentScore = record.score;
    // The shown score begins at the stored one, so a resumed game does not count up from zero.
    SetProgressCount(record.score);
    hasNewRecord = player && player->IsBreakedRecord();
    if (MainMap* map = mainMap.Get())
        if (LevelManager* levels = LevelManager::Instance()) levels->ReadBoard(*map, record.mapInfo);
}

void GameSudoku::NewGame() {
    GameLevelLogic::NewGame();
    resumed_ = false;
    // A result still waiting from the previous game would otherwise appear over the new one.
    StopEndSequence();
    PlayerManager* player = PlayerManager::Instance();
    SetUpFromRecord(player ? player->NewSudokuLevel() : DataLevelSudokuInfo::Default());
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance())
        spawner->NewContainerWeight();
    SpawnContainers(1);
    if (player) player->AddSudokuLevelPlayTimes();
}

void GameSudoku::LoadGame() {
    GameLevelLogic::LoadGame();
    StopEndSequence();
    PlayerManager* player = PlayerManager::Instance();
    std::optional<DataLevelSudokuInfo> stored = player ? player->LoadHistroySudokuLevel() : std::nullopt;
    // A finished game is stored as complete once its result is recorded, so it is not taken up
    // again here.
    if (!stored || stored->gameState != GameState::playing) {
        engine::LogWarning("GameSudoku: there is no classic game to resume; a new game starts");
        NewGame();
        return;
    }
    // The record was checked on its own when it was read; only here is the board known
    // whose slots it must fit.
    std::vector<std::string> slotNames;
    // A missing slot still adds an entry, so each name keeps the index of its slot.
    for (const auto& slot : spawnLocationList) slotNames.push_back(slot ? slot->name() : std::string());
    if (std::string fault = stored->FindFault(slotNames); !fault.empty()) {
        player->RefuseSudokuLevel(fault);
        NewGame();
        return;
    }

    // Set only after both fallbacks are behind, because NewGame clears it.
    resumed_ = true;
    SetUpFromRecord(*stored);
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance())
        spawner->NewContainerWeight();
    if (!stored->mapInfo.containersId.empty())
        containerManager->LoadContainers(stored->mapInfo, spawnLocationList, extraArea.Get());
    // As at the end of a turn: an empty tray, or one holding only the save-box piece,
    // gets a new wave.
    if (CanSpawnNewContainers(Containers())) SpawnContainers(1);
    if (MainMap* map = mainMap.Get()) {
        map->CheckAllContainersCanMatch(Containers());
        // A game stored between its losing move and its result comes back as playing; this check
        // finds again that nothing fits and ends it.
        CheckIsNoSpace(Containers());
    }
}

// ---------------------------------------------------------------------------------------
// Saving

void GameSudoku::SaveGame() {
    MainMap* map = mainMap.Get();
    PlayerManager* player = PlayerManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    if (!map || !containerManager || !player || !levels) {
        // Storing an empty board here would overwrite the game the player can resume.
        engine::LogWarning("GameSudoku: the game has no board any more; it is not saved");
        return;
    }
    // An ended game whose result is not recorded yet is stored as still in play: killed
    // before its result, it is continued, ends again at once and records it then.
    const GameState stored = ResultPending() ? GameState::playing : gameState;
    // While the end sequence waits, a complete game goes in as playing. After ShowResult has
    // dropped the sequence it goes in as complete, and LoadGame then starts a new game instead.
    player->SaveSudokuLevelProgress(stored, CurrentScore(), levels->SaveMapData(*map, Containers()));
}

void GameSudoku::NextRound() {
    // The base step comes first, so the save below sees the state it leaves behind.
    GameLevelLogic::NextRound();
    // The losing move is stored too, so that a kill before the result loses nothing.
    if (gameState == GameState::playing || ResultPending()) SaveGame();
}

void GameSudoku::TrayRefreshed() {
    // Must precede the save: LoadGame resumes only a record marked playing, so one stored as start
    // would be given up for a new game.
    if (gameState == GameState::start) SetGameState(GameState::playing);
    SaveGame();
}

void GameSudoku::SaveData() {
    SaveGame();
    // The result is the game's score, also when the shown score has not finished
    // counting up to it.
    SetProgressCount(CurrentScore());
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    player->SaveScore(progressCount());
    player->AddUpDailyFinishTimes();
    player->AddScoreRecord(progressCount());
}

// ---------------------------------------------------------------------------------------
// The end of a game

bool GameSudoku::CheckGameOver() {
    return GetOverState() && !endSequenceStarted_;
}

void GameSudoku::DoInGameOver() {
    if (endSequenceStarted_) return;
    endSequenceStarted_ = true;
    if (AnimationController* effects = AnimationController::Instance()) effects->PlayNoSpaceAnim();
    // The step holds the flag weakly: an expired pointer and a false value both mean that the game
    // is gone, and `this` must not be touched.
    std::weak_ptr<bool> alive = alive_;
    endSequence_ = engine::Sequence::Create();
    endSequence_->AppendInterval(kGameOverWaitSeconds);
    endSequence_->AppendCallback([this, alive] {
        if (auto live = alive.lock(); live && *live) ShowResult();
    });
}

void GameSudoku::ShowResult() {
    // Has to come before SaveData. With the sequence gone ResultPending turns false, so the game
    // is stored as complete; otherwise it would be stored as playing and could be resumed after
    // its result.
    endSequence_.reset();
    SaveData();
    RewardManager* rewards = RewardManager::Instance();
    // Asked for after SaveData has entered the score. Without a RewardManager the dialog gets -1.
    const int trophy = rewards ? rewards->BreakRecordWinNewTrophy() : -1;
    const bool newRecord = hasNewRecord;
    UIControl* ui = UIControl::Instance();
    if (!ui) return;
    RateController* rate = RateController::Instance();
    if (rate && rate->IsShowRate()) {
        // The result follows the rating, whether or not this game still exists then.
        ui->ShowUITipRate([trophy, newRecord](int stars) {
            if (RateController* controller = RateController::Instance())
                controller->Rate(stars, kStoreIdentifier);
            if (UIControl* hub = UIControl::Instance()) hub->ShowUIWin(trophy, newRecord);
        });
        return;
    }
    // Reached only when no rating prompt was shown, so one end of game does not bring both prompt
    // and advert.
    if (AdHelper* ads = AdHelper::Instance()) ads->ShowInterstitial();
    ui->ShowUIWin(trophy, newRecord);
}

// Clears the flag even when no sequence waits, as after ShowResult, so that CheckGameOver can
// report the next end.
void GameSudoku::StopEndSequence() {
    endSequenceStarted_ = false;
    if (endSequence_) {
        endSequence_->Kill(false);
        endSequence_.reset();
    }
}

void GameSudoku::Revive() {
    PlayerManager* player = PlayerManager::Instance();
    if (player && player->IsRevivedInCurrentLevel()) {
        engine::LogWarning("GameSudoku: this game has already been revived once");
        return;
    }
    // Flag and state are reset together: with the flag cleared but the state still complete,
    // CheckGameOver would report the same end again.
    StopEndSequence();
    SetGameState(GameState::playing);
    ClearBlocksRandomlyReward();
    if (player) player->HasRevived();
    SaveData();
    // The band normally makes room for every piece; obstacles left in it may not, and
    // then the game ends again instead of waiting for a move that cannot be made.
    if (containerManager) CheckIsNoSpace(Containers());
}

void GameSudoku::FinishClassicLevel() {
    BlockAnalytics* analytics = BlockAnalytics::Instance();
    if (!analytics || !gameScore) return;
    analytics->FinishClassicLevel(gameScore->currentScore);
    // The second event gets the score rounded down, so 1234 is logged as 1200.
    analytics->LogBestScoreRecord(gameScore->GetSetionMinScore());
}

// ---------------------------------------------------------------------------------------
// New best

bool GameSudoku::IsBreakedRecord() {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return false;
    // Raises the stored bests at every call, so a best below the threshold is beaten
    // silently.
    const bool exceeded = player->SaveScore(progressCount());
    // The best is read after SaveScore has raised it. With a best of 50, a shown score of 80
    // raises it but returns false, being under 100; a later 120 returns true, unless the effect
    // was already shown in this game.
    return exceeded && player->GetPlayerBestScore() >= kMinNewBestScore && !hasNewRecord;
}

void GameSudoku::PlayNewBestAnim(engine::GameObject* parent) {
    if (hasNewRecord) return;
    // The player keeps the mark as well, because SetUpFromRecord reads hasNewRecord back from
    // there; without it a resumed game could show the effect a second time.
    if (PlayerManager* player = PlayerManager::Instance()) player->BrokeNewRecord();
    if (AnimationController* effects = AnimationController::Instance()) effects->PlayNewBestAnim(parent);
    hasNewRecord = true;
}

// ---------------------------------------------------------------------------------------
// Phase gifts

bool GameSudoku::CanGetPhaseReward() {
    PlayerManager* player = PlayerManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
    return player && rewards && rewards->CanGetReward(player->GetTargetScore());
}

void GameSudoku::PlayGetRewardAnim(engine::Image* image, engine::Text* text) {
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards) return;
    // With no reward to hand out, nothing is shown, played or advanced.
    std::optional<DataReward> reward = rewards->GetPhaseReward();
    if (!reward) return;
    if (image) {
        // A reward without an icon leaves the image as it was; the count is still written.
        if (std::optional<std::string> icon = reward->icon()) {
            UISpritePool* sprites = UISpritePool::Instance();
            image->SetSprite(sprites ? sprites->GetSpriteByName(*icon) : nullptr);
            image->SetNativeSize();
        }
    }
    if (text) text->SetText(fmt::format("+{0}", reward->count));
    if (engine::Animator* gift = animator.Get()) gift->Play(kGiftState, kGiftLayer);
    if (PlayerManager* player = PlayerManager::Instance())
        rewards->CheckReachNextPhase(player->GetRewardScoreInToal());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInBoxOpen();
}

void GameSudoku::UpdateProgressBar(engine::GameObject* bar, float maxBarWidth, bool isInit) {
    if (!bar) return;
    PlayerManager* player = PlayerManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
    const float progress = player && rewards ? rewards->GetProgress(player->GetTargetScore()) : 0.0f;
    // Only the width follows the progress: 0.25 of a 400 wide bar gives 100, and the height stays.
    // A missing manager gives width 0.
    const engine::Vec2 size{progress * maxBarWidth, bar->transform().Size().y};
    // The running tween is stopped first, or it would keep pulling the bar towards its old width,
    // even after an immediate set.
    if (progressTween_) {
        progressTween_->Kill(false);
        progressTween_.reset();
    }
    if (isInit)
        bar->transform().SetSize(size);
    else
        progressTween_ = engine::Tweens::Size(bar, size, kProgressBarSeconds);
}

void GameSudoku::UpdateBestScoreText(engine::Text* text, int score) {
    if (text) text->SetText(std::to_string(score));
}

bool GameSudoku::IsAnimsInPlaying() const {
    AnimationController* effects = AnimationController::Instance();
    // The gift plays on the screen's own animator, which the effects controller is not asked
    // about, so it is checked separately below.
    if (effects && effects->IsAnimsInPlaying()) return true;
    const engine::Animator* gift = animator.Get();
    return gift && gift->IsInState(kGiftLayer, kGiftState);
}

}  // namespace ninefold
