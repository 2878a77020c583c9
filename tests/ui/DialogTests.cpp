/*
 * Drives dialog views through a headless-style game harness and checks their life cycle: the hooks
 * around showing and closing, the animation states, the chain of top views and the routing of the
 * back key. One fixture registers small probe templates and counts hook calls on a bare canvas.
 * The other builds the whole game scene and works it by taps, drags and back presses. In both,
 * time moves when the harness steps, so a check placed before a step sees what happened inside the
 * call, and one placed after it sees what the frames completed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/RateController.h"
#include "analytics/BlockAnalytics.h"
#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiBuild.h"
#include "modes/GameSudoku.h"
#include "pieces/BlockContainer.h"
#include "progress/PlayerManager.h"
#include "shell/GameScene.h"
#include "shell/UIControl.h"
#include "support/GameHarness.h"
#include "ui/CurrentTopDialog.h"
#include "ui/UIDialog.h"
#include "ui/UIEventListener.h"
#include "ui/UIFloatDialog.h"
#include "ui/UIGame.h"
#include "ui/UIHome.h"
#include "ui/UITipMessage.h"
#include "ui/UITipPause.h"
#include "ui/UITipRate.h"
#include "ui/VornFloatDialog.h"

namespace ui_tests {
namespace {

using namespace ninefold;

// Serves twice: as the tally a probe keeps of its own overridden hooks, and as a plain counter set
// for callbacks assigned from outside.
struct HookCounts {
    int beforeShow = 0, afterShow = 0, beforeClose = 0, afterClose = 0, backKey = 0;
};

// A dialog that counts its hooks.
template <class Base>
class Probe : public Base {
  public:
    HookCounts hooks;
    // The four show and close hooks only count and do not forward to Base, so a probe runs none of
    // the base class's own work in them.
    void BeforeShow() override { ++hooks.beforeShow; }
    void AfterShow() override { ++hooks.afterShow; }
    void BeforeClose() override { ++hooks.beforeClose; }
    void AfterClose() override { ++hooks.afterClose; }
    // Unlike the other hooks this one forwards, because the tests need the base's reaction to the
    // key, which closes the view. It counts first, so the press is recorded whatever the base does
    // with it.
    void BackKey() override {
        ++hooks.backKey;
        Base::BackKey();
    }
};
class ProbeScreen : public Probe<UIDialog> {};
class ProbeFloat : public Probe<UIFloatDialog> {};

// The returned builder keeps the name pointer, not a copy of the text, so the string must outlive
// the registration. The string literals passed below do.
template <class T>
engine::Resources::Builder ProbeBuilder(const char* name, bool animated) {
    return [name, animated](engine::GameObject* parent) {
        engine::GameObject* root = engine::GameObject::Create(name, parent);
        root->transform().StretchToParent();
        T* view = root->AddComponent<T>();
        // The test is made at compile time, so a T outside the UIDialog family needs no anim
        // member. For such a type the animated flag has no effect.
        if constexpr (std::is_base_of_v<UIDialog, T>) {
            // Leaves anim unset, which is how the tests get a dialog whose Show(true) still
            // finishes at once.
            if (!animated) return root;
            auto* animator = root->AddComponent<engine::Animator>();
            animator->AddDialogStates();
            view->anim = animator;
        } else {
            (void)view;
            (void)animated;
        }
        return root;
    };
}

// GoogleTest constructs a fresh fixture for each test, so every test begins with its own harness
// and canvas and registers the templates again.
class DialogFrameworkTest : public ::testing::Test {
  protected:
    DialogFrameworkTest() {
        canvas = testing_support::MakeCanvas(h.app());
        engine::Resources& resources = h.app().resources();
        // Templates are registered with the Prefabs/ prefix but requested without it: Create looks
        // up "Screen" as Prefabs/Screen. Each pair differs only in whether an Animator is
        // attached.
        resources.RegisterTemplate("Prefabs/Screen", ProbeBuilder<ProbeScreen>("Screen", false));
        resources.RegisterTemplate("Prefabs/ScreenAnim", ProbeBuilder<ProbeScreen>("ScreenAnim", true));
        resources.RegisterTemplate("Prefabs/Float", ProbeBuilder<ProbeFloat>("Float", false));
        resources.RegisterTemplate("Prefabs/FloatAnim", ProbeBuilder<ProbeFloat>("FloatAnim", true));
        resources.RegisterTemplate("Prefabs/VornFloat", ProbeBuilder<VornFloatDialog>("VornFloat", false));
    }

    template <class T>
    T* Make(const std::string& name) {
        T* view = UIDialog::Create<T>(canvas, name);
        EXPECT_NE(view, nullptr) << name;
        return view;
    }
    // Reads the shared top-view record rather than fixture state, so it reflects what the dialogs
    // themselves registered.
    VornView* Top() { return CurrentTopDialog::Instance()->mCurrentTopDialog.Get(); }

    testing_support::GameHarness h{testing_support::MemoryOnly()};
    engine::GameObject* canvas = nullptr;
};

TEST_F(DialogFrameworkTest, CreateStretchesTheCopyAndKeepsItHiddenUntilShown) {
    ProbeScreen* screen = Make<ProbeScreen>("Screen");
    const engine::Transform& t = screen->transform();
    EXPECT_EQ(screen->gameObject()->parent(), canvas);
    // A zero size delta with unit scale means the copy fills its parent exactly, whatever size the
    // canvas has.
    EXPECT_EQ(t.SizeDelta(), (engine::Vec2{0, 0}));
    EXPECT_EQ(t.LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(screen->IsShow());

    EXPECT_EQ(UIDialog::Create<ProbeScreen>(canvas, "Missing"), nullptr);
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "UIDialog.Create: no template Prefabs/Missing"));
    // A template that lacks the class asked for gives nothing either.
    EXPECT_EQ(UIDialog::Create<UITipRate>(canvas, "Screen"), nullptr);
}

TEST_F(DialogFrameworkTest, WithoutAnimationShowAndCloseFinishInsideTheCall) {
    // Covers the two ways to go without animation: "Screen" has no animator but is shown with
    // playAnim true, and "ScreenAnim" has one but is shown with false. No frame is stepped between
    // the calls and the checks, so everything must finish inside Show and Close.
    for (const char* name : {"Screen", "ScreenAnim"}) {
        SCOPED_TRACE(name);
        ProbeScreen* screen = Make<ProbeScreen>(name);
        // An animator is skipped when the caller asks for no animation.
        const bool playAnim = std::string(name) == "Screen";
        screen->Show(playAnim);
        EXPECT_EQ(screen->state, ReadyState::IDLE);
        EXPECT_TRUE(screen->IsShow());
        EXPECT_EQ(screen->hooks.beforeShow, 1);
        EXPECT_EQ(screen->hooks.afterShow, 1);
        screen->Close(playAnim);
        EXPECT_EQ(screen->state, ReadyState::IDLE);
        EXPECT_FALSE(screen->IsShow());
        EXPECT_EQ(screen->hooks.afterClose, 1);
    }
}

TEST_F(DialogFrameworkTest, OpenAndCloseAnimationsEndTheirStatesInTheFrameTheyFinish) {
    ProbeScreen* screen = Make<ProbeScreen>("ScreenAnim");
    engine::Animator& anim = *screen->anim;
    screen->Show(true);
    EXPECT_EQ(screen->state, ReadyState::OPEN_ANIM_PLAYING);
    EXPECT_EQ(screen->hooks.afterShow, 0);
    int frames = 0;
    // The cap of 60 frames ends the loop if AfterShow is never called, so the test fails instead
    // of hanging.
    while (screen->hooks.afterShow == 0 && frames < 60) {
        h.Step();
        ++frames;
        // Checked after every frame, so AfterShow may come neither a frame early nor a frame late.
        // Having left the Open state also counts as ended, since the normalized time would then
        // belong to another state.
        const bool ended = !anim.IsInState(0, "Open") || anim.GetNormalizedTime(0) >= 1.0f;
        EXPECT_EQ(screen->hooks.afterShow == 1, ended) << "frame " << frames;
    }
    EXPECT_EQ(screen->state, ReadyState::IDLE);
    EXPECT_NEAR(frames, 15, 1);  // 0.25 s at 60 frames a second

    screen->Close(true);
    EXPECT_EQ(screen->state, ReadyState::CLOSE_ANIM_PLAYING);
    EXPECT_EQ(screen->hooks.beforeClose, 1);
    frames = 0;
    while (screen->IsShow() && frames < 60) {
        h.Step();
        ++frames;
        // Only a view that is still visible is checked: if the close animation had reached 1.0 by
        // the end of a frame, the view should have been hidden in that same frame.
        if (screen->IsShow()) {
            EXPECT_LT(anim.GetNormalizedTime(0), 1.0f) << "frame " << frames;
        }
    }
    EXPECT_NEAR(frames, 12, 1);  // 0.2 s
    EXPECT_EQ(screen->state, ReadyState::IDLE);
    EXPECT_EQ(screen->hooks.afterClose, 1);
}

TEST_F(DialogFrameworkTest, AfterCloseCallbackRunsOnceTheOthersEveryTime) {
    ProbeScreen* screen = Make<ProbeScreen>("ScreenAnim");
    HookCounts calls;
    // The callbacks are assigned once, before both rounds, so a count that stays at 1 means the
    // callback was dropped after its first run.
    screen->beforeShowCallback = [&] { ++calls.beforeShow; };
    screen->afterShowCallback = [&] { ++calls.afterShow; };
    screen->beforeCloseCallback = [&] { ++calls.beforeClose; };
    screen->afterCloseCallback = [&] { ++calls.afterClose; };
    for (int round = 1; round <= 2; ++round) {
        screen->Show(true);
        // 0.4 s outlasts both the 0.25 s opening and the 0.2 s close, so each has ended before the
        // next step.
        h.StepSeconds(0.4f);
        screen->Close(true);
        h.StepSeconds(0.4f);
        EXPECT_EQ(calls.beforeShow, round);
        EXPECT_EQ(calls.afterShow, round);
        EXPECT_EQ(calls.beforeClose, round);
        // Stays 1 in round two while the others reach 2. Code that needs to hear of every close
        // must assign afterCloseCallback again before each one.
        EXPECT_EQ(calls.afterClose, 1);
    }
}

TEST_F(DialogFrameworkTest, ASecondCloseDuringTheCloseIsIgnored) {
    ProbeScreen* screen = Make<ProbeScreen>("ScreenAnim");
    int beforeClose = 0;
    screen->beforeCloseCallback = [&] { ++beforeClose; };
    screen->Show(true);
    h.StepSeconds(0.4f);
    screen->Close(true);
    // Three frames are 0.05 s, well inside the 0.2 s close, so the next two calls arrive while it
    // is still playing.
    h.Step(3);
    screen->Close(true);
    // Even a close without animation, which would otherwise hide the view at once, must not cut
    // the running one short.
    screen->Close(false);
    EXPECT_EQ(screen->state, ReadyState::CLOSE_ANIM_PLAYING);
    EXPECT_TRUE(screen->IsShow());
    h.StepSeconds(0.4f);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(beforeClose, 1);
    EXPECT_EQ(screen->hooks.beforeClose, 1);
    EXPECT_EQ(screen->hooks.afterClose, 1);

    // Showing again while opening starts the opening afresh.
    screen->Show(true);
    // Five frames are about 0.08 s of the 0.25 s opening, so the second Show interrupts it.
    h.Step(5);
    screen->Show(true);
    // Three is the first Show of the test plus the two here. AfterShow ends at only 2, because the
    // interrupted opening never reaches its end.
    EXPECT_EQ(screen->hooks.beforeShow, 3);
    h.StepSeconds(0.4f);
    EXPECT_EQ(screen->hooks.afterShow, 2);
}

TEST_F(DialogFrameworkTest, AFloatOverAFloatHandsTheTopBackWhenItCloses) {
    ProbeScreen* screen = Make<ProbeScreen>("Screen");
    screen->Show(false);
    EXPECT_EQ(Top(), screen);

    ProbeFloat* first = Make<ProbeFloat>("Float");
    // The Float template has no animator, so Show(true) completes inside the call and the top can
    // be checked without stepping.
    first->Show(true);
    ProbeFloat* second = Make<ProbeFloat>("Float");
    second->Show(true);
    EXPECT_EQ(Top(), second);
    // Each float remembers the view that was on top when it was shown, which makes a chain: second
    // to first, first to screen. Closing walks back along it one link at a time.
    EXPECT_EQ(first->floatParentDialog.Get(), screen);
    EXPECT_EQ(second->floatParentDialog.Get(), first);
    EXPECT_TRUE(screen->HasFloatSons());
    EXPECT_TRUE(h.log().Contains("CurrentTopDialog.Instance.mCurrentTopDialog = " + first->ToString()));
    // The newest float is drawn above the others.
    EXPECT_EQ(second->gameObject()->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);

    // A Ref turns false when its object is destroyed, so it can be tested after the close, when
    // the raw pointer must no longer be used.
    engine::Ref<ProbeFloat> secondRef(second);
    second->Close(true);
    // The top is handed back inside Close, before any frame runs. The object's destruction is
    // checked only after the step that follows.
    EXPECT_EQ(Top(), first);
    EXPECT_FALSE(first->HasFloatSons());
    h.Step();
    EXPECT_FALSE(secondRef) << "a float dialog is destroyed once closed";

    first->Close(true);
    EXPECT_EQ(Top(), screen);
    EXPECT_FALSE(screen->HasFloatSons());

    // The platform's own pop-ups stack the same way, without animation states.
    auto* popup = Make<VornFloatDialog>("VornFloat");
    int afterClose = 0;
    popup->afterCloseCallback = [&] { ++afterClose; };
    popup->Show(true);
    EXPECT_EQ(Top(), popup);
    popup->Close(true);
    // The repeated call must neither run the callback again nor move the top a second time, past
    // the screen.
    popup->Close(true);
    EXPECT_EQ(Top(), screen);
    EXPECT_EQ(afterClose, 1);
}

TEST_F(DialogFrameworkTest, TheBackKeyReachesOnlyTheTopView) {
    ProbeScreen* screen = Make<ProbeScreen>("Screen");
    screen->Show(false);
    ProbeFloat* first = Make<ProbeFloat>("FloatAnim");
    first->Show(true);
    ProbeFloat* second = Make<ProbeFloat>("FloatAnim");
    second->Show(true);
    h.StepSeconds(0.4f);

    // Each float is destroyed once closed, so its count is read while it closes.
    h.Back();
    // The close animation keeps the float alive just after the press. Once the next step has run,
    // second points to a destroyed object and must not be read.
    EXPECT_EQ(second->hooks.backKey, 1);
    h.StepSeconds(0.4f);
    EXPECT_EQ(first->hooks.backKey, 0);
    EXPECT_EQ(screen->hooks.backKey, 0);
    EXPECT_TRUE(first->IsShow());
    EXPECT_EQ(Top(), first);

    h.Back();
    EXPECT_EQ(first->hooks.backKey, 1);
    h.StepSeconds(0.4f);
    EXPECT_EQ(screen->hooks.backKey, 0);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(Top(), screen);

    h.Back();
    EXPECT_EQ(screen->hooks.backKey, 1);
    // This screen has no animator, so it is already hidden when the key press returns.
    EXPECT_FALSE(screen->IsShow());
    // A hidden top view takes no presses.
    h.Back();
    EXPECT_EQ(screen->hooks.backKey, 1);
}

TEST_F(DialogFrameworkTest, ABackPressDuringACloseIsNotPassedBeneath) {
    ProbeScreen* screen = Make<ProbeScreen>("Screen");
    screen->Show(false);
    ProbeFloat* dialog = Make<ProbeFloat>("FloatAnim");
    dialog->Show(true);
    h.StepSeconds(0.4f);
    h.Back();
    // Arrives while the close is still playing. The closing float is still the top view and
    // absorbs the press, without beginning another close.
    h.Back();
    EXPECT_EQ(dialog->hooks.beforeClose, 1);
    EXPECT_EQ(screen->hooks.backKey, 0);
}

TEST_F(DialogFrameworkTest, TheSafeAreaFitRunsOncePerViewAndNeverForFloats) {
    engine::Screen& s = h.app().screen();
    // Leaves 96 pixels free at the bottom and 48 at the top. The anchors are fractions of the
    // height: on a screen 1920 high, h0 would be 96 / 1920 = 0.05 and h1 would be 1 - 48 / 1920 =
    // 0.975.
    s.safeArea = {0, 96, static_cast<float>(s.width), static_cast<float>(s.height) - 96 - 48};
    const float h0 = 96.0f / static_cast<float>(s.height);
    const float h1 = 1.0f - 48.0f / static_cast<float>(s.height);

    ProbeScreen* screen = Make<ProbeScreen>("Screen");
    screen->Show(false);
    EXPECT_NEAR(screen->transform().AnchorMin().y, h0, 1e-5f);
    EXPECT_NEAR(screen->transform().AnchorMax().y, h1, 1e-5f);
    EXPECT_NEAR(screen->transform().AnchorMax().x, 1.0f, 1e-5f);

    // The safe area becomes the full screen before the second show. A repeated fit would move the
    // lower anchor to 0, so finding h0 again proves that the first fit was kept.
    s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    screen->Close(false);
    screen->Show(false);
    EXPECT_NEAR(screen->transform().AnchorMin().y, h0, 1e-5f) << "fitted again";

    ProbeFloat* dialog = Make<ProbeFloat>("Float");
    // The inset is in place before the float is shown, so an unchanged anchor of zero means that
    // no fit was made.
    s.safeArea = {0, 96, static_cast<float>(s.width), static_cast<float>(s.height) - 96};
    dialog->Show(false);
    EXPECT_EQ(dialog->transform().AnchorMin(), (engine::Vec2{0, 0}));
}

TEST_F(DialogFrameworkTest, JumpToShowsTheTargetAndHidesTheView) {
    ProbeScreen* from = Make<ProbeScreen>("Screen");
    ProbeScreen* to = Make<ProbeScreen>("Screen");
    from->Show(false);
    int jumped = 0;
    from->afterJumpToCallback = [&] { ++jumped; };
    from->JumpTo(to);
    EXPECT_FALSE(from->IsShow());
    EXPECT_TRUE(to->IsShow());
    EXPECT_EQ(Top(), to);
    from->Show(false);
    // The callback was set once, and this second jump must not run it again, so jumped stays 1.
    from->JumpTo(to);
    EXPECT_EQ(jumped, 1);
}

TEST_F(DialogFrameworkTest, EventListenerReportsPressAndClickWithTheObject) {
    engine::Image* target = engine::ui::MakeImage("Target", canvas, "white", {0, 0}, {400, 400});
    target->raycastTarget = true;
    UIEventListener* listener = UIEventListener::Get(target->gameObject());
    // A second Get on the same object returns the existing listener, so handlers added through
    // either pointer end up in one place.
    EXPECT_EQ(UIEventListener::Get(target->gameObject()), listener);
    std::vector<std::string> seen;
    // Both handlers append to one list, which checks their order as well as the object they are
    // given.
    listener->OnMuouseDown.AddListener([&](engine::GameObject* go) { seen.push_back("down " + go->name()); });
    listener->OnClick.AddListener([&](engine::GameObject* go) { seen.push_back("click " + go->name()); });
    h.Tap(h.ScreenPointOf(*target->gameObject()));
    EXPECT_EQ(seen, (std::vector<std::string>{"down Target", "click Target"}));
}

// The real dialogs over the real game screen.
class GameDialogTest : public ::testing::Test {
  protected:
    GameDialogTest() {
        hub = BuildGameScene(h.app());
        h.StepSeconds(0.5f);
        game = hub->uiGame.Get();
        // The player starts from the home screen's Play button.
        UIHome* home = hub->uiHome.Get();
        if (home && home->IsShow()) TapButton(home->btnPlay);
        // Covers the case where no home screen was showing or its button started nothing, so that
        // each test begins with a running game.
        if (!game->levelLogic) game->StartNewGame();
        h.StepSeconds(0.5f);
    }

    // Needs the game screen to be the top view, since the back key goes there. On failure it
    // reports and returns null, so callers check the pointer before using it.
    UITipPause* OpenPause() {
        // The back key on the game screen pauses the game.
        h.Back();
        h.StepSeconds(0.4f);
        UITipPause* pause = hub->uiTipPause.Get();
        EXPECT_NE(pause, nullptr);
        return pause;
    }
    // Taps at the button's place on the screen instead of calling its handler, so whatever covers
    // the button matters too. A failed ASSERT_TRUE returns from this helper only; the calling test
    // continues.
    void TapButton(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        h.Tap(h.ScreenPointOf(*button->gameObject()));
    }
    // Also false when there is no level at all, so a false result alone does not prove that a game
    // is running.
    bool Paused() { return game->levelLogic && game->levelLogic->GetPuase(); }

    // Drags the first tray piece that fits onto its first place, as a player would.
    void PlaceAPiece() {
        MainMap& map = *game->mainMap;
        engine::Camera camera(h.app().screen());
        for (auto& ref : game->Classic()->Containers()) {
            BlockContainer* piece = ref.Get();
            int row = 0, column = 0;
            // Skips empty tray slots and pieces with no place on the board. For a piece that fits,
            // FindFits has also written the place into row and column.
            if (!piece || !piece->transferMatrix ||
                map.FindFits(*piece->transferMatrix, 1, &row, &column) == 0)
                continue;
            // The first block need not sit at the corner of the piece's matrix, so its own
            // location is added to the fit. For a fit at row 2, column 3 and a first block at (0,
            // 1), the board cell to aim for is (2, 4).
            const Location anchor = piece->firstBlock->location;
            const engine::Vec2 from = camera.WorldToScreen(piece->triggerArea->transform().Position().xy());
            h.Down(from);
            h.Step();
            // Lifted, the piece has its board size: its offsets are read now.
            const engine::Vec2 cell = map.GetBlockMap(row + anchor.rowIndex, column + anchor.cloumnIndex)
                                          ->transform()
                                          .Position()
                                          .xy();
            // Finds where the piece's origin must be for its first block to cover the cell. With
            // the cell at (5, 7) and the block offset by (-1, 1) from the origin, the target is
            // (6, 6).
            const engine::Vec2 target =
                cell - (piece->firstBlock->transform().Position().xy() - piece->transform().Position().xy());
            // A dragged piece floats yOffset above the finger, so the finger must stop that much
            // below the target.
            const engine::Vec2 to = camera.WorldToScreen({target.x, target.y - piece->yOffset});
            // Moves in quarters of the way with a frame after each, so the drag is seen as motion
            // and the piece has reached its target before the release.
            for (int i = 1; i <= 4; ++i) {
                h.Move(engine::Vec2::Lerp(from, to, i / 4.0f));
                h.Step();
            }
            h.Up(to);
            h.StepSeconds(0.5f);
            return;
        }
        ADD_FAILURE() << "no piece fits";
    }
    int FilledCells() {
        // A cell counts as filled when its clearCount is above zero; the sum runs over the 9 by 9
        // board.
        int filled = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) filled += game->mainMap->GetBlockMap(r, c)->clearCount > 0;
        return filled;
    }

    testing_support::GameHarness h{testing_support::MemoryOnly()};
    UIControl* hub = nullptr;
    UIGame* game = nullptr;
};

TEST_F(GameDialogTest, PauseKeepsTheGamePausedAndResumeOrBackUnpausesIt) {
    UITipPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(CurrentTopDialog::Instance()->mCurrentTopDialog.Get(), pause);
    h.Screenshot("pause");

    TapButton(pause->btnResume);
    // Checked before any stepping: the game resumes with the tap, while the dialog itself is only
    // gone after the wait.
    EXPECT_FALSE(Paused());
    h.StepSeconds(0.4f);
    EXPECT_FALSE(hub->uiTipPause);
    EXPECT_TRUE(game->IsShow());
    EXPECT_EQ(CurrentTopDialog::Instance()->mCurrentTopDialog.Get(), game);

    // Back opens it again and back closes it; the game beneath is not touched.
    pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    h.Back();
    h.StepSeconds(0.4f);
    EXPECT_FALSE(hub->uiTipPause);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(game->IsShow());
}

TEST_F(GameDialogTest, RestartStartsANewGameAsTheCloseStarts) {
    PlaceAPiece();
    // The placed piece makes the later checks meaningful: the state must go from playing back to
    // start, and the board from some filled cells to none.
    ASSERT_EQ(game->Classic()->gameState, GameState::playing);
    ASSERT_GT(FilledCells(), 0);
    UITipPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    TapButton(pause->btnRestart);
    // These three checks come before the wait, so the new game must already exist while the dialog
    // is still closing. The refilled tray is checked only afterwards.
    EXPECT_EQ(game->Classic()->gameState, GameState::start);
    EXPECT_EQ(FilledCells(), 0);
    EXPECT_EQ(game->GetCurrentScore(), 0);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(game->Classic()->Containers().empty());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(hub->uiTipPause);
    EXPECT_TRUE(game->IsShow());
    auto& events = BlockAnalytics::Instance()->events;
    // Exactly one event is expected, so neither the tap nor the end of the close may report the
    // restart a second time.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.name == "Level_Restart"; }),
              1);
}

TEST_F(GameDialogTest, HomeStoresAndLeavesTheGameOnceClosed) {
    PlaceAPiece();
    UITipPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    TapButton(pause->btnHome);
    // Nothing is left before the dialog has closed.
    EXPECT_TRUE(game->levelLogic);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(hub->uiTipPause);
    EXPECT_FALSE(game->IsShow());
    EXPECT_FALSE(game->levelLogic);
    ASSERT_TRUE(hub->uiHome);
    EXPECT_TRUE(hub->uiHome->IsShow());
    EXPECT_EQ(CurrentTopDialog::Instance()->mCurrentTopDialog.Get(), hub->uiHome.Get());
    // The level has been dropped from the screen by now, so the stored copy is what remains of the
    // game. It must still say playing, not a finished or fresh state.
    auto stored = PlayerManager::Instance()->LoadHistroySudokuLevel();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->gameState, GameState::playing);
}

TEST_F(GameDialogTest, RatingPassesTheChosenStarsOnceClosed) {
    struct Case {
        int star;  // 0: closed without choosing
        int expected;
    };
    for (Case c : {Case{4, 4}, Case{0, 0}}) {
        SCOPED_TRACE(c.star);
        std::vector<int> results;
        // The callback collects into a list rather than a single value, so a second delivery would
        // show up as an extra entry.
        hub->ShowUITipRate([&](int stars) { results.push_back(stars); });
        h.StepSeconds(0.4f);
        UITipRate* rate = hub->uiTipRate.Get();
        ASSERT_NE(rate, nullptr);
        if (c.star == 4) h.Screenshot("rate");
        // Stars count from 1 and the buttons from 0, so four stars is buttons[3]. Zero stars uses
        // the close button instead.
        TapButton(c.star > 0 ? rate->buttons[static_cast<size_t>(c.star - 1)] : rate->closeButton);
        if (c.star > 0) {
            // A second tap while the stars light up changes nothing.
            TapButton(rate->buttons[0]);
            EXPECT_TRUE(h.log().Contains("SetStar: 4"));
            h.Screenshot("rate_chosen");
        }
        // The choice is made, but the callback has to wait until the dialog has closed.
        EXPECT_TRUE(results.empty());
        h.StepSeconds(0.6f);
        EXPECT_EQ(results, std::vector<int>{c.expected});
        EXPECT_FALSE(hub->uiTipRate);
    }
    EXPECT_EQ(RateController::Instance()->state().lastPromptDay,
              static_cast<int>(h.app().clock().Today().DayNumber()));
}

// Every language's title keeps between the ribbon's stitched lines, descenders included.
TEST_F(GameDialogTest, DialogTitlesKeepBetweenTheRibbonsStitches) {
    UITipPause* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    hub->ShowUITipRate([](int) {});
    h.StepSeconds(0.5f);
    ASSERT_TRUE(hub->uiTipRate);
    for (engine::GameObject* dialog : {hub->uiTipRate->gameObject(), pause->gameObject()}) {
        engine::GameObject* board = dialog->Find("Column/Panel/Board");
        ASSERT_NE(board, nullptr);
        const engine::Transform& ribbon = board->Find("Ribbon")->transform();
        auto* title = board->Find("Title")->GetComponent<engine::Text>();
        const engine::Rect r = ribbon.LocalRect();
        // Rectangles are relative to their own pivot, so adding the local position brings the
        // ribbon and the title into the shared space of Board, where their edges can be compared.
        const float ribbonTop = ribbon.LocalPosition().y + r.y + r.height;
        // The stitch distances 46 and 140 are measured from the top of a ribbon 224 high and
        // scaled to the real one. For a ribbon 112 high the scale is 0.5, so the title must lie
        // between 23 and 70 below its top.
        const float scale = r.height / 224.0f;
        const engine::Rect t = title->transform().LocalRect();
        const float titleTop = title->transform().LocalPosition().y + t.y + t.height;
        const float titleBottom = title->transform().LocalPosition().y + t.y;
        EXPECT_LE(titleTop, ribbonTop - 46 * scale) << dialog->name() << ": the upper stitch";
        EXPECT_GE(titleBottom, ribbonTop - 140 * scale) << dialog->name() << ": the lower stitch";
        // The title's box was checked above against the stitches; here the text in each language
        // must fit the height of that box, so together the two checks keep the glyphs between the
        // lines.
        for (const std::string& language : h.app().localization().Languages()) {
            h.app().localization().SetLanguage(language);
            EXPECT_LE(title->PreferredHeight(), t.height) << dialog->name() << " in " << language;
        }
    }
    h.Screenshot("rate_dialog");
}

TEST_F(GameDialogTest, MessageShowsItsTextAndClosesItself) {
    hub->ShowUITipMessage("Not enough coins");
    h.Step();
    UITipMessage* tip = hub->uiTipMessage.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->uiMesgText->text(), "Not enough coins");
    // Together with the step before it this is just over 0.9 s, and the message must still be
    // there. After another 0.4 s it must be gone, so its whole life ends between those two points.
    h.StepSeconds(0.9f);
    EXPECT_TRUE(hub->uiTipMessage);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(hub->uiTipMessage);

    hub->ShowUITipMessage("");
    h.Step();
    EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Message Text not input."));
    ASSERT_TRUE(hub->uiTipMessage);
    EXPECT_EQ(hub->uiTipMessage->uiMesgText->text(), h.app().localization().Get("PUBLIC_TEXT_MESSAGE"));
}

TEST_F(GameDialogTest, RatePromptPolicy) {
    RateController& rate = *RateController::Instance();
    PlayerManager& player = *PlayerManager::Instance();
    EXPECT_FALSE(rate.IsShowRate()) << "a new player";
    for (int i = 0; i < RateController::kMinClassicGames; ++i) player.AddSudokuLevelPlayTimes();
    // One point below the limit still refuses and the limit itself is accepted, so the bound is
    // inclusive. Enough games alone are not sufficient.
    player.SavePlayerBestScore(RateController::kMinBestScore - 1);
    EXPECT_FALSE(rate.IsShowRate()) << "no good game yet";
    player.SavePlayerBestScore(RateController::kMinBestScore);
    EXPECT_TRUE(rate.IsShowRate());

    rate.SetRated(true);
    // An answer of zero stars starts the waiting time but does not count as rated, even after
    // SetRated(true): the prompt comes back a week later.
    rate.Rate(0, "store");
    EXPECT_FALSE(rate.IsShowRate()) << "asked today";
    // Six days are still too few; the one added next makes seven, the first day on which the
    // prompt is allowed again.
    h.app().clock().Advance(6 * 86400.0);
    EXPECT_FALSE(rate.IsShowRate());
    h.app().clock().Advance(86400.0);
    EXPECT_TRUE(rate.IsShowRate()) << "a week later";

    // Five stars ask for the store page and end the prompting for good, so even 30 more days
    // change nothing. The flag is also looked for in the stored preferences, where it has to
    // survive a restart.
    rate.Rate(5, "ninefold.store");
    EXPECT_EQ(rate.requestedStorePage(), "ninefold.store");
    h.app().clock().Advance(30 * 86400.0);
    EXPECT_FALSE(rate.IsShowRate()) << "rated for good";
    const std::string stored = h.app().prefs().GetString(RateController::kPrefsKey);
    EXPECT_NE(stored.find("\"rated\":true"), std::string::npos) << stored;
}

TEST(RateControllerStore, ABrokenRecordStartsAfresh) {
    testing_support::GameHarness h{testing_support::MemoryOnly()};
    // The record is valid JSON but holds a string where a boolean belongs. It is written before
    // the controller is first asked for its state in this test.
    h.app().prefs().SetString(RateController::kPrefsKey, "{\"rated\":\"yes\"}");
    EXPECT_FALSE(RateController::Instance()->state().rated);
    // Counted after the state was read: the bad record is reported exactly once, and the rated
    // flag falls back to false.
    EXPECT_EQ(h.log().Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace ui_tests
