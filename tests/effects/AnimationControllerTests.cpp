/*
 * Checks the pooled pop-up effects: how long each one runs, what it shows and where, and how its
 * object goes back to the pool to be used again. The fixture builds a canvas with an effects
 * layer; the tests start effects through the controller, pick up the newest from its list of
 * running effects and step the harness until the time is over. Expected times are counted in
 * frames, so they depend on the harness's fixed step. A last test plays effects over a filled
 * board and takes screenshots for people to judge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/BlockMap.h"
#include "board/MainMap.h"
#include "effects/AnimationController.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "runtime/GameObjectPool.h"
#include "runtime/TransformHelper.h"
#include "support/BoardScene.h"
#include "support/GameHarness.h"
#include "ui/EffectTemplates.h"

namespace animation_controller_test {
namespace {

using engine::GameObject;
using engine::Vec3;
using ninefold::AnimationController;
using ninefold::GameObjectPool;

// Has to match the length of one harness step, or the checks made one frame before an effect's end
// would miss it.
constexpr int kFramesPerSecond = 60;

// Rounds rather than cuts off, because a float product can land just below a whole number and a
// plain cast would then lose a frame; 1.6 s gives 96.
int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// Compares x and y only, so a difference in depth between an effect and its target does not count.
float Gap(Vec3 a, Vec3 b) {
    return engine::Vec2::Distance(a.xy(), b.xy());
}

// A missing child gives a marker with the child's name, so the comparison fails with a readable
// message instead of a null access.
std::string TextOf(GameObject* effect, const char* child) {
    auto* text = ninefold::TransformHelper::FindChild<engine::Text>(effect, child);
    return text ? text->text() : "<no " + std::string(child) + ">";
}

// The harness is built before SetUp runs; the raw pointers are filled there and own nothing.
class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ninefold::RegisterEffectTemplates(h.app().resources());
        canvas = testing_support::MakeCanvas(h.app(), "CanvasGame");
        overlay = GameObject::Create("Effects", canvas);
        overlay->transform().StretchToParent();
        h.Step();  // fits the canvas to the screen
        pool = GameObjectPool::Instance();
        pool->PreCreateAnim();
        effects = AnimationController::Instance();
        // Without this root the effects would go on the root canvas, and the tests compare parents
        // and positions with the overlay.
        effects->effectRoot = overlay;
    }

    // The newest effect is last in the list, so call this right after a play; it gives null while
    // the list is empty.
    GameObject* Latest() const {
        return effects->animGos.empty() ? nullptr : effects->animGos.back().go.Get();
    }
    // Given back means both switched off and hung directly under the pool's own object; null
    // counts as not pooled.
    bool Pooled(GameObject* go) const {
        return go && !go->activeSelf() && go->parent() == pool->gameObject();
    }

    testing_support::GameHarness h{testing_support::MemoryOnly()};
    GameObject* canvas = nullptr;
    GameObject* overlay = nullptr;
    GameObjectPool* pool = nullptr;
    AnimationController* effects = nullptr;
};

// Runs each kind to one frame short of its duration and then over it: 1.5 s is 89 frames still
// playing, and the 90th ends it.
TEST_F(EffectsTest, EachEffectPlaysForItsOwnTimeThenGoesBackToThePool) {
    struct Case {
        const char* kind;
        float seconds;
        std::function<void()> play;
    };
    const std::vector<Case> cases = {
        {"score", 1.5f,
         [&] {
             effects->PlayScoreAnim({1, 2, 0}, 25);
         }},
        {"combo", 2.0f, [&] { effects->PlayComBoAnim(96, 2); }},
        {"strike", 1.5f,
         [&] {
             effects->PlayStrikeAnim({-1, 0, 0}, 30);
         }},
        {"nospace", 3.0f, [&] { effects->PlayNoSpaceAnim(); }},
        {"collect", 1.6f,
         [&] {
             effects->PlayCollectAnim({0, 0, 0}, {2, 3, 0});
         }},
        {"newbest", 4.0f, [&] { effects->PlayNewBestAnim(overlay); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The cases share one controller, so an effect left over from the case before would blur
        // the playing flags checked below.
        ASSERT_FALSE(effects->IsAnimsInPlaying());
        c.play();
        // Held on to, so that this very object can be looked for in the pool once its time is
        // over.
        GameObject* go = Latest();
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_TRUE(go->IsChildOf(overlay));
        EXPECT_TRUE(effects->IsAnimsInPlaying());
        EXPECT_TRUE(effects->isAnimPlaying);
        h.Step(Frames(c.seconds) - 1);
        EXPECT_TRUE(effects->IsAnimsInPlaying()) << "one frame before its time";
        h.Step();
        EXPECT_FALSE(effects->IsAnimsInPlaying());
        EXPECT_FALSE(effects->isAnimPlaying);
        EXPECT_TRUE(Pooled(go));
        EXPECT_EQ(effects->shown.back().kind, c.kind);
    }
}

TEST_F(EffectsTest, PooledEffectsAreReusedOnlyOnceGivenBack) {
    effects->PlayScoreAnim({0, 0, 0}, 10);
    GameObject* first = Latest();
    // Half a second in, the first score has a second left, so its object must not be handed out
    // again.
    h.Step(30);
    effects->PlayScoreAnim({1, 0, 0}, 20);
    GameObject* second = Latest();
    EXPECT_NE(first, second) << "the first is still on screen";
    EXPECT_EQ(pool->ObjectsOf(AnimationController::kScoreKey).size(), 2u);

    // Counted from the second start, this ends both: the first is then 2 s old and the second 1.5
    // s.
    h.Step(Frames(AnimationController::kScoreSeconds));
    EXPECT_TRUE(Pooled(first));
    EXPECT_TRUE(Pooled(second));
    effects->PlayScoreAnim({0, 1, 0}, 30);
    GameObject* third = Latest();
    // Either of the two may come back; the count below shows that no third object was made.
    EXPECT_TRUE(third == first || third == second);
    EXPECT_EQ(pool->ObjectsOf(AnimationController::kScoreKey).size(), 2u);

    // A flight ends shrunk to nothing; the same object flies again at full size.
    effects->PlayCollectAnim({0, 0, 0}, {1, 1, 0});
    GameObject* flight = Latest();
    h.Step(Frames(AnimationController::kCollectSeconds));
    EXPECT_NEAR(flight->transform().LocalScale().x, 0, 1e-3);
    effects->PlayCollectAnim({0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(Latest(), flight);
    EXPECT_FLOAT_EQ(flight->transform().LocalScale().x, 1);
}

TEST_F(EffectsTest, PopUpsShowTheirPointsAndCountWhereTheyWereAsked) {
    // Off centre on both axes, so a pop-up left at the middle of the layer would fail the distance
    // check.
    const Vec3 cell{1.25f, -0.5f, 0};
    effects->PlayScoreAnim(cell, 25);
    EXPECT_EQ(TextOf(Latest(), "TextScore"), "+25");
    EXPECT_NEAR(Gap(Latest()->transform().Position(), cell), 0, 1e-4);

    effects->PlayComBoAnim(96, 2);
    EXPECT_EQ(TextOf(Latest(), "TextNumber"), "x2");
    EXPECT_EQ(TextOf(Latest(), "TextScore"), "+96");
    // The combo call takes no position, so it is measured against the layer's own.
    EXPECT_NEAR(Gap(Latest()->transform().Position(), overlay->transform().Position()), 0, 1e-4);

    // No frame is stepped in this test, so the earlier pop-ups are still running beside this one.
    effects->PlayStrikeAnim(cell, 30);
    EXPECT_EQ(TextOf(Latest(), "TextScore"), "+30");
    EXPECT_EQ(TextOf(Latest(), "TextGood"), "Good!");

    effects->PlayNoSpaceAnim();
    EXPECT_EQ(TextOf(Latest(), "TextTip"), "No more space!");

    // Over the last column the praise moves in until it fits on the screen.
    effects->PlayStrikeAnim({2.6f, 0, 0}, 30);
    // Corner 2 supplies the right-hand edge, with a small allowance for float rounding.
    EXPECT_LE(Latest()->transform().WorldCorners()[2].x, overlay->transform().WorldCorners()[2].x + 1e-4f);
    EXPECT_LT(Latest()->transform().Position().x, 2.6f);

    // Without an effect layer they go on the first root canvas.
    effects->effectRoot = nullptr;
    effects->PlayScoreAnim(cell, 5);
    EXPECT_EQ(Latest()->parent(), canvas);
}

// The limit holds per parent: at frame 239 of 240 the same parent gets null, while another parent
// gets a ribbon of its own.
TEST_F(EffectsTest, NewBestShowsOncePerParentUntilItsTimeIsOver) {
    GameObject* scoreArea = GameObject::Create("ScoreArea", canvas);
    GameObject* elsewhere = GameObject::Create("Elsewhere", canvas);
    GameObject* ribbon = effects->PlayNewBestAnim(scoreArea);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->parent(), scoreArea);
    EXPECT_EQ(ribbon->name(), AnimationController::kNewBestName);
    EXPECT_EQ(TextOf(ribbon, "TextTip"), "New best!");

    h.Step(Frames(AnimationController::kNewBestSeconds) - 1);
    EXPECT_EQ(effects->PlayNewBestAnim(scoreArea), nullptr) << "a second record inside 4 s";
    GameObject* other = effects->PlayNewBestAnim(elsewhere);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, ribbon);

    // Ends the first ribbon alone, as the other has only just started.
    h.Step();
    EXPECT_TRUE(Pooled(ribbon));
    EXPECT_EQ(ninefold::TransformHelper::FindChild(scoreArea, AnimationController::kNewBestName), nullptr);
    EXPECT_EQ(effects->PlayNewBestAnim(scoreArea), ribbon) << "the given-back ribbon shows again";
}

// All flights share one callback slot, emptied as a flight starts, so each callback has to be set
// before its own flight.
TEST_F(EffectsTest, OverlappingFlightsEachRunTheirOwnCallbackOnceOnArrival) {
    const Vec3 toA{2, 3, 0}, toB{-2, 3, 0};
    int arrivedA = 0, arrivedB = 0;
    Vec3 whereA, whereB;
    // Declared ahead of the callbacks that read them. A handle is assigned only when
    // PlayCollectAnim returns, so a callback run inside that call would find it empty.
    engine::Ref<GameObject> flightA, flightB;
    effects->afterFinishAnimCallBack = [&] {
        ++arrivedA;
        whereA = flightA->transform().Position();
    };
    flightA = effects->PlayCollectAnim({0, -3, 0}, toA);
    EXPECT_FALSE(effects->afterFinishAnimCallBack) << "the flight took it over";
    h.StepSeconds(0.3f);
    effects->afterFinishAnimCallBack = [&] {
        ++arrivedB;
        whereB = flightB->transform().Position();
    };
    flightB = effects->PlayCollectAnim({1, -3, 0}, toB);
    ASSERT_TRUE(flightA && flightB);
    EXPECT_NE(flightA.Get(), flightB.Get());

    // Each arrives after its swell, pause and flight: 0.95 s after it started.
    h.StepSeconds(0.6f);
    EXPECT_EQ(arrivedA, 0);
    h.StepSeconds(0.1f);
    // A is now 1.0 s old and B 0.7 s. After the next 0.3 s B is 1.0 s old and has arrived too.
    EXPECT_EQ(arrivedA, 1);
    EXPECT_EQ(arrivedB, 0);
    EXPECT_NEAR(Gap(whereA, toA), 0, 1e-3);
    h.StepSeconds(0.3f);
    EXPECT_EQ(arrivedB, 1);
    EXPECT_NEAR(Gap(whereB, toB), 0, 1e-3);

    // Outlasts the full 1.6 s of both effects, so a second callback at an effect's end would be
    // counted.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(effects->IsAnimsInPlaying());
    EXPECT_EQ(arrivedA, 1);
    EXPECT_EQ(arrivedB, 1);
}

// Pictures for people to look at: each pop-up at its fullest over a played board.
TEST(EffectsLook, PopUpsOverTheBoard) {
    // Drawn only for the pictures, not every frame.
    testing_support::HarnessOptions options = testing_support::OffscreenSmall();
    options.offscreen = false;
    testing_support::GameHarness h(options);
    auto scene = testing_support::BoardScene::Build(h.app());
    scene.Fill({"110011011", "011110110", "", "101101101", "111111111", "", "010010011", "", "111000111"});
    ninefold::RegisterEffectTemplates(h.app().resources());
    GameObject* overlay = GameObject::Create("Effects", scene.canvas);
    overlay->transform().StretchToParent();
    GameObjectPool::Instance()->PreCreateAnim();
    AnimationController* effects = AnimationController::Instance();
    effects->effectRoot = overlay;
    const Vec3 cell = scene.map->GetBlockMap(4, 4)->transform().Position();

    // The wait after a picture lets its effects run out before the next ones start: the combo is
    // caught at 0.55 s and is gone by 2.55 s, past its 2 s.
    effects->PlayComBoAnim(96, 2);
    h.StepSeconds(0.55f);
    h.Screenshot("effects_combo_over_board");
    h.StepSeconds(2.0f);

    effects->PlayScoreAnim(cell, 25);
    effects->PlayStrikeAnim(scene.map->GetBlockMap(1, 2)->transform().Position(), 30);
    h.StepSeconds(0.5f);
    h.Screenshot("effects_score_and_streak");
    h.StepSeconds(2.0f);

    effects->PlayNoSpaceAnim();
    h.StepSeconds(1.0f);
    h.Screenshot("effects_no_space");
    h.StepSeconds(3.0f);

    effects->PlayNewBestAnim(nullptr);
    effects->PlayCollectAnim(scene.map->GetBlockMap(7, 1)->transform().Position(), {3, 4, 0});
    // At 0.8 s the flight is still short of its arrival at 0.95 s and the ribbon is well inside
    // its 4 s, so the picture catches both.
    h.StepSeconds(0.8f);
    h.Screenshot("effects_new_best_and_collect");
    EXPECT_TRUE(effects->IsAnimsInPlaying());
}

}  // namespace
}  // namespace animation_controller_test
