/*
 * Runs the turn that the game modes share: picking up a piece, dragging it with a preview,
 * dropping it, clearing, scoring and preparing the next round. The pointer methods pass the held
 * piece along in movingContainer; a successful drop goes to AfterMatchLogic, which scores the
 * clear and hands over to NextRound. The board's clearList links these steps, so it is emptied at
 * the very end. gameState moves from start to playing with the first drop and to complete when
 * nothing fits. A game needs InitMainMapData for its board and NewGame or LoadGame to bind the
 * piece spawner before it is played.
 */
#include "modes/GameLevelLogic.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "analytics/BlockAnalytics.h"
#include "board/Block.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "effects/AudioManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/SaveBox.h"
#include "progress/DataSaveHelper.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "runtime/PropType.h"

namespace ninefold {

namespace {
constexpr float kEffectDelaySeconds = 0.2f;
constexpr float kReviveWaitSeconds = 0.5f;
constexpr int kRotationCoins = 100;
// Least height of the band cleared by a revive; a taller piece in the tray raises it.
constexpr int kMinReviveRows = 3;
}  // namespace

GameLevelLogic::GameLevelLogic()
    : gameScore(std::make_unique<GameScore>(0)),
      containerManager(std::make_unique<BlockContainerManager>()) {}

GameLevelLogic::~GameLevelLogic() {
    // Their steps point at this game.
    if (engine::Application::CurrentOrNull()) {
        if (reviveSequence) reviveSequence->Kill(false);
        if (containerManager) containerManager->ResetContainerList();
        // BindSpawner's sources capture this game without a liveness check, so the spawner must
        // let go of them before the object dies.
        if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance()) {
            spawner->SetScoreSource(nullptr);
            spawner->SetLeftSpacesSource(nullptr);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Per-frame callbacks

int GameLevelLogic::AddLevelLogicCallback(DelLevelLogic cb) {
    // Handles count up and are not reused, so an old handle can never remove a newer callback.
    const int handle = nextCallbackHandle_++;
    delLevelLogic.emplace_back(handle, std::move(cb));
    return handle;
}

// The entry is emptied, not erased, because this may be called from inside
// InvokeLevelLogicCallbacks; that method sweeps the empty entries out after its round.
void GameLevelLogic::RemoveLevelLogicCallback(int handle) {
    for (auto& entry : delLevelLogic)
        if (entry.first == handle) entry.second = nullptr;
}

void GameLevelLogic::InvokeLevelLogicCallbacks() {
    // A callback may add or remove callbacks (or end the game): run a snapshot of the
    // handles and look each one up again before calling it.
    std::vector<int> handles;
    handles.reserve(delLevelLogic.size());
    for (auto& entry : delLevelLogic) handles.push_back(entry.first);
    // A callback added during the round is not in the snapshot and first runs on the next call;
    // one removed during the round is skipped below.
    for (int handle : handles) {
        auto it = std::find_if(delLevelLogic.begin(), delLevelLogic.end(),
                               [handle](const auto& entry) { return entry.first == handle; });
        if (it == delLevelLogic.end() || !it->second) continue;
        // A copy is called, because a callback that removes itself or quits the game destroys the
        // stored one while it is still running.
        DelLevelLogic cb = it->second;
        cb();
    }
    std::erase_if(delLevelLogic, [](const auto& entry) { return !entry.second; });
}

// ---------------------------------------------------------------------------------------
// Set-up and tear-down

void GameLevelLogic::InitGame() {
    // The board, the save box and the spawn slots are kept, so a restart needs no new
    // InitMainMapData. State and mode end as none, and the starting mode has to set both
    // afterwards.
    strikeTimes = 0;
    isStrike = inStriking = pause = enableRotation = false;
    gameState = GameState::none;
    gameMode = GameMode::none;
    gameScore = std::make_unique<GameScore>(0);
    if (containerManager) containerManager->ResetContainerList();
    containerManager = std::make_unique<BlockContainerManager>();
    BindSpawner();
}

void GameLevelLogic::BindSpawner() {
    BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance();
    if (!spawner) return;
    // Sources rather than values: the spawner gets the score and the free space as they stand at
    // the moment it asks.
    spawner->SetScoreSource([this] { return CurrentScore(); });
    spawner->SetLeftSpacesSource([this] { return LeftSpacesInMainMap(); });
}

// A null map is allowed and leaves the game without board, save box and slots; the methods that
// need them then return early.
void GameLevelLogic::InitMainMapData(MainMap* map) {
    mainMap = map;
    extraArea = map ? map->extraArea.Get() : nullptr;
    spawnLocationList = map ? map->spawnLocations : SlotList{};
    if (SaveBox* box = extraArea.Get()) box->Init();
}

void GameLevelLogic::NewGame() {
    InitGame();
}

void GameLevelLogic::LoadGame() {
    InitGame();
}

void GameLevelLogic::LoadGame(int) {
    InitGame();
}

// Takes the game apart, leaving board and container manager empty. OnPointerDown and NextRound
// return early on that. InitGame builds a new manager but no board, so playing again also takes
// InitMainMapData.
void GameLevelLogic::QuitGame() {
    delLevelLogic.clear();
    spawnLocationList.clear();
    beforeMatchGameCB = nullptr;
    afterMatchGameCB = nullptr;
    movingContainer.Reset();
    isStrike = inStriking = pause = enableRotation = false;
    mainMap.Reset();
    extraArea.Reset();
    if (reviveSequence) {
        reviveSequence->Kill(false);
        reviveSequence.reset();
    }
    if (containerManager) {
        containerManager->ResetContainerList();
        containerManager.reset();
    }
    if (BlockContainerSpawnManager* spawner = BlockContainerSpawnManager::Instance()) {
        spawner->SetScoreSource(nullptr);
        spawner->SetLeftSpacesSource(nullptr);
    }
}

void GameLevelLogic::UpdateProgressText(engine::Text* textUI) {
    UpdateProgressText(textUI, progressCount_);
}

void GameLevelLogic::UpdateProgressText(engine::Text* textUI, int num) {
    if (textUI) textUI->SetText(std::to_string(num));
}

bool GameLevelLogic::InputBlocked() const {
    return containerManager && containerManager->IsRefreshing();
}

// ---------------------------------------------------------------------------------------
// Per frame

void GameLevelLogic::Update() {
    // In the start state neither the strike timer nor the logged game time runs; both begin with
    // the player's first drop.
    if (gameState != GameState::playing) return;
    if (inStriking) Timer();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogGameTimeSpan();
}

// ---------------------------------------------------------------------------------------
// Input

void GameLevelLogic::OnPointerDown(engine::PointerEventData& eventData) {
    // When the game is paused or over, a press counts as a release, so a piece still held is put
    // down.
    if (pause || GetOverState()) {
        OnPointerUp(eventData);
        return;
    }
    // While a refresh runs, its new pieces are still rising into their slots.
    if (InputBlocked() || movingContainer || !containerManager) return;
    engine::GameObject* hit = eventData.rawPointerPress.Get();
    if (!hit) return;
    // The press may hit a single square, so the piece is looked for among its parents.
    BlockContainer* piece = hit->GetComponentInParent<BlockContainer>();
    if (!piece) return;
    // Pieces that are no longer in the tray list cannot be picked up.
    const PieceList& list = containerManager->GetExistContainers();
    if (std::none_of(list.begin(), list.end(),
                     [piece](const engine::Ref<BlockContainer>& p) { return p == piece; }))
        return;
    movingContainer = piece;
    piece->UpdateYOffset();
    // With rotation on, a press may become a turn or a move: the start point is stored and OnDrag
    // decides. Otherwise the piece follows the finger at once.
    if (enableRotation) {
        piece->canRotate = true;
        piece->UpdateTouchPos(eventData.position, true);
    } else {
        piece->canMove = true;
        piece->ClickScale(gameMode == GameMode::Classic);
        piece->DragMove(eventData.position);
    }
}

void GameLevelLogic::OnDrag(engine::PointerEventData& eventData) {
    BlockContainer* piece = movingContainer.Get();
    if (!piece) return;
    // Once the finger's path counts as a move, canMove is set and the block below moves the piece
    // within this same event.
    if (enableRotation && piece->canRotate && !piece->canMove) {
        piece->UpdateTouchPos(eventData.position, false);
        piece->CheckIsMoveOrRotate();
        if (piece->canMove) {
            piece->ClickScale(gameMode == GameMode::Classic);
            piece->ShowRotationIcon(false);
        }
    }
    if (piece->canMove && mainMap) {
        // The piece moves before it is matched, and MatchLogic comes last because it lights
        // squares by the cells matched at the new position.
        piece->DragMove(eventData.position);
        piece->CheckInMoving();
        piece->MatchingByFirstBlock(*mainMap);
        MatchLogic();
    }
    // A pause or an end that arrives in the middle of a drag drops the piece immediately.
    if (pause || GetOverState()) OnPointerUp(eventData);
}

void GameLevelLogic::OnPointerUp(engine::PointerEventData&) {
    // Work on a separate reference: the turn below runs callbacks and may use up the piece, which
    // is why it is asked for again before its scale and moving state are reset.
    engine::Ref<BlockContainer> moving = movingContainer;
    BlockContainer* piece = moving.Get();
    if (!piece) {
        movingContainer.Reset();
        return;
    }
    // A turn writes several records (points, a prop's charge, the saved game): they
    // reach the disk together when the release has been handled.
    DataSaveHelper::Batch turn;
    // A press that never became a move is a tap and turns the piece. A symmetric piece would look
    // the same and is left alone. After a turn, whether the piece fits has to be worked out anew.
    if (piece->canRotate) {
        if (!piece->isSymmetry) {
            piece->RotateInClockWise();
            if (mainMap) mainMap->CheckContainerCanMatch(*piece);
        }
    } else if (piece->canMove) {
        ContainerLightControl(false);
        piece->StopShowTipMatchImage();
        SaveBox* box = extraArea.Get();
        // The save box wins over the board: a piece that could go to both is parked, and then
        // neither clears nor scores.
        if (piece->canPlaceinExtraArea && box && box->extraLocation) {
            piece->MoveToTransferStation(box->extraLocation.Get());
            JustMoved();
            if (enableRotation) piece->ShowRotationIcon(true);
        } else {
            // Runs before isMatch is read, and also for a drop that ends with the piece going
            // back.
            if (beforeMatchGameCB) beforeMatchGameCB();
            if (piece->isMatch && mainMap) {
                piece->Match();
                AfterMatchLogic();
            } else {
                piece->GoBackOriginPosition();
                if (enableRotation) piece->ShowRotationIcon(true);
            }
        }
    }
    if (BlockContainer* still = moving.Get()) {
        still->SetScale(false, true);
        still->ResetMovingState();
    }
    movingContainer.Reset();
}

void GameLevelLogic::MatchLogic() {
    BlockContainer* piece = movingContainer.Get();
    if (!piece || !mainMap) return;
    mainMap->CheckFullFilled(*piece);
    ContainerLightControl(true);
}

void GameLevelLogic::ContainerLightControl(bool detect) {
    BlockContainer* piece = movingContainer.Get();
    if (!piece) return;
    // All squares go dark first, so those lit for the previous position do not stay lit when the
    // piece moves on.
    for (auto& square : piece->blocks)
        if (square) square->StopHighLight();
    if (detect && IsContainerCanClear())
        for (auto& square : containerHighLightList)
            if (square) square->ShowHighLight();
}

// Collects the squares of the held piece whose matched cells lie in a group this drop would clear.
// A square where a full row and a full column cross is listed twice, once for each group.
bool GameLevelLogic::IsContainerCanClear() {
    containerHighLightList.clear();
    BlockContainer* piece = movingContainer.Get();
    if (!piece || !mainMap) return false;
    for (const auto& group : mainMap->canClearList)
        for (auto& square : piece->blocks) {
            BlockMap* cell = square ? square->MatchingMapBlock() : nullptr;
            if (!cell) continue;
            if (std::any_of(group.begin(), group.end(),
                            [cell](const engine::Ref<BlockMap>& c) { return c == cell; }))
                containerHighLightList.emplace_back(square.Get());
        }
    return !containerHighLightList.empty();
}

// ---------------------------------------------------------------------------------------
// The turn

void GameLevelLogic::AfterMatchLogic() {
    // The order matters: the piece leaves the tray before NextRound looks at what remains, the
    // blocks are cleared before sound and score read the clear count, and afterMatchGameCB sees
    // the new score.
    if (containerManager) containerManager->UseContainer(movingContainer.Get(), false);
    if (gameState == GameState::start) gameState = GameState::playing;
    if (mainMap) mainMap->ClearBlocks();
    PlayClearAudioCilpByType();
    GetScoreNPlayAnim();
    if (afterMatchGameCB) afterMatchGameCB();
    NextRound();
}

// Parking a piece counts as a turn without clear or score, but it can still bring new pieces or
// end the game.
void GameLevelLogic::JustMoved() {
    if (gameState == GameState::start) gameState = GameState::playing;
    NextRound();
}

void GameLevelLogic::NextRound() {
    if (!containerManager || !mainMap) return;
    if (CanSpawnNewContainers(containerManager->GetExistContainers())) {
        SpawnContainers(1);
        // New pieces arrive without rotation icon and charge callback, so the mode is applied to
        // the whole tray again.
        if (enableRotation) SetRotationOn(true);
    }
    // Refreshes canPlace on the pieces, which CheckIsNoSpace reads next. clearList goes last,
    // since scoring and afterMatchGameCB still use it earlier in the turn.
    mainMap->CheckAllContainersCanMatch(containerManager->GetExistContainers());
    CheckIsNoSpace(containerManager->GetExistContainers());
    mainMap->clearList.clear();
}

void GameLevelLogic::SpawnContainers(int index) {
    if (containerManager) containerManager->SpawnContainers(spawnLocationList, index);
}

// A piece parked in the save box does not hold up the supply: new pieces come when the tray is
// empty or when the parked one is all that is left.
bool GameLevelLogic::CanSpawnNewContainers(const PieceList& containerList) const {
    if (containerList.empty()) return true;
    const SaveBox* box = extraArea.Get();
    return box && containerList.size() == 1 && !box->GetEmpty() && containerList.front() &&
           containerList.front()->blockArea == BlockArea::extraArea;
}

bool GameLevelLogic::CheckIsNoSpace(const PieceList& containerList) {
    if (SaveBox* box = extraArea.Get()) {
        // A single piece can always be parked in the empty box, and CanSpawnNewContainers then
        // brings new ones, so the game goes on; the hint shows when parking is the only way. With
        // two pieces left, parking one brings nothing new, so the checks below decide.
        if (containerList.size() == 1 && box->GetEmpty()) {
            if (containerList.front() && !containerList.front()->canPlace) box->ShowHint();
            return false;
        }
        box->StopHint();
    }
    // An empty list has no placeable piece either and so completes the game. That is how a
    // challenge ends when its prepared pieces run out.
    if (std::any_of(containerList.begin(), containerList.end(),
                    [](const engine::Ref<BlockContainer>& p) { return p && p->canPlace; }))
        return false;
    if (enableRotation && AfterRotateCanPlace(containerList)) return false;
    gameState = GameState::complete;
    return true;
}

bool GameLevelLogic::AfterRotateCanPlace(const PieceList& containerList) const {
    if (!mainMap) return false;
    for (const auto& piece : containerList) {
        if (!piece || !piece->transferMatrix) continue;
        ShapeMatrixPtr turned = piece->transferMatrix;
        // Three quarter turns cover the other orientations; a fourth would give back the present
        // one, already judged by canPlace.
        for (int quarter = 0; quarter < 3; ++quarter) {
            turned = BlockContainer::MatrixTransfer(*turned);
            if (mainMap->CheckContainerCanPlaceByMatrix(*turned)) return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Scoring

void GameLevelLogic::GetScoreNPlayAnim() {
    // A drop that clears nothing earns points for its blocks; one that clears earns by the number
    // of groups, and more precisely by whether a strike is running. strikeTimes still counts the
    // earlier clears, because Timer adds this one on a later frame.
    if (!gameScore || !mainMap) return;
    const int clearCount = mainMap->GetClearCount();
    int points = 0;
    if (clearCount <= 0) {
        BlockContainer* piece = movingContainer.Get();
        points = gameScore->GetScoreNotClear(piece ? static_cast<int>(piece->blocks.size()) : 0);
    } else {
        points = gameScore->GetScoreCanClear(clearCount, strikeTimes > 0);
    }
    // The player's lasting totals grow in Classic alone; other modes keep their points within the
    // game.
    if (gameMode == GameMode::Classic) {
        if (PlayerManager* player = PlayerManager::Instance()) {
            player->AddUpTotoalScore(points, RewardManager::kMaxPhase);
            player->AddUpTargetScore(points);
            player->AddUpJigsawUnLockScore(points);
        }
    }
    if (clearCount > 0) {
        // Decided now, shown a little later: the values of this drop, not of the next.
        enum class PopUp { combo, score, strike } kind = PopUp::combo;
        engine::Vec3 position;
        // Two or more groups give a combo. A single group shows plain score when strikeTimes is 0
        // and a strike from 1 on, placed on a cell of the group.
        if (clearCount == 1) {
            kind = strikeTimes <= 0 ? PopUp::score : PopUp::strike;
            if (!mainMap->clearList.empty() && !mainMap->clearList.front().empty()) {
                const auto& group = mainMap->clearList.front();
                // For a cleared 3 by 3 square, index 4 is the middle of its nine entries; a row or
                // column uses its first cell.
                const size_t index = mainMap->sudokuClear && group.size() > 4 ? 4 : 0;
                if (BlockMap* cell = group[index].Get()) position = cell->transform().Position();
            }
        }
        // The callback captures values and not the game, so it may still fire after the game is
        // gone.
        engine::Sequence::Create()
            ->AppendInterval(kEffectDelaySeconds)
            ->AppendCallback([kind, position, points, clearCount] {
                AnimationController* effects = AnimationController::Instance();
                if (!effects) return;
                switch (kind) {
                    case PopUp::combo:
                        effects->PlayComBoAnim(points, clearCount);
                        break;
                    case PopUp::score:
                        effects->PlayScoreAnim(position, points);
                        break;
                    case PopUp::strike:
                        effects->PlayStrikeAnim(position, points);
                        break;
                }
            });
    }
    SetStrikeState(clearCount);
}

// Only marks the clear; Timer does the counting on the next update in the playing state.
void GameLevelLogic::SetStrikeState(int clearCount) {
    if (clearCount <= 0) return;
    isStrike = true;
    inStriking = true;
}

// Keeps a strike alive. After a clear, the next call refills the timer and raises strikeTimes, so
// a first clear scores at 0 and a second one in time scores at 1. When the timer falls below zero
// the count returns to 0, and the timer is refilled so that the next first clear finds time left.
void GameLevelLogic::Timer() {
    timer -= engine::Application::Current().time().deltaTime;
    if (timer >= 0) {
        if (isStrike) {
            timer = strikeTimer;
            isStrike = false;
            ++strikeTimes;
        }
    } else {
        isStrike = false;
        inStriking = false;
        timer = strikeTimer;
        strikeTimes = 0;
    }
}

void GameLevelLogic::PlayClearAudioCilpByType() {
    if (!mainMap) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const int clearCount = mainMap->GetClearCount();
    if (clearCount > 1) {
        audio->PlayInCombo();
    } else if (clearCount == 1 && !audio->mCombos.empty()) {
        const size_t index =
            std::min(static_cast<size_t>(std::max(strikeTimes, 0)), audio->mCombos.size() - 1);
        audio->PlayInStrike(audio->mCombos[index]);
    }
}

// ---------------------------------------------------------------------------------------
// Props

void GameLevelLogic::UseProp(BlockContainer* container) {
    // Called once a rotated piece has been placed, so turning costs nothing until then. A piece
    // whose shape is unchanged is free, and so is the tutorial.
    if (!container || !container->CheckShapeChanged() || gameMode == GameMode::Tutorial) return;
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    BlockAnalytics* analytics = BlockAnalytics::Instance();
    // A charge of the prop goes first; without one the turn is paid in coins and also logged as a
    // prop obtained.
    if (player->CanUseProp(PropType::rotate, 1)) {
        player->UseProp(PropType::rotate, 1);
    } else {
        player->UsePlayerCoins(kRotationCoins);
        if (analytics) analytics->LogGetProp(PropType::rotate, true);
    }
    if (analytics) analytics->LogUseProp(PropType::rotate);
}

void GameLevelLogic::SetRotationOn(bool isOn, Callback<>) {
    if (!containerManager) return;
    PieceList& list = containerManager->GetExistContainers();
    enableRotation = isOn;
    for (auto& piece : list) {
        if (!piece) continue;
        if (isOn) {
            piece->ShowRotationIcon(true);
            // The callback holds a Ref, so if the piece is gone by then UseProp gets null and
            // returns.
            engine::Ref<BlockContainer> ref = piece;
            piece->afterMatchCallBack = [this, ref] { UseProp(ref.Get()); };
        } else {
            piece->afterMatchCallBack = nullptr;
            piece->ShowRotationIcon(false);
            piece->ResetRotationState(false);
        }
    }
    // Switching off resets the pieces' rotation, so what fits must be checked again in a running
    // game.
    if (!isOn && gameState == GameState::playing && mainMap) mainMap->CheckAllContainersCanMatch(list);
}

bool GameLevelLogic::ReloadContainerList(Callback<>, int spawnPlanIndex) {
    if (!containerManager) return false;
    // The follow-up waits for the refresh to finish and checks manager and board again, as the
    // game may have been quit meanwhile. It repeats NextRound's checks, so a refresh can also end
    // the game.
    return containerManager->RefreshContainers(spawnLocationList, spawnPlanIndex, [this] {
        if (enableRotation) SetRotationOn(true);
        if (!containerManager || !mainMap) return;
        mainMap->CheckAllContainersCanMatch(containerManager->GetExistContainers());
        CheckIsNoSpace(containerManager->GetExistContainers());
        TrayRefreshed();
    });
}

void GameLevelLogic::DoClearBlocks() {
    if (mainMap) mainMap->ClearBlocks();
}

float GameLevelLogic::LeftSpacesInMainMap() const {
    // With no board yet, the spawner is told that everything is free.
    return mainMap ? mainMap->GetEmptyPercent() : 1.0f;
}

// Revives a stuck game by clearing a band of full rows at a random height, as tall as the tallest
// tray piece and at least 3 rows. gameState is not changed here, so a completed game stays
// complete until the caller sets it.
void GameLevelLogic::ClearBlocksRandomlyReward() {
    if (!mainMap || !containerManager) return;
    int maxRows = kMinReviveRows;
    for (const auto& piece : containerManager->GetExistContainers())
        if (piece && piece->transferMatrix) maxRows = std::max(maxRows, piece->transferMatrix->Rows());
    const int side = mainMap->maxRowCloumn;
    // The band never holds the top or the bottom row.
    const int lastFirstRow = std::max(1, side - maxRows - 1);
    // On a 9-row board with a band of 3, lastFirstRow is 9 - 3 - 1 = 5, so the lowest band covers
    // rows 5 to 7 and row 8 stays. The max with 1 above keeps the range from being empty.
    const int first = engine::Application::Current().random().Range(1, lastFirstRow + 1);
    // The board changes at once, so that a save right after the revive stores the
    // cleared band; only the wait afterwards is timed.
    for (auto& cell : mainMap->GetFilledMapBlocks()) {
        BlockMap* c = cell.Get();
        if (!c || c->location.rowIndex < first || c->location.rowIndex >= first + maxRows) continue;
        c->ShowHighLight();
        c->MiniusClearCount(2);
        c->PlayClearedAnim();
    }
    // The freed rows change what fits, so canPlace is refreshed before the player goes on.
    mainMap->CheckAllContainersCanMatch(containerManager->GetExistContainers());
    // A revive during the wait of an earlier one starts the wait afresh. The sequence itself
    // carries nothing but that wait.
    if (reviveSequence) reviveSequence->Kill(false);
    reviveSequence = engine::Sequence::Create();
    reviveSequence->AppendInterval(kReviveWaitSeconds);
}

}  // namespace ninefold
