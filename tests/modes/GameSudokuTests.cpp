/*
 * Checks the classic game across whole application runs: what it stores, what it resumes or
 * refuses, how it ends, and how revive, new-best and phase-gift effects behave. Saved writes the
 * expected store text by hand, and the tests compare it with the stored string as a whole. The
 * fixture can start the application again on the same data folder, so records and the saved game
 * carry over from one run to the next. Pieces are moved by simulated drags, and a pause of the
 * application triggers a save. A drag ends without stepping a frame, which lets a test act between
 * the drop and what follows it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/SaveBox.h"
#include "progress/PlayerManager.h"
#include "progress/RewardManager.h"
#include "shell/UIControl.h"
#include "support/BoardScene.h"
#include "support/GameHarness.h"
#include "support/LevelLogicDriver.h"

namespace modes_test {
namespace {

using ninefold::BlockArea;
using ninefold::BlockContainer;
using ninefold::BlockState;
using ninefold::GameState;
using ninefold::PlayerManager;

// The preference key of the saved game. A text that cannot be used is kept under the same key with
// "_corrupt" added.
constexpr const char* kKey = "SudokuLevel";

// A saved classic game as the store holds it, written out by hand so that the stored
// text is checked member by member.
struct Saved {
    // As the tests use it, 0 is a game just created, 1 one left before its first move, and 2 one
    // that can be resumed.
    int state = 2;
    int score = 0;
    std::vector<std::string> board;  // rows of digits, top row first; missing ones are 0
    // Slot numbers of the pieces in the tray. The boxed piece has no entry here although its shape
    // is listed in ids, so ids is then one longer.
    std::vector<int> locIds;
    std::vector<int> ids;
    // Shape of the piece in the save box, -1 for none. With slots {0, 2}, ids {3, 6, 12} and extra
    // 6, the 3 is in slot 0, the 12 in slot 2 and the 6 in the box.
    int extra = -1;
    bool revived = false;
    bool breaking = false;

    // The comma operator assigns first and then yields the object itself, so the setters chain. A
    // chain begun on a temporary must be copied or turned into text within the same statement, as
    // the tests do.
    Saved& State(int v) { return state = v, *this; }
    Saved& Score(int v) { return score = v, *this; }
    Saved& Board(std::vector<std::string> v) { return board = std::move(v), *this; }
    Saved& Slots(std::vector<int> v) { return locIds = std::move(v), *this; }
    Saved& Ids(std::vector<int> v) { return ids = std::move(v), *this; }
    Saved& Extra(int v) { return extra = v, *this; }
    Saved& Revived() { return revived = true, *this; }

    // No spaces after the commas, because the result is compared as text: {3, 6, 12} gives
    // "[3,6,12]" and an empty list "[]".
    static std::string Ints(const std::vector<int>& values) {
        return "[" + fmt::format("{}", fmt::join(values, ",")) + "]";
    }
    // Makes nine rows of nine whatever was given: Board({"111"}) becomes a first row of three ones
    // and six zeros, followed by eight rows of zeros.
    std::string Matrix() const {
        std::vector<std::string> rows;
        for (size_t r = 0; r < 9; ++r) {
            std::vector<int> row(9, 0);
            // The row index is tested before board[r] is read, so missing and short rows simply
            // stay zero.
            for (size_t c = 0; r < board.size() && c < board[r].size() && c < 9; ++c)
                row[c] = board[r][c] - '0';
            rows.push_back(Ints(row));
        }
        return "[" + fmt::format("{}", fmt::join(rows, ",")) + "]";
    }
    std::string Text() const {
        // Doubled braces come out as single ones. The arguments fill the placeholders in order,
        // and the order of the members matters too, since whole strings are compared.
        return fmt::format(
            R"({{"gameState":{},"score":{},"containerWeightList":null,"mapInfo":{{"containerLocationsName":null,)"
            R"("mapData":null,"containerLocIds":{},"containersId":{},"extraContainerId":{},"mapMatrix":{}}},)"
            R"("hasRevived":{},"hasBreakingRecord":{},"gameMode":0}})",
            state, score, Ints(locIds), Ints(ids), extra, Matrix(), revived, breaking);
    }
};

// Every other cell filled: no two empty cells touch, so only a single square fits, and
// no group is complete.
const std::vector<std::string> kChecker = {"010101010", "101010101", "010101010", "101010101", "010101010",
                                           "101010101", "010101010", "101010101", "010101010"};

class ClassicGameTest : public ::testing::Test {
  protected:
    ClassicGameTest() { Boot(); }
    ~ClassicGameTest() override { game.reset(); }

    // Starts the application on the test's data folder: the records, the board scene
    // and a classic game played through the canvas as the game screen plays it.
    void Boot() {
        // The game was built on the old scene's map, so it goes before the harness.
        game.reset();
        // Ends the old application before the new one is made; assigning a new harness directly
        // would have both alive for a moment.
        harness.reset();
        testing_support::HarnessOptions options;
        // The folder outlives each harness, which is what makes a second Boot the player's next
        // run.
        options.dataDir = folder.path();
        harness = std::make_unique<testing_support::GameHarness>(options);
        PlayerManager::Instance()->Init();
        ninefold::BlockContainerSpawnManager::Instance()->Init();
        scene = testing_support::BoardScene::Build(harness->app());
        game = std::make_unique<ninefold::GameSudoku>(scene.map, nullptr);
        driver = testing_support::LevelLogicDriver::Attach(scene, game.get());
        // Looks the game up through the fixture when the pause comes and saves it there and then.
        driver->onBackground = [this] { game->SaveGame(); };
        driver->WatchGameOver();
        harness->Step();
    }
    // The previous run left this saved game; the next run resumes it.
    void ResumeFrom(const Saved& saved) {
        // Stored through the running application first; Boot then replaces it, and the new one
        // finds the text in the folder.
        Store(saved.Text());
        Boot();
        game->LoadGame();
        // One frame, so that a resumed game that is already lost can start its end sequence.
        harness->Step();
    }
    void Store(const std::string& text) {
        prefs().SetString(kKey, text);
        // Written out at once, because the next application starts from what is in the folder.
        prefs().Save();
    }
    void Background() {
        // No frame is stepped between pause and return, so what the store holds afterwards comes
        // from the save on pausing.
        harness->app().SetPaused(true);
        harness->app().SetPaused(false);
    }

    engine::PreferenceStore& prefs() { return harness->app().prefs(); }
    std::string Stored(const std::string& key = kKey) { return prefs().GetString(key); }
    PlayerManager& player() { return *PlayerManager::Instance(); }
    ninefold::BlockMap& cell(int r, int c) { return *scene.map->GetBlockMap(r, c); }

    // Searches by the slot the piece hangs in, not by its place in the list, because the two part
    // ways once a piece is boxed or placed. Gives null for an empty slot.
    BlockContainer* PieceIn(int slot) {
        for (auto& p : game->Containers())
            if (p && p->blockArea == BlockArea::containerArea &&
                p->gameObject()->parent() == scene.slots[slot])
                return p.Get();
        return nullptr;
    }
    BlockContainer* PieceInBox() {
        for (auto& p : game->Containers())
            if (p && p->blockArea == BlockArea::extraArea) return p.Get();
        return nullptr;
    }
    // In list order and with the boxed piece included, the same order the saved ids have.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (auto& p : game->Containers()) ids.push_back(p ? p->id : -1);
        return ids;
    }
    // Uses the digits Saved::Board takes, so a board read here can be put straight into an
    // expected text. One character per cell holds counts up to 9.
    std::vector<std::string> Board() {
        std::vector<std::string> rows(9, std::string(9, '0'));
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) rows[r][c] = static_cast<char>('0' + cell(r, c).clearCount);
        return rows;
    }

    // A player's finger: press on the piece, move so that its anchor square lies on
    // the cell (or its centre on the save box), let go.
    void Drag(BlockContainer& piece, std::function<engine::Vec2()> target) {
        engine::Vec2 from = scene.TouchPointOf(piece);
        harness->Down(from);
        harness->Step();
        // The target is a function because it is worked out only now, after the press and a frame,
        // when the piece is already on the finger.
        engine::Vec2 to = target();
        // Six moves with a frame after each; the last one has i / 6 = 1 and lands exactly on the
        // target.
        for (int i = 1; i <= 6; ++i) {
            harness->Move(engine::Vec2::Lerp(from, to, i / 6.0f));
            harness->Step();
        }
        // No frame follows the release, so a caller that needs the effects of the next frame has
        // to step itself.
        harness->Up(to);
    }
    void DragToCell(BlockContainer& piece, int r, int c) {
        Drag(piece, [&] { return scene.FingerForAnchorOn(piece, r, c); });
    }
    void DragToBox(BlockContainer& piece) {
        Drag(piece, [&] {
            engine::Vec2 box = scene.saveBox->transform().Position().xy();
            // The lifted piece hangs yOffset away from the finger, so the finger aims that much
            // lower to bring the piece's centre onto the box.
            return scene.WorldToScreen({box.x, box.y - piece.yOffset});
        });
    }

    // Counts over the whole list of requests, so an answer of 1 also shows that the dialog was not
    // asked for twice.
    size_t Requests(const std::string& dialog) {
        const auto& all = ninefold::UIControl::Instance()->requests;
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.dialog == dialog; }));
    }
    size_t Shown(const std::string& kind) {
        const auto& all = ninefold::AnimationController::Instance()->shown;
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& s) { return s.kind == kind; }));
    }

    // Declared first and therefore destroyed last, after the harness that works in it.
    testing_support::TempFolder folder;
    std::unique_ptr<testing_support::GameHarness> harness;
    testing_support::BoardScene scene;
    std::unique_ptr<ninefold::GameSudoku> game;
    // Not owned; each Boot attaches a new one to the new scene and game.
    testing_support::LevelLogicDriver* driver = nullptr;
};

TEST_F(ClassicGameTest, NewGameReplacesTheSavedGameAndIsNotResumableBeforeItsFirstMove) {
    Store(Saved().Score(700).Board({"111"}).Text());
    game->NewGame();
    // The three pieces are already in the tray, but the text written by NewGame lists neither
    // slots nor shapes yet.
    EXPECT_EQ(Stored(), Saved().State(0).Text());
    EXPECT_EQ(game->gameState, GameState::start);
    EXPECT_EQ(game->CurrentScore(), 0);
    EXPECT_EQ(player().GetSudokuLevelPlayTimes(), 1);
    ASSERT_EQ(game->Containers().size(), 3u);

    Background();
    // The shapes are drawn at random, so the expected text takes them from the game.
    const std::vector<int> ids = Ids();
    EXPECT_EQ(Stored(), Saved().State(1).Slots({0, 1, 2}).Ids(ids).Text());

    // The store now holds state 1, a game without a move, which LoadGame will not resume.
    Boot();
    game->LoadGame();
    EXPECT_TRUE(harness->log().Contains(engine::LogLevel::Warning,
                                        "GameSudoku: there is no classic game to resume; a new game starts"));
    EXPECT_EQ(player().GetSudokuLevelPlayTimes(), 2) << "a new game was started instead";
    EXPECT_EQ(Stored(), Saved().State(0).Text());
}

// Two tray pieces in the first and third slots and one in the save box; the game is
// left, resumed in a new run and played on.
TEST_F(ClassicGameTest, LeftGameResumesExactlyAndSavesItsTurns) {
    const Saved left = Saved()
                           .Score(40)
                           .Board({"300000000", "", "", "", "", "", "", "", "000111111"})
                           .Slots({0, 1, 2})
                           .Ids({3, 6, 12});
    ResumeFrom(left);
    ASSERT_EQ(Ids(), (std::vector<int>{3, 6, 12}));
    EXPECT_EQ(game->gameState, GameState::start);
    // Left again before a move: still resumable, and stored as it was.
    Background();
    // The running game says start, yet state 2 is stored again; writing 1 here would make the
    // resumed game impossible to resume a second time.
    EXPECT_EQ(Stored(), left.Text());
    EXPECT_EQ(game->CurrentScore(), 40);
    EXPECT_EQ(game->progressCount(), 40);
    // A count of 3 is an ordinary square under two obstacle layers.
    EXPECT_EQ(cell(0, 0).VisibleObstacleLayers(), 2);
    EXPECT_EQ(player().GetSudokuLevelPlayTimes(), 0) << "resuming starts no game";

    DragToBox(*PieceIn(1));
    harness->Step();
    ASSERT_EQ(PieceInBox()->id, 6);
    EXPECT_EQ(game->gameState, GameState::playing);
    Background();
    const Saved boxed = Saved()
                            .Score(40)
                            .Board({"300000000", "", "", "", "", "", "", "", "000111111"})
                            .Slots({0, 2})
                            .Ids({3, 6, 12})
                            .Extra(6);
    EXPECT_EQ(Stored(), boxed.Text());

    Boot();
    game->LoadGame();
    harness->Step();
    ASSERT_NE(PieceIn(0), nullptr);
    ASSERT_NE(PieceIn(2), nullptr);
    ASSERT_NE(PieceInBox(), nullptr);
    EXPECT_EQ(PieceIn(0)->id, 3);
    // The emptied slot stays empty, as two pieces are still in the tray.
    EXPECT_EQ(PieceIn(1), nullptr);
    EXPECT_EQ(PieceIn(2)->id, 12);
    EXPECT_EQ(PieceInBox()->id, 6);
    EXPECT_FALSE(scene.saveBox->GetEmpty());
    EXPECT_EQ(game->CurrentScore(), 40);
    EXPECT_EQ(Board()[0], "300000000");
    EXPECT_EQ(Board()[8], "000111111");
    // The matrix stores counts but no pictures, so a resumed square wears this sprite.
    EXPECT_EQ(cell(8, 5).mFaceImg->sprite->name, "block_base_x144");

    // The three squares complete row 8: one group, 20 to 25 points.
    DragToCell(*PieceIn(0), 8, 0);
    harness->Step();
    const int score = game->CurrentScore();
    // 40 carried over plus a draw of 20 to 25 gives 60 to 65. The draw is not scripted here, hence
    // the range.
    EXPECT_GE(score, 60);
    EXPECT_LE(score, 65);
    Background();
    EXPECT_EQ(Stored(), (Saved().Score(score).Board({"300000000"}).Slots({2}).Ids({12, 6}).Extra(6).Text()))
        << "a rebuilt tray lists the save-box piece last";
}

TEST_F(ClassicGameTest, UnusableSavedGameIsRefusedAndKept) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Three different failures: text that does not parse, a shape number that is not known, and
    // slot 5 on a tray with slots 0 to 2.
    const Case cases[] = {
        {"not JSON", "{\"gameState\":2,"},
        {"unknown shape", Saved().Slots({0}).Ids({44}).Text()},
        {"a slot the board does not have", Saved().Slots({0, 5}).Ids({1, 2}).Text()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.text);
        prefs().SetString(std::string(kKey) + "_corrupt", "");
        Boot();
        game->LoadGame();
        // The refused text is kept unchanged under the second key, while the main key already
        // holds the new game that was started instead.
        EXPECT_EQ(Stored(std::string(kKey) + "_corrupt"), c.text);
        EXPECT_EQ(Stored(), Saved().State(0).Text());
        EXPECT_EQ(game->gameState, GameState::start);
        EXPECT_EQ(game->Containers().size(), 3u);
        EXPECT_TRUE(scene.map->GetFilledMapBlocks().empty());
    }
}

TEST_F(ClassicGameTest, ResumedGameWithoutRoomEndsWithoutAMove) {
    // None of the three pieces is a single square, so nothing fits the checkerboard and the game
    // is over on loading.
    ResumeFrom(Saved().Score(120).Board(kChecker).Slots({0, 1, 2}).Ids({10, 10, 5}));
    EXPECT_EQ(game->gameState, GameState::complete);
    EXPECT_EQ(driver->gameOverRuns, 1);
    // Just past the 2.5 s for which the result is held back.
    harness->StepSeconds(2.6f);
    EXPECT_EQ(Requests("UIAccounts"), 1u);
    EXPECT_EQ(Saved::Ints(*player().playerInfo->scoreRecords), "[120]");
}

// The losing drop's effects are still playing when the player leaves the game for a
// moment: the stored game already says complete, yet the end sequence runs, once.
TEST_F(ClassicGameTest, GameOverRunsOnceAfterATripToTheBackground) {
    // Only the single square fits; once it is placed the two others have no room, so that drop
    // loses the game.
    ResumeFrom(Saved().Score(500).Board(kChecker).Slots({0, 1, 2}).Ids({1, 10, 10}));
    ASSERT_EQ(game->gameState, GameState::start);
    // Read after the resume, so the later check counts only the finish made by this test.
    const int finishedBefore = player().dailyTaskInfo->sudokuFinishTimes;

    DragToCell(*PieceIn(0), 0, 0);
    ASSERT_EQ(game->gameState, GameState::complete);
    Background();
    // Stored as in play until the result is recorded: a kill now loses nothing.
    EXPECT_EQ(Stored(), (Saved()
                             .State(2)
                             .Score(501)
                             .Board({"110101010", "101010101", "010101010", "101010101", "010101010",
                                     "101010101", "010101010", "101010101", "010101010"})
                             .Slots({1, 2})
                             .Ids({10, 10})
                             .Text()));
    // The drop and the trip to the background both came before this frame, which is the one that
    // runs the end sequence.
    harness->Step();
    EXPECT_EQ(driver->gameOverRuns, 1);
    EXPECT_TRUE(game->EndSequenceStarted());
    EXPECT_EQ(Shown("nospace"), 1u);
    harness->StepSeconds(2.4f);
    EXPECT_EQ(Requests("UIAccounts"), 0u) << "the result waits 2.5 s";

    // 2.4 s and 0.2 s bring the wait past 2.5 s.
    harness->StepSeconds(0.2f);
    EXPECT_EQ(Requests("UIAccounts"), 1u);
    EXPECT_EQ(ninefold::UIControl::Instance()->requests.back().argument, "1") << "the 500 trophy";
    EXPECT_EQ(player().GetPlayerBestScore(), 501);
    EXPECT_EQ(player().GetPalyerRecord()->bestScoreToday, 501);
    EXPECT_EQ(Saved::Ints(*player().playerInfo->scoreRecords), "[501]");
    EXPECT_EQ(player().dailyTaskInfo->sudokuFinishTimes, finishedBefore + 1);
    // Only now, with score and records written, does the store say complete.
    EXPECT_EQ(player().LoadHistroySudokuLevel()->gameState, GameState::complete);

    // More time and a second pause must not run the end again: one run, one dialog, one record.
    harness->StepSeconds(3.0f);
    Background();
    harness->StepSeconds(3.0f);
    EXPECT_EQ(driver->gameOverRuns, 1);
    EXPECT_EQ(Requests("UIAccounts"), 1u);
    EXPECT_EQ(player().playerInfo->scoreRecords->size(), 1u);
}

TEST_F(ClassicGameTest, ReviveClearsABandAndIsUsedOncePerGame) {
    ResumeFrom(Saved().Score(30).Board(kChecker).Slots({0, 1, 2}).Ids({10, 10, 10}));
    // The first end has to play out, so that its score of 30 is on record before the revive.
    harness->StepSeconds(2.6f);
    ASSERT_EQ(Requests("UIAccounts"), 1u);

    const std::vector<std::string> before = Board();
    game->Revive();
    EXPECT_EQ(game->gameState, GameState::playing);
    EXPECT_FALSE(game->CheckGameOver());
    const std::vector<std::string> after = Board();
    std::vector<int> cleared;
    for (int r = 0; r < 9; ++r) {
        // Each checkerboard row has filled cells, so a cleared row is sure to differ from before;
        // a changed row must be completely empty.
        if (after[r] == before[r]) continue;
        EXPECT_EQ(after[r], "000000000") << "row " << r;
        cleared.push_back(r);
    }
    // Three rows (the pieces are two high), never the top or the bottom one.
    ASSERT_EQ(cleared.size(), 3u);
    // The rows were gathered in rising order, so three of them spanning 2 are neighbours.
    EXPECT_EQ(cleared.back() - cleared.front(), 2);
    EXPECT_GE(cleared.front(), 1);
    EXPECT_LE(cleared.back(), 7);
    EXPECT_TRUE(PieceIn(0)->canPlace);
    EXPECT_EQ(game->CurrentScore(), 30) << "the band earns nothing";

    // No pause comes before this check: Revive stores the game itself, with the revived mark set.
    EXPECT_EQ(Stored(), (Saved().Score(30).Board(after).Slots({0, 1, 2}).Ids({10, 10, 10}).Revived().Text()));
    EXPECT_EQ(Saved::Ints(*player().playerInfo->scoreRecords), "[30,30]")
        << "a revived game's score counts again";

    // The second call only logs a warning; the board compared after the next start is still the
    // one the first revive left.
    game->Revive();
    EXPECT_TRUE(harness->log().Contains(engine::LogLevel::Warning,
                                        "GameSudoku: this game has already been revived once"));

    Boot();
    game->LoadGame();
    EXPECT_TRUE(player().IsRevivedInCurrentLevel()) << "no second revive after a resume";
    EXPECT_EQ(Board(), after);
}

TEST_F(ClassicGameTest, NewBestIsShownOnceAGameAndNeverBelowAHundred) {
    ResumeFrom(Saved().Score(0).Slots({0, 1, 2}).Ids({1, 1, 1}));
    game->SetProgressCount(99);
    EXPECT_FALSE(game->IsBreakedRecord()) << "a best below 100 is raised silently";
    EXPECT_EQ(player().GetPlayerBestScore(), 99);
    game->SetProgressCount(99);
    EXPECT_FALSE(game->IsBreakedRecord());

    // The silent raise left the best at 99, so 100 beats it and also reaches the limit for showing
    // the effect.
    game->SetProgressCount(100);
    ASSERT_TRUE(game->IsBreakedRecord());
    // Called twice on purpose: the effect must appear once.
    game->PlayNewBestAnim(nullptr);
    game->PlayNewBestAnim(nullptr);
    EXPECT_EQ(Shown("newbest"), 1u);
    // A higher best in the same game is still a broken record for the player, but gives no second
    // effect.
    game->SetProgressCount(180);
    EXPECT_FALSE(game->IsBreakedRecord());
    EXPECT_TRUE(player().IsBreakedRecord());

    // Across a save and a resume the effect stays shown.
    DragToCell(*PieceIn(0), 4, 4);
    harness->Step();
    Background();
    Boot();
    game->LoadGame();
    // The mark comes back with the saved game; without it the 300 below would show the effect
    // again.
    EXPECT_TRUE(game->hasNewRecord);
    game->SetProgressCount(300);
    EXPECT_FALSE(game->IsBreakedRecord());

    // A new game may show it again.
    game->NewGame();
    EXPECT_FALSE(game->hasNewRecord);
    // One above the 300 set before the new game started.
    game->SetProgressCount(301);
    EXPECT_TRUE(game->IsBreakedRecord());
}

TEST_F(ClassicGameTest, PhaseGiftShowsItsIconCountAndGiftAnimation) {
    ninefold::RewardManager& rewards = *ninefold::RewardManager::Instance();
    rewards.Init();
    ninefold::PhaseRewardConfig phase;
    // A gift is due at 300 points and gives two props; which kind is left to a random draw.
    phase.target = 300;
    phase.rewards = {{"prop", 2}};
    rewards.SetPhases({phase});
    engine::GameObject* screen = engine::GameObject::Create("GameScreen", scene.canvas);
    auto* animator = screen->AddComponent<engine::Animator>();
    // Idle loops and Gift lasts 0.5 s before it falls back to Idle. The checks for a running
    // animation depend on this pair.
    animator->AddState(1, "Idle", engine::AnimationClip("Idle", 1, true));
    animator->AddState(1, "Gift", engine::AnimationClip("Gift", 0.5f));
    animator->AddExitTransition(1, "Gift", "Idle");
    game->animator = animator;
    auto* icon = engine::GameObject::Create("Icon", screen)->AddComponent<engine::Image>();
    auto* count = engine::GameObject::Create("Count", screen)->AddComponent<engine::Text>();
    engine::GameObject* bar = engine::GameObject::Create("Bar", screen);
    // Width 0 and height 40: the bar's progress changes the width alone.
    bar->transform().SetSize({0, 40});
    game->NewGame();

    EXPECT_FALSE(game->CanGetPhaseReward());
    player().AddUpTargetScore(350);
    ASSERT_TRUE(game->CanGetPhaseReward());
    game->UpdateProgressBar(bar, 600, true);
    // 350 of 300 points would be 700 wide; the bar stops at its full 600.
    EXPECT_FLOAT_EQ(bar->transform().Size().x, 600);

    const int rotations = player().GetProp(ninefold::PropType::rotate);
    // Queued right before the gift is given, so that the choice of the prop takes this draw.
    harness->app().random().Script({8});  // a rotate prop
    game->PlayGetRewardAnim(icon, count);
    EXPECT_EQ(count->text(), "+2");
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->GetSprite()->name, "icon_rotation");
    EXPECT_EQ(player().GetProp(ninefold::PropType::rotate), rotations + 2);
    EXPECT_TRUE(game->IsAnimsInPlaying());
    // The gift used up 300 of the 350 points, and the 50 left are not enough for another.
    EXPECT_FALSE(game->CanGetPhaseReward());

    // 50 of 300 points towards the next gift, reached over 0.3 s.
    game->UpdateProgressBar(bar, 600, false);
    // Halfway from 600 down to 50 / 300 * 600 = 100, so the width must lie between the two.
    harness->StepSeconds(0.15f);
    EXPECT_GT(bar->transform().Size().x, 100);
    EXPECT_LT(bar->transform().Size().x, 600);
    // 0.65 s in all, past both the 0.3 s of the bar and the 0.5 s of the gift clip.
    harness->StepSeconds(0.5f);
    EXPECT_NEAR(bar->transform().Size().x, 100, 0.01f);
    EXPECT_FLOAT_EQ(bar->transform().Size().y, 40);
    EXPECT_FALSE(game->IsAnimsInPlaying()) << "the gift animation has ended";
}

}  // namespace
}  // namespace modes_test
