/*
 * Checks the animator: named states on layers, the poses their clips give at chosen frames, and
 * the moves between states by exit time, bool or trigger. Each test adds its own states to the
 * small object tree of the fixture, then steps the harness at 1/60 s a frame or calls Update(0) to
 * apply a change without moving time. Expected values follow from the clips' keys and the frames
 * stepped so far. The dialog test covers the ready-made open and close states and what hiding the
 * object resets.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Clip paths start below the object that holds the animator, so the title is Panel/Title and the
// badge just Badge.
class Animators : public ::testing::Test {
  protected:
    void SetUp() override {
        root = GameObject::Create("Box");
        GameObject* panel = GameObject::Create("Panel", root);
        title = GameObject::Create("Title", panel);
        titleImage = title->AddComponent<Image>();
        badge = GameObject::Create("Badge", root);
        anim = root->AddComponent<Animator>();
    }
    float ScaleX() const { return root->transform().LocalScale().x; }

    testing_support::GameHarness harness{testing_support::MemoryOnly()};
    GameObject* root = nullptr;
    GameObject* title = nullptr;
    GameObject* badge = nullptr;
    Image* titleImage = nullptr;
    Animator* anim = nullptr;
};

// Scale 1 → 2 over a second, and a title that fades out over the same second.
AnimationClip Grow(bool loop) {
    // A length of 1 s makes normalized time equal to seconds played, which keeps the expected
    // values easy to read.
    AnimationClip clip("Grow", 1, loop);
    clip.AddScale("", {{0, 1}, {1, 2}});
    clip.AddGraphicAlpha("Panel/Title", {{0, 1}, {1, 0}});
    return clip;
}

TEST_F(Animators, StatesReportTheirNameAndTimeAndPoseAtSampleFrames) {
    anim->AddState(0, "Idle", AnimationClip("Idle", 1, true));
    anim->AddState(0, "Grow", Grow(false));
    anim->AddState(0, "Spin", Grow(true));
    EXPECT_EQ(anim->GetCurrentStateName(0), "Idle");  // the first state is the default

    anim->Play("Grow");
    EXPECT_TRUE(anim->IsInState(0, "Grow"));
    // The frames add up from Play: 15, 45, 60 and 120. The last sample lies a full second past the
    // end and must still show time 1 and scale 2.
    struct Sample {
        int frames;  // frames of 1/60 s since the last sample
        float normalized;
        float scale;
    };
    for (Sample s :
         {Sample{15, 0.25f, 1.25f}, Sample{30, 0.75f, 1.75f}, Sample{15, 1, 2}, Sample{60, 1, 2}}) {
        harness.Step(s.frames);
        EXPECT_NEAR(anim->GetNormalizedTime(0), s.normalized, 1e-4f);
        EXPECT_NEAR(ScaleX(), s.scale, 1e-4f);
    }
    EXPECT_NEAR(titleImage->Alpha(), 0, 1e-4f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "Grow");  // a finished state without exit stays

    // A looping state keeps counting past 1 and wraps its pose.
    anim->Play("Spin", 0, 0.5f);
    // Half a length at the start plus 60 frames make 1.5; the pose wraps to 0.5, which is scale
    // 1.5.
    harness.Step(60);
    EXPECT_NEAR(anim->GetNormalizedTime(0), 1.5f, 1e-4f);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-3f);

    // Switched off, it holds; speed scales time.
    anim->SetEnabled(false);
    harness.Step(30);
    EXPECT_NEAR(anim->GetNormalizedTime(0), 1.5f, 1e-4f);
    anim->SetEnabled(true);
    anim->speed = 2;
    harness.Step(15);
    // 15 frames at double speed count as 0.5 s, on top of the 1.5 held while switched off.
    EXPECT_NEAR(anim->GetNormalizedTime(0), 2.0f, 1e-4f);

    harness.log().Clear();
    // An unknown name is logged and leaves the current state running.
    anim->Play("Fly");
    EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "Animator on Box: no state named 'Fly'"));
    EXPECT_TRUE(anim->IsInState(0, "Spin"));
}

// Layer 0 moves the position while layer 1 drives scale and badge, so neither overwrites the other
// and each can be checked by itself.
TEST_F(Animators, LayersRunIndependentlyAndExitTimeChainsStates) {
    AnimationClip slide("Slide", 2, true);
    slide.AddAnchoredPosition("", {{0, {0, 0}}, {2, {200, 0}}});
    anim->AddState(0, "Slide", slide);
    AnimationClip gift("Gift", 0.5f);
    gift.AddScale("", {{0, 1}, {0.25f, 1.5f}, {0.5f, 1}});
    gift.AddActive("Badge", {{0, true}, {0.4f, false}});
    anim->AddState(1, "Idle", AnimationClip("Idle", 1, true));
    anim->AddState(1, "Gift", gift);
    anim->AddExitTransition(1, "Gift", "Idle");

    harness.Step(30);
    anim->Play("Gift", 1);
    // 0.25 s is the gift's middle key, its peak of 1.5, and still ahead of the 0.4 s at which the
    // badge goes off.
    harness.Step(15);
    EXPECT_TRUE(anim->IsInState(1, "Gift"));
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-3f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(anim->IsInState(0, "Slide"));
    // The slide has run 45 frames, 0.75 s of its 2 s: 0.375 of the way, or 75 of 200.
    EXPECT_NEAR(anim->GetNormalizedTime(0), 0.375f, 1e-4f);
    EXPECT_NEAR(root->transform().AnchoredPosition().x, 75, 1e-2f);

    // 25 frames are about 0.417 s, just past the badge's key.
    harness.Step(10);
    EXPECT_FALSE(badge->activeSelf());
    harness.Step(6);  // past 0.5 s: back to Idle, with the overshoot carried over
    EXPECT_EQ(anim->GetCurrentStateName(1), "Idle");
    // The gift ran 31 frames against a length of 30, and the one left over counts as 1/60 of
    // Idle's 1 s.
    EXPECT_NEAR(anim->GetNormalizedTime(1), 1.0f / 60, 1e-4f);
    EXPECT_TRUE(anim->IsInState(0, "Slide"));
    EXPECT_NEAR(anim->GetNormalizedTime(0), 61.0f / 120, 1e-4f);
}

TEST_F(Animators, BoolsAndTriggersDriveTransitions) {
    anim->AddState(0, "Idle", AnimationClip("Idle", 1, true));
    AnimationClip pulse("Hint", 0.5f, true);
    pulse.AddScale("", {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}});
    anim->AddState(0, "Hint", pulse);
    anim->AddState(0, "Solve", AnimationClip("Solve", 0.3f));
    anim->AddBoolTransition(0, "Idle", "Hint", "hinting", true);
    anim->AddBoolTransition(0, "Hint", "Idle", "hinting", false);
    anim->AddTriggerTransition(0, "", "Solve", "solve");
    anim->AddExitTransition(0, "Solve", "Idle");

    anim->SetBool("hinting", true);
    EXPECT_TRUE(anim->GetBool("hinting"));
    // Takes the transition without using up time, so the 15 frames that follow land exactly on the
    // 1.2 peak at 0.25 s.
    anim->Update(0);
    EXPECT_TRUE(anim->IsInState(0, "Hint"));
    harness.Step(15);
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-3f);
    anim->SetBool("hinting", false);
    harness.Step();
    EXPECT_TRUE(anim->IsInState(0, "Idle"));

    // A reset trigger never fires; a set one fires once, from any state.
    anim->SetTrigger("solve");
    anim->ResetTrigger("solve");
    harness.Step();
    EXPECT_TRUE(anim->IsInState(0, "Idle"));
    anim->SetTrigger("solve");
    harness.Step();
    EXPECT_TRUE(anim->IsInState(0, "Solve"));
    // Taking the transition uses the trigger up; left set, it would fire again.
    EXPECT_FALSE(anim->IsTriggerSet("solve"));
    // 20 frames are 0.33 s, longer than Solve's 0.3 s, so its exit transition has brought Idle
    // back.
    harness.Step(20);
    EXPECT_TRUE(anim->IsInState(0, "Idle"));
}

TEST_F(Animators, DialogStatesShowTheFirstPoseAtOnceAndResetWhenHidden) {
    anim->AddDialogStates();
    // The fixture adds no group, so finding one shows that AddDialogStates supplies it.
    auto* group = root->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(anim->GetCurrentStateName(0), "");  // resting at the built pose
    anim->Update(0);
    EXPECT_FLOAT_EQ(ScaleX(), 1);

    // What a dialog does on Show: freeze, show the resting pose, then play Open.
    anim->SetEnabled(false);
    anim->Update(0);
    anim->SetEnabled(true);
    anim->Play("Open");
    // Applies the first pose of Open at once, scale 0.8 and alpha 0, with no frame in between at
    // the full built pose.
    anim->Update(0);
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    float peak = 0;
    int frames = 0;
    // The limit of 100 ends the loop even if Open never finishes; the frame count below then
    // fails.
    while (anim->GetNormalizedTime(0) < 1 && frames < 100) {
        harness.Step();
        peak = std::max(peak, ScaleX());
        ++frames;
    }
    EXPECT_EQ(frames, 15);  // 0.25 s
    EXPECT_GT(peak, 1.0f);  // a slight overshoot...
    EXPECT_LT(peak, 1.08f);
    EXPECT_FLOAT_EQ(ScaleX(), 1);  // ...that settles
    EXPECT_FLOAT_EQ(group->alpha, 1);

    anim->Play("Close");
    // 12 frames are 0.2 s, by which time Close has run to its end.
    harness.Step(12);
    EXPECT_NEAR(anim->GetNormalizedTime(0), 1, 1e-4f);
    EXPECT_NEAR(group->alpha, 0, 1e-4f);
    EXPECT_NEAR(ScaleX(), 0.8f, 1e-4f);

    // Hidden, the dialog drops back to its built pose and to no state, so a later
    // show without animation is visible.
    root->SetActive(false);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    root->SetActive(true);
    EXPECT_EQ(anim->GetCurrentStateName(0), "");
    // With no state to play, an update must leave the built pose as it is.
    anim->Update(0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(Animators, MissingTargetsAreReportedOnceAndSkipped) {
    AnimationClip clip("Broken", 1);
    clip.AddGraphicAlpha("Panel/Nope", {{0, 1}, {1, 0}});
    clip.AddScale("", {{0, 1}, {1, 3}});
    anim->AddState(0, "Broken", clip);
    // 30 frames give the missing target many chances to be reported, yet one message is expected.
    // The scale track after it still runs: half way from 1 to 3 is 2.
    harness.Step(30);
    EXPECT_NEAR(ScaleX(), 2, 1e-3f);
    EXPECT_EQ(harness.log().Count("Animator on Box: nothing at 'Panel/Nope' to animate"), 1u);
}

}  // namespace
