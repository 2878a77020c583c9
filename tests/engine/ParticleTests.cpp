#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

class Bursts : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
        effect = GameObject::Create("Effect", canvas);
        effect->transform().SetSizeDelta({200, 200});
        effect->transform().SetPivot({0, 0});  // the centre of the rectangle, not the pivot, is the source
        burst = effect->AddComponent<ParticleBurst>();
        burst->count = 8;
        burst->lifetimeMin = 0.5f;
        burst->lifetimeMax = 0.8f;
        burst->startColor = Color::Hex(0xffcc33);
        burst->fadeFrom = 0.5f;
    }
    // Offsets of the live particles from the centre of the effect's rectangle.
    std::vector<Vec2> Offsets() const {
        std::vector<Vec2> out;
        Vec2 centre = effect->transform().LocalRect().Center();
        for (GameObject* p : burst->ParticleObjects())
            if (p->activeSelf()) out.push_back(p->transform().LocalPosition().xy() - centre);
        return out;
    }

    testing_support::GameHarness harness{testing_support::MemoryOnly()};
    GameObject* effect = nullptr;
    ParticleBurst* burst = nullptr;
};

TEST_F(Bursts, ParticlesFlyOutFadeAndTheBurstEndsByItself) {
    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    ASSERT_EQ(Offsets().size(), 8u);
    for (Vec2 o : Offsets()) EXPECT_LT(o.Length(), 1e-3f);

    harness.Step(12);  // 0.2 s: all flying, none fading yet
    std::vector<Vec2> early = Offsets();
    ASSERT_EQ(early.size(), 8u);
    for (Vec2 o : early) EXPECT_GT(o.Length(), 40);
    for (GameObject* p : burst->ParticleObjects()) {
        auto* image = p->GetComponent<Image>();
        EXPECT_FALSE(image->raycastTarget);  // an effect never swallows a tap
        EXPECT_FLOAT_EQ(image->Alpha(), 1);
        EXPECT_FLOAT_EQ(image->GetColor().r, 1);
    }

    harness.Step(24);  // 0.6 s: past half of every life, so every survivor fades
    for (GameObject* p : burst->ParticleObjects())
        if (p->activeSelf()) {
            EXPECT_LT(p->GetComponent<Image>()->Alpha(), 1);
            EXPECT_LT(p->transform().LocalScale().x, 1);
        }

    harness.Step(15);  // 0.85 s: all gone
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(burst->AliveCount(), 0);
    EXPECT_TRUE(Offsets().empty());

    // The pool is reused, and a seeded run throws the same burst again; the game's own
    // draws are left alone.
    harness.app().effectsRandom().Seed(77);
    burst->Play();
    harness.Step(10);
    std::vector<Vec2> first = Offsets();
    harness.app().effectsRandom().Seed(77);
    Random game = harness.app().random();
    burst->Play();
    harness.Step(10);
    EXPECT_EQ(Offsets(), first);
    EXPECT_EQ(harness.app().random().Range(0, 1 << 30), game.Range(0, 1 << 30));
    EXPECT_EQ(burst->ParticleObjects().size(), 8u);
    EXPECT_EQ(effect->ChildCount(), 8u);
}

TEST_F(Bursts, GravityAndSpreadShapeTheFlight) {
    burst->angleMin = burst->angleMax = 90;  // straight up
    burst->speedMin = burst->speedMax = 600;
    burst->gravity = {0, -1200};
    burst->lifetimeMin = burst->lifetimeMax = 2;
    burst->Play();
    harness.Step(30);  // 0.5 s: the top of the arc, 600 × 0.5 − 600 × 0.25 = 150
    for (Vec2 o : Offsets()) {
        EXPECT_NEAR(o.x, 0, 1e-2f);
        EXPECT_NEAR(o.y, 150, 6);
    }
    harness.Step(30);
    for (Vec2 o : Offsets()) EXPECT_NEAR(o.y, 0, 12);  // and back down
}

TEST_F(Bursts, StopHidesAtOnceAndPlayOnEnableStartsWithTheObject) {
    burst->Play();
    harness.Step();
    burst->Stop();
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(Offsets().empty());

    burst->playOnEnable = true;
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(Offsets().size(), 8u);
    effect->SetActive(false);  // switching off ends it too
    EXPECT_FALSE(burst->IsPlaying());
    burst->Play();  // and a hidden effect does not start
    EXPECT_FALSE(burst->IsPlaying());

    EXPECT_FALSE(burst->SetSprite("NoSuchSprite"));
    EXPECT_TRUE(
        harness.log().Contains(LogLevel::Error, "ParticleBurst on Effect: no sprite named 'NoSuchSprite'"));
}

}  // namespace
