/*
 * Plays tweens and sequences on a headless application with fixed frames of 1/60 s and checks
 * values, callback counts and completion frames against hand-worked times. Tests create tweens
 * through Tweens, Tween or Sequence, advance them with Frames or one long Step, and then read the
 * target and the manager's counts. The fixture owns the application, so each test starts with its
 * own tween manager. Later tests cover killing, destroyed targets, callbacks that change the
 * running tweens, and coroutines that wait for a tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Coroutine.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Sixty of these make one second, so a time in seconds times 60 gives the frame where something is
// expected.
constexpr float kFrame = 1.0f / 60.0f;
// Adding up 1/60 in floats drifts slightly, so values along the way are compared with this margin.
constexpr float kTolerance = 1e-4f;

// A graphic that draws nothing: enough to tween its colour.
class Swatch : public Graphic {
  public:
    void Draw(Renderer&, const DrawItem&) const override {}
};

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(kFrame);
    }
    TweenManager& tweens() { return app.tweens(); }

    Application app{testing_support::HeadlessConfig()};
};

// ---- Eases ----

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // InBounce at 0.5 is 1 minus OutBounce, 1 - 0.765625 = 0.234375. The last two cases pass times
    // outside 0..1, which must be clamped to the ends even for a curve that overshoots.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutQuad, -1.0f, 0.0f},         {Ease::OutBack, 2.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndInOutCurvesPassTheMiddle) {
    // Walks the enum by number, so it relies on Linear coming first and InOutBounce last, with no
    // gaps in between. An ease added outside that range would not be tested here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        // Both ends are compared exactly, since a curve that only comes close to 1 would leave
        // objects slightly off their target.
        EXPECT_EQ(EaseValue(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, 1), 1.0f) << EaseName(e);
        // The middle rule applies only to the symmetric curves, which are picked by the prefix of
        // their name.
        if (EaseName(e).starts_with("InOut")) {
            EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f) << EaseName(e);
        }
        // No curve may jump: neighbouring samples stay close.
        for (int s = 0; s < 100; ++s)
            EXPECT_LT(std::abs(EaseValue(e, (s + 1) / 100.0f) - EaseValue(e, s / 100.0f)), 0.25f)
                << EaseName(e);
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// ---- Property tweens ----

TEST_F(TweenTest, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    GameObject* go = GameObject::Create("Piece");
    int completed = 0;
    // The delay of 0.25 s lasts 15 frames and the move 60 more, so completion is due in frame 75.
    Tweens::LocalMove(go, {10, 0, 0}, 1)->SetDelay(0.25f)->SetEase(Ease::Linear)->OnComplete([&] {
        ++completed;
    });
    Frames(10);
    EXPECT_EQ(go->transform().LocalPosition().x, 0);
    go->transform().SetLocalPosition({4, 0, 0});  // a drag moved it during the delay

    struct Sample {
        int frame;
        float x;
    };
    // From frame 15 on, x is 4 + 6 * (frame - 15) / 60: frame 30 gives 5.5 and frame 74 gives 9.9.
    // Had the start been taken when the tween was made, frame 45 would show 5 instead of 7.
    const Sample samples[] = {{15, 4}, {30, 5.5f}, {45, 7}, {60, 8.5f}, {74, 9.9f}, {75, 10}, {90, 10}};
    // Ten frames have already run above, and the sample frames count from the start of the test.
    int frame = 10;
    for (const Sample& s : samples) {
        Frames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(go->transform().LocalPosition().x, s.x, kTolerance) << "frame " << frame;
        EXPECT_EQ(completed, frame >= 75 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, EachPropertyTweenDrivesItsProperty) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset and the scale of 2 make world and local values differ, so a tween that mixes up
    // the two spaces misses its expected numbers.
    parent->transform().SetLocalPosition({5, 0, 0});
    parent->transform().SetLocalScale(2);
    GameObject* go = GameObject::Create("Go", parent);
    go->transform().SetSizeDelta({100, 50});
    auto* swatch = go->AddComponent<Swatch>();
    auto* group = go->AddComponent<CanvasGroup>();
    float value = 0;
    int count = 0;

    // All cases share one object and keep what earlier ones left behind, so each start sets the
    // property it needs before it makes its tween.
    struct Case {
        const char* name;
        std::function<void()> start;  // sets the start state and makes the tween (1 s, Linear)
        std::function<float()> read;
        float half, end;
    };
    Transform& tr = go->transform();
    const Case cases[] = {
        {"Move",
         [&] {
             tr.SetPosition({5, 0, 0});
             Tweens::Move(go, {9, 0, 0}, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.Position().x; }, 7, 9},
        {"MoveY",
         [&] {
             tr.SetPosition({5, 1, 0});
             Tweens::MoveY(go, 3, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.Position().y; }, 2, 3},
        {"LocalMoveX",
         [&] {
             tr.SetLocalPosition({0, 1, 0});
             Tweens::LocalMoveX(go, -4, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.LocalPosition().x; }, -2, -4},
        {"AnchorMove",
         [&] {
             tr.SetAnchoredPosition({0, 0});
             Tweens::AnchorMove(go, {0, 30}, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.AnchoredPosition().y; }, 15, 30},
        {"Scale",
         [&] {
             tr.SetLocalScale(1);
             Tweens::Scale(go, 2, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.LocalScale().z; }, 1.5f, 2},
        {"ScaleY",
         [&] {
             tr.SetLocalScale(1);
             Tweens::ScaleY(go, 0, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.LocalScale().y + tr.LocalScale().x; }, 1.5f, 1},
        {"Rotate",
         [&] {
             tr.SetLocalRotation(0);
             // Turning the parent gives the object a world rotation of 30 while its local one is
             // 0, so the halfway value is (30 + 120) / 2 = 75.
             parent->transform().SetLocalRotation(30);
             Tweens::Rotate(go, 120, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.Rotation(); }, 75, 120},
        {"LocalRotate the short way",
         [&] {
             // Undoes the turn that the Rotate case gave the parent.
             parent->transform().SetLocalRotation(0);
             tr.SetLocalRotation(350);
             // From 350 to 10 the short way is 20 degrees forward. The angle is not wrapped, so it
             // passes 360 and ends at 370.
             Tweens::LocalRotate(go, 10, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.LocalRotation(); }, 360, 370},
        {"LocalRotate beyond 360",
         [&] {
             tr.SetLocalRotation(0);
             // This mode takes the angle literally and makes two full turns, where the short way
             // from 0 to 720 would be no movement.
             Tweens::LocalRotate(go, 720, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
         },
         [&] { return tr.LocalRotation(); }, 360, 720},
        {"Size",
         [&] {
             tr.SetSizeDelta({100, 50});
             Tweens::Size(go, {200, 50}, 1)->SetEase(Ease::Linear);
         },
         [&] { return tr.Size().x; }, 150, 200},
        {"Fade",
         [&] {
             swatch->color = Color::White();
             Tweens::Fade(swatch, 0, 1)->SetEase(Ease::Linear);
         },
         [&] { return swatch->color.a; }, 0.5f, 0},
        {"ColorTo",
         [&] {
             swatch->color = Color::White();
             Tweens::ColorTo(swatch, {1, 0, 1, 1}, 1)->SetEase(Ease::Linear);
         },
         [&] { return swatch->color.g; }, 0.5f, 0},
        {"FadeGroup",
         [&] {
             group->alpha = 0;
             Tweens::FadeGroup(group, 1, 1)->SetEase(Ease::Linear);
         },
         [&] { return group->alpha; }, 0.5f, 1},
        {"Float",
         [&] {
             value = 2;
             Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 4, 1)->SetEase(Ease::Linear);
         },
         [&] { return value; }, 3, 4},
        {"Int rounds",
         [&] {
             count = 0;
             Tweens::Int([&] { return count; }, [&](int v) { count = v; }, 8, 1)->SetEase(Ease::Linear);
         },
         [&] { return static_cast<float>(count); }, 4, 8},
        {"To a Vec2",
         [&] {
             tr.SetSizeDelta({0, 0});
             Tween::To([&] { return tr.SizeDelta(); }, [&](Vec2 v) { tr.SetSizeDelta(v); }, Vec2{8, 4}, 1)
                 ->SetEase(Ease::Linear);
         },
         [&] { return tr.SizeDelta().x + tr.SizeDelta().y; }, 6, 12},
    };
    // Each case runs for exactly its one second, and the count of zero shows that no tween is left
    // to disturb the next case.
    for (const Case& c : cases) {
        c.start();
        Frames(30);
        EXPECT_NEAR(c.read(), c.half, kTolerance) << c.name << " halfway";
        Frames(30);
        EXPECT_NEAR(c.read(), c.end, kTolerance) << c.name << " at the end";
        EXPECT_EQ(tweens().ActiveCount(), 0) << c.name;
    }
}

TEST_F(TweenTest, FromAndRelativeChooseTheStartAndEnd) {
    GameObject* go = GameObject::Create("Go");
    auto* swatch = go->AddComponent<Swatch>();

    Tweens::Fade(swatch, 1, 1)->From(0.0f)->SetEase(Ease::Linear);
    EXPECT_EQ(swatch->color.a, 0);                            // set at once, before the first frame shows
    Tweens::Scale(go, 1, 1)->From(0)->SetEase(Ease::Linear);  // an int, uniform
    EXPECT_EQ(go->transform().LocalScale(), Vec3(0, 0, 0));
    go->transform().SetLocalPosition({1, 1, 0});
    // Without an argument, From swaps the ends: the given 5 becomes the start and the current x of
    // 1 becomes the target. The position therefore has to be set before this line.
    Tweens::LocalMoveX(go, 5, 1)->From()->SetEase(Ease::Linear);  // from 5 back to 1
    EXPECT_EQ(go->transform().LocalPosition().x, 5);
    // A relative end is added to the start, and the start is read only when the delay is over.
    // That is why the y of 10 set below leads to 12 and not to 3.
    Tweens::LocalMoveY(go, 2, 1)->SetRelative()->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(20);
    // x is written back unchanged because its tween is still running; only y is meant to move. The
    // delay ends at frame 30 and this is frame 20.
    go->transform().SetLocalPosition({go->transform().LocalPosition().x, 10, 0});  // before the delay ends
    Frames(40);
    EXPECT_NEAR(swatch->color.a, 1, kTolerance);
    EXPECT_NEAR(go->transform().LocalScale().z, 1, kTolerance);
    EXPECT_NEAR(go->transform().LocalPosition().x, 1, kTolerance);
    EXPECT_NEAR(go->transform().LocalPosition().y, 11, kTolerance);  // halfway from 10 to 12
    Frames(30);
    EXPECT_NEAR(go->transform().LocalPosition().y, 12, kTolerance);
}

TEST_F(TweenTest, PunchScaleOvershootsAndSettlesWhereItStarted) {
    // With elasticity 1 the scale swings below its start as well as above it; with 0 it stays on
    // the side of the punch.
    struct Case {
        float elasticity;
        bool swingsBelowStart;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        GameObject* go = GameObject::Create("Button");
        go->transform().SetLocalScale(1);
        auto t = Tweens::PunchScale(go, {0.2f, 0.2f, 0}, 0.5f, 4, c.elasticity);
        float highest = 1, lowest = 1;
        // The loop stops when the tween ends by itself. The handle stays valid after that, which
        // the IsComplete check below relies on.
        while (t->IsActive()) {
            Frames(1);
            highest = std::max(highest, go->transform().LocalScale().x);
            lowest = std::min(lowest, go->transform().LocalScale().x);
            // The punch has a z of 0, so that axis must not move in any frame.
            EXPECT_EQ(go->transform().LocalScale().z, 1);
        }
        EXPECT_NEAR(highest, 1.2f, 0.01f) << c.elasticity;
        EXPECT_EQ(lowest < 0.99f, c.swingsBelowStart) << c.elasticity;
        // Compared exactly: small leftovers would add up on a button that is punched again and
        // again.
        EXPECT_EQ(go->transform().LocalScale(), Vec3(1, 1, 1)) << c.elasticity;
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // A yoyo runs every second loop backwards, so at 1.25 s it shows 1 - 0.25 = 0.75. After an
        // even number of loops it therefore ends at its start, and after an odd number at its
        // target.
        std::vector<float> atQuarters;  // values at 0.25, 1.25, 2.25 ... s
        float final;
    };
    const Case cases[] = {
        {"Restart x3", 3, LoopType::Restart, {0.25f, 0.25f, 0.25f}, 1},
        {"Yoyo x3", 3, LoopType::Yoyo, {0.25f, 0.75f, 0.25f}, 1},
        {"Yoyo x2", 2, LoopType::Yoyo, {0.25f, 0.75f}, 0},
    };
    for (const Case& c : cases) {
        float value = 0;
        int steps = 0, completes = 0;
        auto t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(c.loops, c.type)
                     ->OnStepComplete([&] { ++steps; })
                     ->OnComplete([&] { ++completes; });
        // The duration covers all loops, so three loops of one second give 3.
        EXPECT_FLOAT_EQ(t->Duration(), static_cast<float>(c.loops));
        // A quarter of a second first; the steps of 60 frames below then land on the same quarter
        // of each following loop.
        Frames(15);
        for (size_t i = 0; i < c.atQuarters.size(); ++i) {
            EXPECT_NEAR(value, c.atQuarters[i], kTolerance) << c.name << " loop " << i;
            EXPECT_EQ(t->CompletedLoops(), static_cast<int>(i)) << c.name;
            Frames(60);
        }
        // Runs on past the end, so that a step or completion reported twice would show in the
        // counts.
        Frames(60);
        EXPECT_NEAR(value, c.final, kTolerance) << c.name;
        EXPECT_EQ(steps, c.loops) << c.name;
        EXPECT_EQ(completes, 1) << c.name;
    }
}

TEST_F(TweenTest, ALongFrameClampsToTheEndAndCompletesAtOnce) {
    float value = 0;
    int completes = 0;
    auto t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 3, 1)->OnComplete([&] {
        ++completes;
    });
    // One frame of 5 s is longer than the whole tween. The elapsed time must stop at 1 and not
    // keep the extra 4 s.
    app.Step(5);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->Elapsed(), 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    float scaled = 0, real = 0;
    Tweens::Float([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real time. After 30 frames at half speed it has seen
    // 0.5 s, while the other has seen 0.25 s.
    Tweens::Float([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    app.SetTimeScale(0.5f);
    Frames(30);
    EXPECT_NEAR(scaled, 0.25f, kTolerance);
    EXPECT_NEAR(real, 0.5f, kTolerance);
}

// ---- Sequences ----

class SequenceTest : public TweenTest {
  protected:
    // A 0..1 value tween on a named slot, logging its completion.
    TweenPtr Value(const std::string& name, float duration) {
        // The lambdas look the slot up by name on each call, and a slot that does not exist yet is
        // created with 0, which is where the tween starts.
        return Tweens::Float([this, name] { return values[name]; },
                             [this, name](float v) { values[name] = v; }, 1, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this, name] { log.push_back(name + " " + std::to_string(app.time().frameCount)); });
    }
    void Note(const std::string& what) { log.push_back(what + " " + std::to_string(app.time().frameCount)); }

    // a 0..1, b 0..0.5 with it, a gap to 1.5, a callback, d 1.5..2; c inserted at 0.25..0.75.
    SequencePtr Build() {
        auto s = Sequence::Create();
        // Append starts at the current end, Join together with the tween appended last, and Insert
        // at a fixed time. The end moves from 1 to 1.5 with the interval and to 2 with d; c is
        // over at 0.75 and so does not move it.
        s->Append(Value("a", 1))
            ->Join(Value("b", 0.5f))
            ->AppendInterval(0.5f)
            ->AppendCallback([this] { Note("callback"); })
            ->Insert(0.25f, Value("c", 0.5f))
            ->Append(Value("d", 0.5f))
            ->OnComplete([this] { Note("sequence"); });
        return s;
    }

    std::map<std::string, float> values;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackKeepTheirTimes) {
    auto s = Build();
    EXPECT_FLOAT_EQ(s->Duration(), 2);
    Frames(15);
    EXPECT_NEAR(values["a"], 0.25f, kTolerance);
    EXPECT_NEAR(values["b"], 0.5f, kTolerance);
    EXPECT_NEAR(values["c"], 0, kTolerance);
    EXPECT_EQ(tweens().ActiveCount(), 1);  // the children are the sequence's
    Frames(15);
    EXPECT_NEAR(values["c"], 0.5f, kTolerance);
    // Frame 85 is still before d, which starts at 1.5 s, in frame 90.
    Frames(55);
    EXPECT_EQ(values["d"], 0);
    Frames(35);
    // On normal frames the log is in order of finishing: b after 0.5 s in frame 30, c after 0.75 s
    // in frame 45, a after 1 s in frame 60.
    EXPECT_EQ(log,
              (std::vector<std::string>{"b 30", "c 45", "a 60", "callback 90", "d 120", "sequence 120"}));
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInOrder) {
    // The returned pointer is dropped on purpose: the sequence must play on without the caller
    // holding it.
    Build();
    app.Step(10);
    // In order of start time: what starts later shows last.
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "b 1", "c 1", "callback 1", "d 1", "sequence 1"}));
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(values[name], 1) << name;
}

TEST_F(SequenceTest, LoopsRewindOrPlayBackwards) {
    struct Case {
        LoopType type;
        float xAt1_75, xAtEnd;
        int callbacks;
    };
    // One pass lasts 1 s, and both types show 5 at 1.75 s: Restart is halfway through its second
    // way back, while Yoyo is at the mirrored time 0.25 s of the way out. The callback count tells
    // them apart, as the backward pass does not fire it.
    for (Case c : {Case{LoopType::Restart, 5, 0, 2}, Case{LoopType::Yoyo, 5, 0, 1}}) {
        GameObject* go = GameObject::Create("Go");
        int callbacks = 0;
        auto s = Sequence::Create();
        // Out to 10 and back to 0; the way back starts from wherever the way out ended.
        s->Append(Tweens::LocalMoveX(go, 10, 0.5f)->SetEase(Ease::Linear))
            ->Append(Tweens::LocalMoveX(go, 0, 0.5f)->SetEase(Ease::Linear))
            ->InsertCallback(0.5f, [&] { ++callbacks; })
            ->SetLoops(2, c.type);
        Frames(45);
        EXPECT_NEAR(go->transform().LocalPosition().x, 5, kTolerance);
        Frames(60);
        EXPECT_NEAR(go->transform().LocalPosition().x, c.xAt1_75, kTolerance);
        Frames(15);
        EXPECT_NEAR(go->transform().LocalPosition().x, c.xAtEnd, kTolerance);
        EXPECT_FALSE(s->IsActive());
        EXPECT_EQ(callbacks, c.callbacks) << (c.type == LoopType::Yoyo ? "Yoyo" : "Restart");
    }
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatPlayElsewhere) {
    LogCapture capture(app.log());
    auto running = Value("running", 1);
    // One frame is enough for the tween to count as playing on its own, so the sequence below has
    // to refuse it.
    Frames(1);
    auto s = Sequence::Create();
    s->Append(running);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sequence::Append: the tween is playing already"));
    s->Append(Value("x", 1));
    Frames(1);
    s->Join(Value("late", 1));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sequence::Join: the sequence has started"));
    // Only x was accepted: both refused tweens leave the child count and the duration as they
    // were.
    EXPECT_EQ(s->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(s->Duration(), 1);
}

// ---- Kill, targets and callbacks ----

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    // Without completing, the value stays at the halfway 5 and OnComplete stays silent; with it,
    // the value jumps to 10 and OnComplete runs once. OnKill runs in both cases.
    for (bool complete : {false, true}) {
        GameObject* go = GameObject::Create("Go");
        int completes = 0, kills = 0;
        auto t = Tweens::LocalMoveX(go, 10, 1)
                     ->SetEase(Ease::Linear)
                     ->OnComplete([&] { ++completes; })
                     ->OnKill([&] { ++kills; });
        Frames(30);
        t->Kill(complete);
        // Long enough for the tween to have finished, so a kill that did not take hold would show
        // up as a value of 10.
        Frames(30);
        EXPECT_NEAR(go->transform().LocalPosition().x, complete ? 10 : 5, kTolerance) << complete;
        EXPECT_EQ(completes, complete ? 1 : 0) << complete;
        EXPECT_EQ(kills, 1) << complete;
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(t->IsComplete(), complete);
    }
}

TEST_F(TweenTest, KillingByTargetReachesIntoSequencesAndSparesOthers) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto alone = Tweens::LocalMoveX(a, 10, 1);
    auto other = Tweens::LocalMoveX(b, 10, 1);
    auto s = Sequence::Create();
    auto bInSequence = Tweens::LocalMoveY(b, 10, 1);
    s->Append(Tweens::LocalMoveY(a, 10, 1))->Join(bInSequence);
    Frames(30);
    // The two are the tween playing alone and the one inside the sequence. Both are completed, so
    // x and y jump to 10.
    EXPECT_EQ(Tween::KillTweensOf(a, true), 2);
    EXPECT_EQ(a->transform().LocalPosition(), Vec3(10, 10, 0));
    float bY = b->transform().LocalPosition().y;
    Frames(10);
    EXPECT_EQ(a->transform().LocalPosition(), Vec3(10, 10, 0));
    EXPECT_GT(b->transform().LocalPosition().y, bY);  // the sequence plays on for b
    EXPECT_TRUE(other->IsPlaying());
    // Counts what plays at the top level, the other tween and the sequence; bInSequence goes along
    // with its sequence and is not counted by itself.
    EXPECT_EQ(tweens().KillAll(), 2);
    EXPECT_EQ(tweens().ActiveCount(), 0);
    EXPECT_FALSE(bInSequence->IsActive());  // a dead sequence takes its tweens with it
}

TEST_F(TweenTest, TweenDiesQuietlyWithItsTarget) {
    struct Case {
        const char* name;
        int framesBeforeDestroy;
        bool destroyComponentOnly;
    };
    // 59: destroyed in the very frame the tween would complete.
    for (Case c :
         {Case{"object", 30, false}, Case{"object, last frame", 59, false}, Case{"component", 30, true}}) {
        GameObject* go = GameObject::Create("Go");
        auto* swatch = go->AddComponent<Swatch>();
        int completes = 0, kills = 0;
        auto count = [&](const TweenPtr& t) {
            t->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
        };
        count(Tweens::Fade(swatch, 0, 1));
        // The scale tween belongs to the object and not to the component, so it is left out when
        // only the component is destroyed. Its delay also covers a target that goes away before
        // the movement has really begun.
        if (!c.destroyComponentOnly) count(Tweens::Scale(go, 2, 1)->SetDelay(0.5f));
        Frames(c.framesBeforeDestroy);
        GameObject::Destroy(c.destroyComponentOnly ? static_cast<Object*>(swatch) : go);
        Frames(60);
        EXPECT_EQ(completes, 0) << c.name;
        // A tween whose target is gone still runs OnKill, but never OnComplete.
        EXPECT_EQ(kills, c.destroyComponentOnly ? 1 : 2) << c.name;
        EXPECT_EQ(tweens().ActiveCount(), 0) << c.name;
        // In the component case the object itself is still alive and is removed before the next
        // round.
        if (c.destroyComponentOnly) GameObject::Destroy(go);
        Frames(1);
    }
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfOneOfItsTweens) {
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* kept = GameObject::Create("Kept");
    int completes = 0;
    auto s = Sequence::Create();
    s->Append(Tweens::LocalMoveX(doomed, 10, 0.5f))
        ->Append(Tweens::LocalMoveX(kept, 10, 0.5f)->SetEase(Ease::Linear))
        ->OnComplete([&] { ++completes; });
    Frames(10);
    GameObject::Destroy(doomed);
    // This reaches frame 45, or 0.75 s. The dead tween keeps its half second on the timeline, so
    // the second one is halfway at 5, just as if nothing had been destroyed.
    Frames(35);
    EXPECT_NEAR(kept->transform().LocalPosition().x, 5, kTolerance);
    Frames(15);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteOrCreateTweensAndDestroyObjects) {
    GameObject* go = GameObject::Create("Go");
    GameObject* victim = GameObject::Create("Victim");
    float a = 0, b = 0, c = 0, d = 0;
    // Takes the variable by reference and keeps that reference in the tween, so the variable has
    // to outlive it.
    auto floatTo = [](float& v, float end) {
        return Tweens::Float([&v] { return v; }, [&v](float x) { v = x; }, end, 1)->SetEase(Ease::Linear);
    };
    int aCompletes = 0, selfKills = 0, dCompletes = 0, chained = 0;
    // The callbacks below refer to these pointers by reference, so a tween does not hold a pointer
    // to itself and keep itself alive.
    TweenPtr tb = floatTo(b, 1);
    TweenPtr ta = floatTo(a, 1);
    // a kills b (made before it) and, at the half, itself.
    ta->OnUpdate([&] {
          tb->Kill();
          // The kill happens in the first update at or past the half. Rounding may delay that by a
          // frame, which is why a is checked below with a margin of 0.02.
          if (a >= 0.5f) ta->Kill();
      })
        ->OnComplete([&] { ++aCompletes; })
        ->OnKill([&] { ++selfKills; });
    // c completes itself from inside its own update, and chains a new tween on completing.
    TweenPtr tc = floatTo(c, 1);
    // Completing from inside an update must not run the completion a second time when that update
    // returns, so chained has to stay at 1.
    tc->OnUpdate([&] { tc->Complete(); })->OnComplete([&] {
        ++chained;
        Tweens::LocalMoveX(go, 3, 0.5f)->SetEase(Ease::Linear);
    });
    // d destroys the object of a tween later in the list.
    floatTo(d, 1)
        ->OnUpdate([&] {
            // The callback runs on every frame, so the pointer is cleared after the first one and
            // the object is destroyed only once.
            if (victim) GameObject::DestroyImmediate(victim);
            victim = nullptr;
        })
        ->OnComplete([&] { ++dCompletes; });
    int victimCompletes = 0;
    Tweens::LocalMoveX(victim, 3, 1)->OnComplete([&] { ++victimCompletes; });

    Frames(1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(go->transform().LocalPosition().x, 0);  // the chained tween plays from the next update
    Frames(60);
    EXPECT_NEAR(a, 0.5f, 0.02f);
    // b was made before a and so gets at most one frame of movement before a kills it.
    EXPECT_LE(b, kFrame + kTolerance);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(selfKills, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_NEAR(go->transform().LocalPosition().x, 3, kTolerance);
    EXPECT_EQ(dCompletes, 1);
    EXPECT_EQ(victimCompletes, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, AKillThatCompletesFromInsideAnUpdateCompletesOnce) {
    float v = 0;
    int completes = 0, kills = 0;
    TweenPtr t = Tweens::Float([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    t->OnUpdate([&] { t->Kill(true); })->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    // The extra frames give a second completion or kill the chance to appear in the counts.
    Frames(3);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, FiniteCountIgnoresEndlessAndPausedTweens) {
    GameObject* go = GameObject::Create("Go");
    Tweens::Scale(go, 1.1f, 0.5f)->SetLoops(-1, LoopType::Yoyo);  // a pulse never settles
    auto seq = Sequence::Create();
    seq->Append(Tweens::LocalMoveX(go, 1, 0.5f));
    auto move = Tweens::LocalMoveY(go, 1, 1)->SetDelay(0.5f);
    auto paused = Tweens::LocalRotate(go, 90, 0.2f);
    paused->Pause();
    // The endless pulse and the paused rotation are left out, and the sequence counts as one,
    // which leaves the sequence and the delayed move. ActiveCount includes all four.
    EXPECT_EQ(tweens().FiniteCount(), 2);
    EXPECT_EQ(tweens().ActiveCount(), 4);
    Frames(40);
    // The sequence ended in frame 30, while the move needs 0.5 s of delay and 1 s of movement, up
    // to frame 90.
    EXPECT_EQ(tweens().FiniteCount(), 1);
    Frames(50);
    EXPECT_EQ(tweens().FiniteCount(), 0);
    EXPECT_TRUE(move->IsComplete());
    // The pause came before the first frame, so the rotation has not moved at all.
    EXPECT_EQ(go->transform().LocalRotation(), 0);
    paused->Play();
    // Playing it makes it finite again. Its 0.2 s take 12 frames, after which only the pulse is
    // active.
    EXPECT_EQ(tweens().FiniteCount(), 1);
    Frames(12);
    EXPECT_NEAR(go->transform().LocalRotation(), 90, kTolerance);
    EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, MissingObjectsLogAndGiveDeadTweens) {
    LogCapture capture(app.log());
    // The setters can still be chained on a tween that was never alive, so callers do not have to
    // check for a missing object first.
    auto t = Tweens::Move(nullptr, {1, 1, 0}, 1)->SetDelay(1)->SetEase(Ease::InBack)->OnComplete([] {});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Tweens::Move: no object to tween"));
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0);
    Tweens::Fade(nullptr, 0, 1)->From(1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Tweens::Fade: no object to tween"));
}

// ---- Step sequences ----

class TweenWaiter : public Component {
  public:
    std::vector<std::string> log;
    // Both parameters are taken by value because the coroutine goes on after the call returns,
    // when references to the caller's values could be dead.
    Coroutine WaitFor(TweenPtr tween, std::string name) {
        co_await WaitForTween(std::move(tween));
        log.push_back(name + " " + std::to_string(app().time().frameCount));
    }
};

TEST_F(TweenTest, AStepSequenceWaitsForATweenToCompleteOrDie) {
    GameObject* go = GameObject::Create("Go");
    auto* waiter = go->AddComponent<TweenWaiter>();
    // This frame runs before the tweens exist, so they play from frame 2 and the half second ends
    // in frame 31.
    Frames(1);
    auto done = Tweens::LocalMoveX(go, 1, 0.5f);
    auto killed = Tweens::LocalMoveY(go, 1, 5);
    auto endless = Tweens::Scale(go, 2, 0.1f)->SetLoops(-1);
    waiter->StartCoroutine(waiter->WaitFor(done, "done"));
    waiter->StartCoroutine(waiter->WaitFor(killed, "killed"));
    waiter->StartCoroutine(waiter->WaitFor(endless, "endless"));
    Frames(30);  // completes in frame 31
    EXPECT_TRUE(waiter->log.empty());
    Frames(1);
    // The waiter notices the end on its next turn, one frame after the tween completed.
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"done 32"}));
    // The tween would have run for 5 s, so only the kill can have released its waiter this early.
    killed->Kill();
    Frames(1);
    EXPECT_EQ(waiter->log.back(), "killed 33");
    Frames(120);
    // The endless tween has looped many times by now, but finishing a loop is not completing, so
    // its waiter is still waiting.
    EXPECT_EQ(waiter->log.size(), 2u);
}

}  // namespace
