/*
 * Plays the game through its own screens, by sending pointer events and stepping the application
 * frame by frame. PlayGames enters a game, repeats PlayTurn and calls FinishGame when a game is
 * over. A turn reads the board and pieces into a BotSituation, has the brain or the random chooser
 * pick a move, carries it out as taps and a drag, and compares the board with the bot's own idea
 * of the rules. Waiting goes through WaitFor and is measured in game time. A step that cannot go
 * on leaves its reason through Fail, and the run stops.
 */
#include "bot/BotPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "ads/AdSdk.h"
#include "board/BlockMap.h"
#include "board/BlockState.h"
#include "board/MainMap.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"
#include "runtime/PropType.h"
#include "shell/UIControl.h"
#include "ui/PropItem.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipDailyTask.h"
#include "ui/UITipHelp.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/UIWin.h"

namespace ninefold {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Screen pixels of the first move: beyond the game's tap-or-drag distance, so the
// piece is lifted (and not turned) even while the rotate switch is on.
constexpr float kLiftPixels = 3 * BlockContainer::kMoveThreshold;
// Attempts at one move before the bot gives up on the game.
constexpr int kMoveAttempts = 3;

bool Shown(const UIDialog* dialog) {
    return dialog && dialog->IsShow();
}

bool Ready(const UIDialog* dialog) {
    // Shown and done opening: its buttons take taps (a dialog shown without animation
    // never leaves IDLE).
    if (!Shown(dialog)) return false;
    switch (dialog->state) {
        case ReadyState::IDLE:
        case ReadyState::READY:
        case ReadyState::OPEN_ANIM_COMPLETE:
            return true;
        default:
            return false;
    }
}

bool Tappable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

}  // namespace

int BotStats::BestScore() const {
    return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

// The start value 0.0 makes the sum a double; a plain 0 would add up in int.
double BotStats::MeanScore() const {
    if (scores.empty()) return 0;
    return std::accumulate(scores.begin(), scores.end(), 0.0) / static_cast<double>(scores.size());
}

BotPlayer::BotPlayer(engine::Application& app, Options options)
    : app_(app), options_(options), careless_(options.seed) {}

// Lists the possible moves and draws one, so a piece with 40 places has 40 entries against one for
// its move to the box. Pieces are tried as they lie, so this chooser spends no rotation. An empty
// list gives Kind::none, which PlayTurn treats like the brain's answer.
BotMove BotPlayer::ChooseAtRandom(const BotSituation& s) {
    std::vector<BotMove> moves;
    auto places = [&](int index, const ShapeMatrix& shape) {
        for (int r = 0; r < BotBoard::kSide; ++r)
            for (int c = 0; c < BotBoard::kSide; ++c)
                if (s.board.Fits(shape, r, c)) moves.push_back({BotMove::Kind::place, index, 0, r, c});
    };
    for (size_t i = 0; i < s.tray.size(); ++i) {
        places(static_cast<int>(i), s.tray[i].shape);
        if (s.hasBox && !s.box) moves.push_back({BotMove::Kind::toBox, static_cast<int>(i), 0, 0, 0});
    }
    if (s.box) places(-1, s.box->shape);
    if (moves.empty()) return {};
    return moves[static_cast<size_t>(careless_.Range(0, static_cast<int>(moves.size())))];
}

UIControl* BotPlayer::Hub() const {
    return UIControl::Instance();
}

// Game, Map and CurrentScore start here and pass a missing hub or screen on as null or 0, so
// callers can ask at any time, even before the game scene is up.
UIGame* BotPlayer::Screen() const {
    UIControl* hub = Hub();
    return hub ? hub->uiGame.Get() : nullptr;
}

GameSudoku* BotPlayer::Game() const {
    UIGame* screen = Screen();
    return screen ? screen->Classic() : nullptr;
}

MainMap* BotPlayer::Map() const {
    UIGame* screen = Screen();
    return screen ? screen->mainMap.Get() : nullptr;
}

int BotPlayer::CurrentScore() const {
    GameSudoku* game = Game();
    return game ? game->CurrentScore() : 0;
}

void BotPlayer::Fail(std::string what) {
    lastError_ = std::move(what);
}

// Two different times meet here: options_.frameSeconds is the game time that one step advances,
// while stats_.frameSeconds adds up the real time the step took.
void BotPlayer::Frame() {
    const auto start = Clock::now();
    app_.Step(options_.frameSeconds);
    stats_.frameSeconds += SecondsSince(start);
}

// The limit is game time, turned into whole frames: 0.5 s at 0.25 s a frame is 2 frames, with
// ready asked up to 3 times, the last time after the final frame. Some callers tap inside ready;
// the frames such a tap runs are not counted against the limit.
bool BotPlayer::WaitFor(const std::function<bool()>& ready, float maxSeconds) {
    const int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (ready()) return true;
        Frame();
    }
    return ready();
}

engine::Vec2 BotPlayer::ScreenOf(engine::Vec2 world) const {
    return engine::Camera(app_.screen()).WorldToScreen(world);
}

engine::Vec2 BotPlayer::ScreenPointOf(const engine::GameObject& object) const {
    return ScreenOf(object.transform().Position().xy());
}

// A frame runs after the press and another after the release, so the game sees them in separate
// frames. Only the event handlers are timed as logic; the frames are timed by Frame.
void BotPlayer::Tap(engine::Vec2 screen) {
    engine::EventSystem& events = app_.events();
    auto start = Clock::now();
    events.PointerDown(screen);
    stats_.logicSeconds += SecondsSince(start);
    Frame();
    start = Clock::now();
    events.PointerUp(screen);
    stats_.logicSeconds += SecondsSince(start);
    Frame();
}

void BotPlayer::TapObject(const engine::GameObject* object) {
    if (object) Tap(ScreenPointOf(*object));
}

// The order of this list gives BotMove::trayIndex its meaning: ReadSituation builds the tray from
// it and Play looks the piece up in a fresh list, so both must sort alike. Names are compared as
// text, which would put a slot ending in 10 before one ending in 2.
std::vector<BlockContainer*> BotPlayer::TrayPieces() const {
    std::vector<BlockContainer*> pieces;
    GameSudoku* game = Game();
    if (!game || !game->containerManager) return pieces;
    for (auto& ref : game->Containers())
        if (BlockContainer* piece = ref.Get();
            piece && piece->blockArea != BlockArea::extraArea && piece->transferMatrix)
            pieces.push_back(piece);
    // Slot order, so that the same tray reads the same however it was built.
    std::sort(pieces.begin(), pieces.end(), [](BlockContainer* a, BlockContainer* b) {
        const engine::GameObject* pa = a->gameObject()->parent();
        const engine::GameObject* pb = b->gameObject()->parent();
        return (pa ? pa->name() : std::string()) < (pb ? pb->name() : std::string());
    });
    return pieces;
}

BlockContainer* BotPlayer::BoxPiece() const {
    GameSudoku* game = Game();
    if (!game || !game->containerManager) return nullptr;
    for (auto& ref : game->Containers())
        if (BlockContainer* piece = ref.Get();
            piece && piece->blockArea == BlockArea::extraArea && piece->transferMatrix)
            return piece;
    return nullptr;
}

// Only the filled state counts as filled; a cell in another state reads as empty to the bot.
BotBoard BotPlayer::ReadBoard() const {
    BotBoard board;
    if (MainMap* map = Map())
        for (int r = 0; r < BotBoard::kSide; ++r)
            for (int c = 0; c < BotBoard::kSide; ++c)
                if (BlockMap* cell = map->GetBlockMap(r, c))
                    board.Set(r, c, cell->GetBlockState() == BlockState::filled);
    return board;
}

BotSituation BotPlayer::ReadSituation() const {
    BotSituation s;
    s.board = ReadBoard();
    for (BlockContainer* piece : TrayPieces()) s.tray.push_back({piece->id, *piece->transferMatrix});
    if (BlockContainer* piece = BoxPiece()) s.box = BotPiece{piece->id, *piece->transferMatrix};
    GameSudoku* game = Game();
    s.hasBox = game && game->extraArea;
    // Items in hand and items that the coins would buy count alike, with the division rounding
    // down: 2 items and 250 coins at a propCost of 100 make 4 rotations.
    if (PlayerManager* player = PlayerManager::Instance())
        s.rotations = std::max(0, player->GetProp(PropType::rotate)) +
                      std::max(0, player->GetPlayerCoins()) / PropItem::propCost;
    // The switch is on the game screen only when it has a rotate item.
    UIGame* screen = Screen();
    const bool hasSwitch =
        screen && std::any_of(screen->propItems.begin(), screen->propItems.end(),
                              [](auto& item) { return item && item->propType == PropType::rotate; });
    if (!hasSwitch) s.rotations = 0;
    // A clear soon after the last one scores the streak's extra points.
    if (game && game->inStriking) s.streakDrops = BotBrain::kStreakDrops;
    return s;
}

// Holds when a press would reach a piece at rest: the game is running and takes input, no listed
// dialog covers it, and no piece is on the move. Box and tray pieces are both checked, since
// DragPiece and TurnPiece aim at where a piece lies now.
bool BotPlayer::ReadyForMove() const {
    GameSudoku* game = Game();
    UIGame* screen = Screen();
    if (!game || !screen || !screen->IsShow() || app_.paused()) return false;
    if (game->gameState != GameState::start && game->gameState != GameState::playing) return false;
    if (game->InputBlocked() || game->movingContainer || game->GetPuase()) return false;
    UIControl* hub = Hub();
    if (hub && (Shown(hub->uiTipPause.Get()) || Shown(hub->uiWin.Get()) || Shown(hub->uiTipRate.Get())))
        return false;
    for (auto& ref : game->Containers()) {
        BlockContainer* piece = ref.Get();
        if (!piece) continue;
        // A piece still sliding into its slot or turning cannot be taken where it lies.
        if (piece->IsTurning() || piece->transform().LocalPosition().xy().Length() > 1.0f) return false;
    }
    return true;
}

bool BotPlayer::GameOver() const {
    GameSudoku* game = Game();
    return game && game->gameState == GameState::complete;
}

// Starts from the home screen or from a game already open, and does nothing but set the start
// score in the second case. Dialogs over home are closed before Play is tapped, as they would lie
// in the way. A game that is over at once still counts as entered; PlayTurn reports its end.
bool BotPlayer::EnterGame() {
    UIControl* hub = Hub();
    if (!hub) {
        Fail("the game scene has no screen hub");
        return false;
    }
    // Past start-up onto the home screen, or back to a game left open.
    WaitFor([&] { return Ready(hub->uiHome.Get()) || ReadyForMove(); }, 5.0f);
    // A first start opens the guide over home: the bot closes it, as a player may.
    if (UITipHelp* help = hub->uiTipHelp.Get()) {
        WaitFor([&] { return Ready(hub->uiTipHelp.Get()); }, 2.0f);
        if (help->backButton) TapObject(help->backButton->gameObject());
        if (!WaitFor([&] { return !hub->uiTipHelp; }, 2.0f)) {
            Fail("the guide over the home screen did not close");
            return false;
        }
    }
    if (!ReadyForMove()) {
        UIHome* home = hub->uiHome.Get();
        if (!Ready(home) || !home->btnPlay) {
            Fail("the home screen did not come up");
            return false;
        }
        // The daily reminder may come with the home screen: the bot declines it.
        if (hub->uiTipDailyTask) {
            // The condition itself taps the close button whenever the dialog is ready for it, and
            // is met once the hub no longer holds the dialog.
            WaitFor(
                [&] {
                    UITipDailyTask* tip = hub->uiTipDailyTask.Get();
                    if (tip && Ready(tip) && Tappable(tip->btnClose.Get()))
                        TapObject(tip->btnClose->gameObject());
                    return !hub->uiTipDailyTask;
                },
                3.0f);
        }
        // Read before the tap on Play, which leaves the home screen.
        resumed_ = home->hasGameRecord;
        TapObject(home->btnPlay->gameObject());
        // A stored game may have no move left: it ends as soon as it is continued.
        if (!WaitFor([&] { return ReadyForMove() || GameOver(); }, 5.0f)) {
            Fail("Play on the home screen did not lead into a game");
            return false;
        }
        turnsThisGame_ = 0;
    }
    startScore_ = CurrentScore();
    if (onGameStart) onGameStart(*this);
    return true;
}

// Makes one move, either a drop or a move into the box; both count as a turn. The result tells
// PlayGames what to do next: go on, finish the game or stop.
BotPlayer::TurnResult BotPlayer::PlayTurn() {
    auto over = [&] { return GameOver(); };
    if (!WaitFor([&] { return ReadyForMove() || over(); }, 5.0f)) {
        Fail("the game did not become ready for a move");
        return TurnResult::stuck;
    }
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        if (over()) return TurnResult::gameOver;
        // Read anew for each attempt, because a failed one may have left a piece turned, and the
        // old quarter turns would then be wrong.
        BotSituation situation = ReadSituation();
        const auto start = Clock::now();
        BotMove move = options_.randomMoves ? ChooseAtRandom(situation) : brain_.Choose(situation);
        stats_.thinkSeconds += SecondsSince(start);
        if (!move) {
            // The game notices the end within a frame of the last move.
            if (WaitFor(over, 0.5f)) return TurnResult::gameOver;
            Fail("nothing to play, yet the game goes on:\n" + situation.board.ToString());
            return TurnResult::stuck;
        }
        if (Play(move)) {
            CheckPrediction(situation, move);
            ++stats_.turns;
            ++turnsThisGame_;
            if (onTurn) onTurn(*this);
            return TurnResult::played;
        }
        ++stats_.misses;
        WaitFor([&] { return ReadyForMove() || over(); }, 2.0f);
    }
    Fail("the game took none of three attempts at a move");
    return TurnResult::stuck;
}

// Replays the move on the board read before it and compares the outcome with the game's board. A
// move into the box must leave the board as it was. The shape is turned here in the same way as in
// Play, since the situation holds it as it lay before the move.
void BotPlayer::CheckPrediction(const BotSituation& before, const BotMove& move) {
    // The board is final as soon as the drop is handled (only the animation follows), so
    // the bot's own picture of the rules can be held against the game's after every move.
    // Obstacles take several clears, which the picture does not model.
    if (MainMap* map = Map())
        for (int r = 0; r < BotBoard::kSide; ++r)
            for (int c = 0; c < BotBoard::kSide; ++c)
                if (BlockMap* cell = map->GetBlockMap(r, c); cell && cell->clearCount > 1) return;
    BotBoard expected = before.board;
    if (move.kind == BotMove::Kind::place) {
        const BotPiece* piece = nullptr;
        if (move.trayIndex >= 0 && move.trayIndex < static_cast<int>(before.tray.size()))
            piece = &before.tray[static_cast<size_t>(move.trayIndex)];
        else if (move.trayIndex < 0 && before.box)
            piece = &*before.box;
        if (!piece) return;
        ShapeMatrix shape = piece->shape;
        for (int i = 0; i < move.quarterTurns; ++i) shape = *BlockContainer::MatrixTransfer(shape);
        expected.Place(shape, move.row, move.column);
    }
    const BotBoard now = ReadBoard();
    if (now == expected) return;
    // Each difference is counted, but only the first is kept as text.
    if (stats_.disagreements++ == 0)
        firstDisagreement_ = "expected:\n" + expected.ToString() + "the game has:\n" + now.ToString();
}

// Carries out a move and answers from the game's state whether it was taken, not from the gestures
// having been sent. Turning comes before the drag, and if the piece does not end up in the
// expected orientation nothing is dragged; PlayTurn then counts a miss and chooses again.
bool BotPlayer::Play(const BotMove& move) {
    std::vector<BlockContainer*> tray = TrayPieces();
    BlockContainer* piece = nullptr;
    if (move.trayIndex >= 0 && move.trayIndex < static_cast<int>(tray.size()))
        piece = tray[static_cast<size_t>(move.trayIndex)];
    else if (move.trayIndex < 0)
        piece = BoxPiece();
    if (!piece) return false;
    // Frames run during the turn and the drag, and the piece may be gone after them, so the box
    // check below goes through this reference.
    engine::Ref<BlockContainer> ref(piece);
    const bool toBox = move.kind == BotMove::Kind::toBox;
    if (!toBox && move.quarterTurns > 0) {
        ShapeMatrix expected = *piece->transferMatrix;
        for (int i = 0; i < move.quarterTurns; ++i) expected = *BlockContainer::MatrixTransfer(expected);
        if (!TurnPiece(*piece, move.quarterTurns, expected)) return false;
    }
    const int scoreBefore = CurrentScore();
    DragPiece(*piece, toBox, move.row, move.column);
    if (toBox) {
        if (!ref || ref->blockArea != BlockArea::extraArea) return false;
        ++stats_.boxMoves;
        return true;
    }
    // Every drop scores at least its squares. (The piece itself may be back on offer at
    // once: the next wave reuses pieces of the same shape.)
    const bool dropped = CurrentScore() > scoreBefore;
    if (dropped && move.quarterTurns > 0) ++stats_.turnedDrops;
    return dropped;
}

// Taps only when rotation is off, and answers with the game's own flag afterwards, so a tap that
// had no effect is reported as false.
bool BotPlayer::SwitchRotationOn() {
    GameSudoku* game = Game();
    UIGame* screen = Screen();
    if (!game || !screen) return false;
    if (game->enableRotation) return true;
    for (auto& item : screen->propItems)
        if (item && item->propType == PropType::rotate) TapObject(item->gameObject());
    return game->enableRotation;
}

// Sends one tap per quarter turn and waits for each turn to end before the next, as a tap during
// the turn could be lost. The closing comparison with the expected matrix catches a lost or extra
// turn before the piece is dropped in the wrong orientation.
bool BotPlayer::TurnPiece(BlockContainer& piece, int quarterTurns, const ShapeMatrix& expected) {
    if (!SwitchRotationOn()) return false;
    engine::Ref<BlockContainer> ref(&piece);
    for (int i = 0; i < quarterTurns && ref; ++i) {
        Tap(ScreenPointOf(*ref->triggerArea->gameObject()));
        WaitFor([&] { return !ref || !ref->IsTurning(); }, 1.0f);
    }
    return ref && ref->transferMatrix && *ref->transferMatrix == expected;
}

// Works backwards from the target to the finger. With the cell at (2, 3) and the first block at
// (-0.5, 1) from the piece's centre, the centre must come to (2.5, 2); with a yOffset of 1.5 the
// finger goes to (2.5, 0.5), since the piece hangs that far above it. The offset is taken from the
// piece's present position and size, so the piece must already be lifted. For the box the row and
// column are not used.
engine::Vec2 BotPlayer::FingerFor(engine::Application& app, MainMap& map, const BlockContainer& piece,
                                  bool toBox, int anchorRow, int anchorColumn) {
    engine::Vec2 at;
    if (toBox && map.extraArea) {
        at = map.extraArea->transform().Position().xy();
    } else {
        BlockMap* cell = map.GetBlockMap(anchorRow, anchorColumn);
        const engine::Vec2 offset =
            piece.firstBlock->transform().Position().xy() - piece.transform().Position().xy();
        at = (cell ? cell->transform().Position().xy() : piece.transform().Position().xy()) - offset;
    }
    return engine::Camera(app.screen()).WorldToScreen({at.x, at.y - piece.yOffset});
}

// Presses, lifts, moves and releases, with a frame after each event so that the game can follow.
// Handler time goes to logicSeconds and the frames to frameSeconds. Should the piece or the map be
// gone after the lift, the target stays at the lift point and the release still happens, so no
// press is left open.
void BotPlayer::DragPiece(BlockContainer& piece, bool toBox, int row, int column) {
    engine::EventSystem& events = app_.events();
    engine::Ref<BlockContainer> ref(&piece);
    auto timed = [&](auto&& call) {
        const auto start = Clock::now();
        call();
        stats_.logicSeconds += SecondsSince(start);
    };
    const engine::Vec2 from = ScreenPointOf(*piece.triggerArea->gameObject());
    timed([&] { events.PointerDown(from); });
    Frame();
    // Lifted (and scaled) by the first move; the target is measured after it.
    const engine::Vec2 lift{from.x, from.y + kLiftPixels};
    timed([&] { events.PointerMove(lift); });
    Frame();
    MainMap* map = Map();
    engine::Vec2 to = lift;
    if (ref && map) {
        // The move names the cell for the shape's top-left element, but FingerFor aims the first
        // block, which may sit elsewhere in the shape: with the first block in column 1 of the
        // shape, a move to column 4 aims at column 5.
        const Location anchor = ref->firstBlock->location;
        to = FingerFor(app_, *map, *ref, toBox, row + anchor.rowIndex, column + anchor.cloumnIndex);
    }
    // At least one step, so that the finger reaches the target before the release; with 4 steps it
    // stands at 0.25, 0.5, 0.75 and 1 of the way.
    const int steps = std::max(1, options_.dragSteps);
    for (int i = 1; i <= steps; ++i) {
        const engine::Vec2 at =
            engine::Vec2::Lerp(lift, to, static_cast<float>(i) / static_cast<float>(steps));
        timed([&] { events.PointerMove(at); });
        Frame();
    }
    timed([&] { events.PointerUp(to); });
    Frame();
}

// Takes a finished game from its end to the next state: the same game revived, a new game, or the
// result screen left open when startNext is false. A return of true with revived set means that
// the old game goes on.
bool BotPlayer::FinishGame(bool& revived, bool startNext) {
    revived = false;
    UIControl* hub = Hub();
    if (!hub) {
        Fail("the game scene has no screen hub");
        return false;
    }
    // The end sequence runs first (the no-space banner, the records); a rating request may
    // come before the result screen: the bot declines it, as most players do.
    bool atResult = WaitFor(
        [&] {
            // Asked before each frame, so the rating request is closed whenever it turns up during
            // the wait.
            if (UITipRate* rate = hub->uiTipRate.Get(); Ready(rate) && Tappable(rate->closeButton.Get()))
                TapObject(rate->closeButton->gameObject());
            return Ready(hub->uiWin.Get());
        },
        15.0f);
    if (!atResult) {
        Fail("the result screen did not come after the game's end");
        return false;
    }
    UIWin* result = hub->uiWin.Get();
    // The score the result screen shows, before a new game resets it.
    const int finalScore = CurrentScore();
    AdSdk* ads = AdSdk::Instance();
    const bool videoReady = ads && (ads->IsVideoReady() || ads->IsRewardInterstitialReady());
    // A revived game returns before games and scores are touched, so it is counted once, at its
    // final end, and turnsThisGame_ keeps running.
    if (options_.takeRevive && videoReady && Tappable(result->btnAdRevive.Get())) {
        TapObject(result->btnAdRevive->gameObject());
        // The bot watches the video to its end.
        if (ads->IsShowing()) ads->DeliverResult(true);
        if (WaitFor([&] { return ReadyForMove(); }, 5.0f)) {
            revived = true;
            ++stats_.revives;
            return true;
        }
        Fail("the revive did not lead back into the game");
        return false;
    }
    ++stats_.games;
    stats_.scores.push_back(finalScore);
    // Called before New game is tapped, while the turn count still belongs to the finished game.
    if (onGameEnd) onGameEnd(*this, finalScore, turnsThisGame_);
    if (!startNext) return true;
    if (!Tappable(result->btnNewGame.Get())) {
        Fail("the result screen has no New game button to tap");
        return false;
    }
    TapObject(result->btnNewGame->gameObject());
    // The score of 0 makes sure that the game now ready is the new one.
    if (!WaitFor([&] { return ReadyForMove() && CurrentScore() == 0; }, 5.0f)) {
        Fail("New game on the result screen did not start a game");
        return false;
    }
    turnsThisGame_ = 0;
    startScore_ = 0;
    resumed_ = false;
    if (onGameStart) onGameStart(*this);
    return true;
}

// Pauses the application for a frame, then reads the stored record back and hands its score to
// onSave, or -1 when there is no PlayerManager or no record. The callback runs while the
// application is still paused; the frame after resuming lets the game take up again before the
// next turn.
void BotPlayer::SaveByBackground() {
    app_.SetPaused(true);
    Frame();
    int stored = -1;
    if (PlayerManager* player = PlayerManager::Instance())
        if (auto record = player->LoadHistroySudokuLevel()) stored = record->score;
    ++stats_.saves;
    if (onSave) onSave(*this, stored);
    app_.SetPaused(false);
    Frame();
}

// games is compared with the count in stats_, which runs on over several calls, so it is a total
// and not a number of further games. stop is asked between turns, and a run it ends still returns
// true; false means that a step failed and lastError_ says why.
bool BotPlayer::PlayGames(int games, const std::function<bool()>& stop) {
    if (!EnterGame()) return false;
    while (stats_.games < games && !(stop && stop())) {
        switch (PlayTurn()) {
            case TurnResult::played:
                // The test for a positive turnsPerSave comes first and keeps the remainder from
                // dividing by 0. A value of 10 saves after turns 10, 20 and so on of each game.
                if (options_.turnsPerSave > 0 && turnsThisGame_ % options_.turnsPerSave == 0)
                    SaveByBackground();
                break;
            case TurnResult::gameOver: {
                bool revived = false;
                // A next game is started only if this one does not complete the number asked for:
                // with 2 of 3 games counted, 2 + 1 < 3 is false and the result screen stays open.
                if (!FinishGame(revived, stats_.games + 1 < games)) return false;
                break;
            }
            case TurnResult::stuck:
                return false;
        }
    }
    return true;
}

}  // namespace ninefold
