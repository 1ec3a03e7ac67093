/*
 * Checks a gift box that opens after a set number of taps, along with its animation flags, sounds
 * and vibrations. The fixture builds the box and egg, and the tests call Gift's methods directly
 * and advance time to step through a shake. Sounds() and TakeCalls() hand over what has gathered
 * since they were last asked, so the order of these checks matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "rewards/Gift.h"

using namespace wumple;
using namespace wumple::platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct GiftTest : wumple::testing::GameFixture {
    Gift* gift = nullptr;
    Animator* anim = nullptr;
    GameObject* egg = nullptr;

    void SetUp() override {
        t.Build([&](Scene& s) {
            GameObject* box = s.CreateObject("Gift");
            box->AddComponent<AudioSource>();
            anim = s.CreateObject("Box", box)->AddComponent<Animator>();
            anim->AddParameter("Pick");
            anim->AddParameter("Finish");
            // Lid and Box give two renderers under the gift, and Shell gives one under the egg;
            // the DisableObj test counts on these numbers.
            s.CreateObject("Lid", anim->gameObject())->AddComponent<MeshRenderer>();
            anim->gameObject()->AddComponent<MeshRenderer>();
            egg = s.CreateObject("Egg");
            s.CreateObject("Shell", egg)->AddComponent<MeshRenderer>();
            gift = box->AddComponent<Gift>();
            gift->needPickCount = 3;
            // A shake ends 0.1 s before pickAnim, at 0.5 s, which the test reaches in two waits of
            // 0.25 s.
            gift->pickAnim = 0.6f;
            gift->pick_Sound = Clip("pick");
            gift->eggObj = egg;
        });
        t.Frames(1);
    }
    VibrationCall Buzz(int ms) { return {VibrationCall::Kind::Vibrate, ms, {}, -1}; }
};

TEST_F(GiftTest, ThreeTapsOpenTheBoxAndTapsDuringAShakeAreIgnored) {
    // SetUp assigns neither the audio source nor the animator, so Gift must have found them
    // itself, the animator on a child object.
    ASSERT_TRUE(gift->audioSource);
    ASSERT_EQ(gift->animator, anim);
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        gift->Pick();
        EXPECT_EQ(gift->pickCount, tap);
        EXPECT_TRUE(anim->GetBool("Pick"));
        EXPECT_THAT(Sounds(), ElementsAre("shot pick"));
        Seconds(0.25);
        // A sound from this ignored tap would show up in the next Sounds() check, either on the
        // following tap or at the end.
        gift->Pick();  // the box is still shaking
        EXPECT_EQ(gift->pickCount, tap);
        EXPECT_THAT(vibration.TakeCalls(), IsEmpty());
        Seconds(0.25);  // pickAnim - 0.1 s
        EXPECT_FALSE(anim->GetBool("Pick"));
        EXPECT_FALSE(gift->a);
        EXPECT_THAT(vibration.TakeCalls(), ElementsAre(Buzz(100)));
        EXPECT_FALSE(gift->finishGift);
    }
    // The last tap skips the shake: the box finishes and vibrates at once, without the pick sound.
    gift->Pick();
    EXPECT_EQ(gift->pickCount, 3);
    EXPECT_TRUE(gift->finishGift);
    EXPECT_TRUE(anim->GetBool("Finish"));
    EXPECT_FALSE(gift->a);
    EXPECT_THAT(vibration.TakeCalls(), ElementsAre(Buzz(100)));
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(GiftTest, DisableObjSwitchesOffTheBoxAndTheEgg) {
    gift->DisableObj();
    // The sizes are checked first because the loop below would pass on empty lists.
    EXPECT_EQ(gift->renderers.size(), 2u);
    EXPECT_EQ(gift->eggRenderers.size(), 1u);
    for (auto* list : {&gift->renderers, &gift->eggRenderers})
        for (MeshRenderer* r : *list) EXPECT_FALSE(r->enabled());
}

}  // namespace
