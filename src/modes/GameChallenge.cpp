/*
 * Lays a prepared challenge level and counts progress towards a target that depends on modeId.
 * LoadGame resets the base game, reads the level, fills board and tray, tags the cherry cells and
 * then has InitTarget set the target. A placed piece reaches GetScoreNPlayAnim through the base
 * class's turn, which moves score, progress or target. CheckGameOver turns those counts into a win
 * or a loss, and DoInGameOver saves the outcome, fetches the reward and schedules ShowResult. The
 * end sequence has to be stopped before another level is laid, which LoadGame and QuitGame both
 * do.
 */
#include "modes/GameChallenge.h"

#include <fmt/format.h>

#include "analytics/BlockAnalytics.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "modes/LevelManager.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "runtime/DataConfig.h"
#include "runtime/UISpritePool.h"
#include "shell/UIControl.h"

namespace ninefold {

namespace {
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunchScale = 0.6f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
}  // namespace

GameChallenge::GameChallenge(int id, MainMap* map) : modeId(id) {
    SetCount(0, 0);
    InitMainMapData(map);
    if (MainMap* board = mainMap.Get()) {
        // Clear mode plays without the 3 by 3 squares, so their background is hidden to match what
        // the board will clear.
        board->hasSudoku = !IsMode(DataConfig::Id_ClearMode);
        if (board->squaresBackground) board->squaresBackground->SetActive(board->hasSudoku);
    }
}

// The flag drops first, so cherry flights and the end sequence no longer call into this game.
// Killing the sequence needs the engine, which may already be gone at shutdown.
GameChallenge::~GameChallenge() {
    *alive_ = false;
    if (engine::Application::CurrentOrNull()) StopEndSequence();
}

void GameChallenge::Update() {
    // The base Update returns early outside the playing state; the callbacks run regardless, also
    // before the first drop and after the end.
    GameLevelLogic::Update();
    InvokeLevelLogicCallbacks();
}

// ---------------------------------------------------------------------------------------
// Starting

void GameChallenge::LoadGame() {
    // The base reset must come first: it sets state and mode to none and builds a new tray. A
    // level that cannot be read therefore leaves the game in none, where CheckGameOver answers
    // false.
    GameLevelLogic::LoadGame();
    StopEndSequence();
    isWin = false;
    reward_.reset();
    mapBlocks.clear();
    SetCount(0, 0);
    LevelManager* levels = LevelManager::Instance();
    std::optional<DataDailyLevelInfo> level =
        levels ? levels->LoadDailyLevelData(modeId, levelId()) : std::nullopt;
    loadFailed_ = !level;
    if (!level) return;

    SetGameState(GameState::start);
    SetGameMode(static_cast<GameMode>(modeId));
    MainMap* map = mainMap.Get();
    if (map) levels->DictionaryReader(*map, level->mapInfo.mapMatrix);
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance())
        spawner->NewContainerWeight();
    if (containerManager)
        containerManager->LoadContainers(level->mapInfo, spawnLocationList, extraArea.Get());

    if (map && level->collectItemLocation) {
        UISpritePool* sprites = UISpritePool::Instance();
        UISpritePool::SpritePtr cherry = sprites ? sprites->GetSpriteByName(kCherrySprite) : nullptr;
        // The file counts rows and columns from 1 and the board from 0, so a cherry at (1, 9) goes
        // to cell (0, 8).
        for (const Location& at : *level->collectItemLocation)
            if (BlockMap* cell = map->GetBlockMap(at.rowIndex - 1, at.cloumnIndex - 1)) {
                cell->SetImage(cherry);
                cell->gameObject()->SetTag(kCollectTag);
            }
    }
    // Must follow the tagging above, because the collect target is the number of tagged cells.
    InitTarget();
    if (map && containerManager) {
        map->CheckAllContainersCanMatch(Containers());
        // A level on which nothing fits ends at once instead of waiting for a move.
        CheckIsNoSpace(Containers());
    }
    // Restarts count as starts too.
    if (PlayerManager* player = PlayerManager::Instance()) player->AddDailyLevelPlayTimes();
}

// Sets the target for the mode: 500 points for score, the tagged filled cells for collect, the
// filled cells for clear. Obstacle mode gathers no cells and ends with target 0, which
// CheckGameOver reads as "cannot be won". A tagged cell that is not filled is left out of the
// target.
void GameChallenge::InitTarget() {
    mapBlocks.clear();
    if (IsMode(DataConfig::Id_ScoreMode)) {
        SetCount(progressCount(), kScoreTarget);
        return;
    }
    if (MainMap* map = mainMap.Get()) {
        for (int row = 0; row < map->maxRowCloumn; ++row)
            for (int column = 0; column < map->maxRowCloumn; ++column) {
                BlockMap* cell = map->GetBlockMap(row, column);
                if (!cell || cell->GetBlockState() != BlockState::filled) continue;
                if (IsMode(DataConfig::Id_CollectMode) && !cell->gameObject()->CompareTag(kCollectTag))
                    continue;
                if (IsMode(DataConfig::Id_CollectMode) || IsMode(DataConfig::Id_ClearMode))
                    mapBlocks.emplace_back(cell);
            }
    }
    SetCount(progressCount(), static_cast<int>(mapBlocks.size()));
}

// ---------------------------------------------------------------------------------------
// Counting

void GameChallenge::GetScoreNPlayAnim() {
    switch (modeId) {
        case DataConfig::Id_ScoreMode:
            GameLevelLogic::GetScoreNPlayAnim();
            break;
        case DataConfig::Id_CollectMode:
            CollectGetScoreAnim();
            break;
        case DataConfig::Id_ClearMode:
            ClearGetScoreAnim();
            break;
        // Obstacle mode lands here: its drops earn no points and start no strike.
        default:
            break;
    }
}

void GameChallenge::CollectGetScoreAnim() {
    MainMap* map = mainMap.Get();
    if (!map || map->GetClearCount() <= 0) return;
    std::vector<BlockMap*> collected;
    for (const auto& group : map->clearList)
        for (const auto& ref : group) {
            BlockMap* cell = ref.Get();
            if (!cell || !cell->gameObject()->CompareTag(kCollectTag)) continue;
            // Untagged at once: a quick drop that clears the cell again before its clear
            // animation has ended, or a cell in a cleared row and column, counts once.
            cell->gameObject()->SetTag(kUntagged);
            collected.push_back(cell);
        }
    if (collected.empty()) return;
    AnimationController* effects = AnimationController::Instance();
    UISpritePool* sprites = UISpritePool::Instance();
    const UISpritePool::SpritePtr cherry = sprites ? sprites->GetSpriteByName(kCherrySprite) : nullptr;
    const engine::Vec3 to = imgCherry ? imgCherry->transform().Position() : engine::Vec3{};
    // The flight outlives this call, so its callback keeps a Ref to the target and checks the
    // alive flag before it touches the game. The sound does not depend on the game and plays
    // either way.
    engine::Ref<engine::GameObject> target = imgCherry;
    std::weak_ptr<bool> alive = alive_;
    for (BlockMap* cell : collected) {
        if (!effects) break;
        effects->afterFinishAnimCallBack = [this, alive, target] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayInCollectFlower();
            if (auto live = alive.lock(); live && *live) PlayAfterCollectingAnim(target.Get());
        };
        // The item that flies is the cherry the cell showed.
        if (engine::GameObject* flight = effects->PlayCollectAnim(cell->transform().Position(), to))
            if (engine::GameObject* item = flight->Find("Item"))
                if (auto* image = item->GetComponent<engine::Image>()) image->SetSprite(cherry);
    }
    // Progress is added now rather than when the cherries arrive, so the last one wins at the next
    // poll, even without an animation controller.
    AddProgressCount(static_cast<int>(collected.size()));
}

// Both numbers move: placing 4 blocks that complete one row adds 4 to the target and 1 × 9 to the
// progress. It relies on movingContainer still holding the dropped piece, which OnPointerUp resets
// only after the turn.
void GameChallenge::ClearGetScoreAnim() {
    MainMap* map = mainMap.Get();
    if (BlockContainer* piece = movingContainer.Get()) AddTargetCount(static_cast<int>(piece->blocks.size()));
    if (map) AddProgressCount(map->GetClearCount() * map->maxRowCloumn);
}

void GameChallenge::PlayAfterCollectingAnim(engine::GameObject* anim) {
    if (!anim) return;
    engine::Ref<engine::GameObject> ref(anim);
    engine::Tweens::PunchScale(anim, {kPunchScale, kPunchScale, kPunchScale}, kPunchSeconds, kPunchVibrato,
                               kPunchElasticity)
        ->OnKill([ref] {
            if (engine::GameObject* go = ref.Get()) go->transform().SetLocalScale(1.0f);
        });
}

bool GameChallenge::CanSpawnNewContainers(const PieceList& containerList) const {
    // Outside score mode the prepared pieces are all there is. Once they are used up short of the
    // target, CheckIsNoSpace finds an empty tray and completes the game as a loss.
    return IsMode(DataConfig::Id_ScoreMode) && GameLevelLogic::CanSpawnNewContainers(containerList);
}

// The index passed by NextRound is ignored in favour of the challenge's own spawn plan.
void GameChallenge::SpawnContainers(int) {
    if (containerManager) containerManager->SpawnContainers(spawnLocationList, kSpawnPlan);
}

void GameChallenge::UpdateProgressText(engine::Text* textUI) {
    UpdateProgressText(textUI, progressCount());
}

void GameChallenge::UpdateProgressText(engine::Text* textUI, int num) {
    if (textUI) textUI->SetText(fmt::format("{0}/{1}", num, targetCount()));
}

// ---------------------------------------------------------------------------------------
// The end

bool GameChallenge::CheckGameOver() {
    // The state none serves twice: it marks a game with no level laid and one whose end was
    // already reported.
    if (endSequenceStarted_ || loadFailed_ || gameState == GameState::none) return false;
    bool won = false;
    // Without this guard a target of 0 would be won at once, since 0 >= 0.
    if (targetCount() > 0) {
        // The score as it stands, not the shown one that is still counting up: the drop
        // that reaches the target may also leave nothing placeable.
        const int reached = IsMode(DataConfig::Id_ScoreMode) ? CurrentScore() : progressCount();
        won = reached >= targetCount();
    }
    if (!won && gameState != GameState::complete) return false;
    isWin = won;
    // Makes the next poll answer false. SaveData later sets the state to complete again, but by
    // then endSequenceStarted_ blocks a second report.
    SetGameState(GameState::none);
    return true;
}

void GameChallenge::DoInGameOver() {
    if (endSequenceStarted_) return;
    endSequenceStarted_ = true;
    {
        // The result, the daily task and the reward reach the disk together, before
        // the wait: a kill during it loses nothing.
        DataSaveHelper::Batch batch;
        // SaveData comes before the reward, so the finish times read below are those after
        // CompleteDailyLevel has recorded this win. Without a player the win is rewarded as the
        // first.
        SaveData();
        if (isWin) {
            PlayerManager* player = PlayerManager::Instance();
            RewardManager* rewards = RewardManager::Instance();
            const int times = player ? player->GetDailyModeFinishTimes(date.month, date.day, modeId) : 1;
            if (rewards) reward_ = rewards->GetDailyLevelReward(modeId, times);
        }
    }
    std::weak_ptr<bool> alive = alive_;
    endSequence_ = engine::Sequence::Create();
    endSequence_->AppendInterval(kResultWaitSeconds);
    endSequence_->AppendCallback([this, alive] {
        if (auto live = alive.lock(); live && *live) ShowResult();
    });
}

void GameChallenge::ShowResult() {
    // Only the sequence is dropped. endSequenceStarted_ stays true, so the game cannot end again
    // until LoadGame or QuitGame clears it.
    endSequence_.reset();
    if (UIControl* hub = UIControl::Instance())
        hub->ShowUITipWin(modeId, progressCount(), targetCount(), isWin, isWin ? reward_ : std::nullopt, {});
}

void GameChallenge::SaveData() {
    SetGameState(GameState::complete);
    // Score mode keeps its tally in the score, so it is copied into the progress here for
    // ShowResult to display.
    if (IsMode(DataConfig::Id_ScoreMode)) SetProgressCount(CurrentScore());
    BlockAnalytics* analytics = BlockAnalytics::Instance();
    if (!isWin) {
        if (analytics) analytics->FailDailyLevel(gameMode, levelId());
        return;
    }
    if (analytics) analytics->FinishDailyLevel(gameMode, levelId());
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    // A challenge of a past day skips the daily task but is still completed below under its own
    // date.
    if (engine::Application* app = engine::Application::CurrentOrNull();
        app && date.Date() >= app->clock().Today())
        player->FinishDailyTask();
    player->CompleteDailyLevel(date.month, date.day, modeId, levelId());
}

void GameChallenge::StopEndSequence() {
    endSequenceStarted_ = false;
    if (endSequence_) {
        endSequence_->Kill(false);
        endSequence_.reset();
    }
}

void GameChallenge::QuitGame() {
    StopEndSequence();
    SetCount(0, 0);
    // No mode matches -1, so a late GetScoreNPlayAnim or CanSpawnNewContainers does nothing for a
    // game that was quit.
    modeId = -1;
    GameLevelLogic::QuitGame();
}

}  // namespace ninefold
