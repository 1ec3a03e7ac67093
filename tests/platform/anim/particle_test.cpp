/*
 * Drives a ParticleEffect in fixed steps of 1/8 s and checks how many particles are alive, where
 * they are and what colour they have. The fixture builds a scene with one effect; a test adjusts
 * its settings, calls Play, lets frames pass and takes a snapshot through Live(). The step is an
 * exact binary fraction, so births and ages fall on frame boundaries and the expected counts can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEffect.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

struct ParticleTest : ::testing::Test {
    TestEngine t;
    ParticleEffect* fx = nullptr;
    void SetUp() override {
        t.dt = 0.125;
        t.Build([&](Scene& s) {
            GameObject* o = s.CreateObject("hearts");
            fx = o->AddComponent<ParticleEffect>();
            fx->burst = 5;
            fx->rate = 8;  // one particle per frame
            fx->lifetime = 1.0f;
        });
    }
    std::vector<Particle> Live() const {
        std::vector<Particle> out;
        fx->Particles(out);
        return out;
    }
};

TEST_F(ParticleTest, PlayEmitsBurstAndRateStopLetsParticlesFinish) {
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(Live().empty());
    fx->Play();
    EXPECT_EQ(Live().size(), 6u);  // the burst and the first of the stream
    t.Frames(4);                     // 0.5 s: stream particles born at 0, 1/8 .. 4/8
    // 5 of the burst plus the 5 stream births at 0, 1/8, 2/8, 3/8 and 4/8 s.
    EXPECT_EQ(Live().size(), 10u);
    t.Frames(8);  // 1.5 s: the burst is gone, the stream holds at rate x lifetime
    // Born at 5/8 to 12/8 s: the one from 4/8 has reached age 1.0 exactly and counts as dead.
    EXPECT_EQ(Live().size(), 8u);

    fx->Stop();
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying());  // live particles finish
    t.Frames(4);
    // At 2.0 s those born at 9/8 to 12/8 remain; four frames later the last one reaches age 1.0
    // too.
    EXPECT_EQ(Live().size(), 4u);
    t.Frames(4);
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(fx->isPlaying());

    // Play restarts with a fresh burst; time scale 0 freezes the picture.
    fx->Play();
    t.Frames(2);
    std::vector<Particle> before = Live();
    t.engine.time().timeScale = 0;
    t.Frames(30);
    std::vector<Particle> after = Live();
    // Has to be an ASSERT, since the loop below indexes both vectors by the size of the first.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].position, after[i].position);
}

TEST_F(ParticleTest, NonLoopingEffectEmitsForItsDuration) {
    fx->loop = false;
    fx->duration = 0.5f;
    fx->burst = 0;
    fx->Play();
    t.Frames(8);  // 1 s: born at 0 .. 3/8, the one at 0 just died
    EXPECT_EQ(Live().size(), 3u);
    EXPECT_FALSE(fx->isEmitting());
    // Now at 11/8 s, when the last particle, born at 3/8, reaches its full lifetime.
    t.Frames(3);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleTest, ParticlesFollowTheTransformGravityAndColourOverLife) {
    GameObject* o = fx->gameObject();
    o->transform().localPosition = {1, 2, 3};
    o->transform().localRotation = Quat::Euler(0, 0, 90);  // the object's up points along -X
    fx->burst = 1;
    fx->rate = 0;
    fx->spreadDegrees = 0;
    fx->speed = 2;
    fx->gravity = {0, -4, 0};
    fx->startColor = Color(1, 0, 0, 1);
    fx->endColor = Color(0, 0, 1, 0);
    fx->Play();
    t.Frames(4);  // age 0.5
    auto live = Live();
    ASSERT_EQ(live.size(), 1u);
    const Vec3 expect{1 - 1.0f, 2 - 0.5f, 3};  // 2 * 0.5 along -X, 0.5 * 4 * 0.25 down
    EXPECT_NEAR(live[0].position.x, expect.x, 1e-4);
    EXPECT_NEAR(live[0].position.y, expect.y, 1e-4);
    EXPECT_NEAR(live[0].position.z, expect.z, 1e-4);
    // Half of the 1 s lifetime has passed, so red and alpha are both midway between 1 and 0.
    EXPECT_NEAR(live[0].color.r, 0.5f, 1e-4);
    EXPECT_NEAR(live[0].color.a, 0.5f, 1e-4);

    // Inside the cone, and the same particles on every ask.
    fx->spreadDegrees = 30;
    fx->gravity = {};
    fx->burst = 50;
    o->transform().localRotation = Quat{};
    o->transform().localPosition = {};
    fx->Play();
    // At age 0 the particles would still sit on the emitter and have no direction. With no gravity
    // and the object at the origin, a later position points along the launch direction.
    t.Frames(1);
    auto a = Live();
    auto b = Live();
    // Exactly 50: the particle of the first Play would be only 0.625 s old, so the restart must
    // have dropped it.
    ASSERT_EQ(a.size(), 50u);
    bool spread = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        Vec3 dir = a[i].position.Normalized();
        EXPECT_GE(dir.y, std::cos(30 * kDeg2Rad) - 1e-4f);
        // 0.99 is the cosine of about 8 degrees, so one particle further out than that proves the
        // cone is really used.
        spread = spread || dir.y < 0.99f;
    }
    EXPECT_TRUE(spread);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    TestEngine e;
    ParticleEffect* p = nullptr;
    e.Build([&](Scene& s) {
        GameObject* o = s.CreateObject("bubbles");
        o->SetActive(false);
        p = o->AddComponent<ParticleEffect>();
        p->playOnAwake = true;
    });
    EXPECT_FALSE(p->isPlaying());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    // Switching the object off ends the effect at once, unlike Stop(), which lets live particles
    // finish.
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->isPlaying());
}

}  // namespace
