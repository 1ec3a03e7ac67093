/*
 * Puts EmocionsWumple, Blink and Dirty on one pet object that shares a single material, and checks
 * what each does to it. The tests write the needs, the sleep flag or the animator's bools
 * directly, step some frames, and then read tint, emission, texture, tears and the Happy bool.
 * Taps take the longer way, through the input queue, so the camera and the pet's collider have to
 * be in place. One frame lasts 0.125 s.
 */
#include <gtest/gtest.h>

#include "core/Wumple.h"
#include "game/GameFixture.h"
#include "pet/Bedroom.h"
#include "pet/Blink.h"
#include "pet/EmocionsWumple.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "rooms/Dirty.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

// A stand-alone model 5 m in front of the camera, with its own emotion component.
struct EffectsTest : wumple::testing::GameFixture {
    Wumple* wumple = nullptr;
    Bedroom* bedroom = nullptr;
    EmocionsWumple* emo = nullptr;
    Animator* anim = nullptr;
    // Shared by the emotion, blink and dirt components; the tests can check them separately
    // because they look at color, emissionColor and mainTexture in turn.
    MaterialPtr skin = std::make_shared<Material>();
    Blink* blink = nullptr;
    Dirty* dirty = nullptr;

    void SetUp() override {
        t.Build([&](Scene& s) {
            GameObject* cam = s.CreateObject("Camera");
            cam->SetTag("MainCamera");
            cam->transform().localPosition = {0, 0, -5};
            cam->AddComponent<Camera>();
            GameObject* pet = s.CreateObject("Pet");
            wumple = pet->AddComponent<Wumple>();
            // Switched off so that the needs keep the values the tests give them.
            wumple->SetEnabled(false);
            bedroom = s.CreateObject("Bedroom")->AddComponent<Bedroom>();
            anim = pet->AddComponent<Animator>();
            for (const char* p : {"Cry", "Eat", "Sleep", "Happy"}) anim->AddParameter(p);
            emo = pet->AddComponent<EmocionsWumple>();
            emo->animator = anim;
            emo->material = skin;
            emo->wumple = wumple;
            emo->bedroom = bedroom;
            emo->petCollider = pet->AddComponent<SphereCollider>();
            emo->TearsLeft = s.CreateObject("TearsL")->AddComponent<ParticleEffect>();
            emo->TearsRight = s.CreateObject("TearsR")->AddComponent<ParticleEffect>();
            blink = pet->AddComponent<Blink>();
            blink->materials.push_back(skin);
            dirty = pet->AddComponent<Dirty>();
            dirty->material = skin;
            dirty->wumple = wumple;
            dirty->dirtyTexture = std::make_shared<Texture>();
            dirty->cleanTexture = std::make_shared<Texture>();
        });
        t.Frames(1);
    }
    // Press and release each get a frame of their own, so the input is seen as two steps. The
    // point lies over the pet. A hop must therefore still be showing 0.25 s after the press is
    // queued for the caller to see it.
    void TapPet() {
        t.engine.input().QueuePointer(PointerAction::Down, {640, 360});
        t.Frames(1);
        t.engine.input().QueuePointer(PointerAction::Up, {640, 360});
        t.Frames(1);
    }
};

// Crying and eating both rule out the hop, and sleep rules out crying. With hunger 10 the model
// cries and does not hop; with the same hunger asleep it does not cry, so the tap makes it hop.
TEST_F(EffectsTest, AStandAloneModelCriesWhenHungryAwakeAndHopsWhenTapped) {
    struct Case {
        const char* name;
        float hunger;
        bool asleep, eating;
        bool cry, hop;
    };
    const Case cases[] = {
        {"content", 50, false, false, false, true},
        {"hungry", 10, false, false, true, false},
        {"hungry asleep", 10, true, false, false, true},
        {"eating", 50, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wumple->hunger = c.hunger;
        bedroom->IsSleep = c.asleep;
        // Eating is given through the animator's bool here, not through a flag on the component.
        anim->SetBool("Eat", c.eating);
        TapPet();
        EXPECT_EQ(emo->isCry, c.cry);
        EXPECT_EQ(anim->GetBool("Cry"), c.cry);
        EXPECT_EQ(emo->TearsLeft->gameObject()->activeSelf(), c.cry);
        EXPECT_EQ(skin->color, c.cry ? MainEmocions::kCryTint : Color::White());
        EXPECT_EQ(anim->GetBool("Happy"), c.hop);
        // A second is enough for a hop to end, so the next case starts with Happy off.
        Seconds(1.0);
        EXPECT_FALSE(anim->GetBool("Happy"));
    }
    // Beside the pet: no hop.
    wumple->hunger = 50;
    anim->SetBool("Eat", false);
    t.engine.input().QueuePointer(PointerAction::Down, {20, 20});
    t.Frames(1);
    EXPECT_FALSE(anim->GetBool("Happy"));
}

TEST_F(EffectsTest, AStandAloneModelLooksDirtyBelowThirtyToilet) {
    // The limit is strict: 29.9 is dirty and 30 is clean, whereas MainEmocions already shows dirt
    // at exactly 30. Going from 0 to 50 at the end shows that the clean texture comes back.
    for (float toilet : {29.9f, 30.0f, 0.0f, 50.0f}) {
        SCOPED_TRACE(toilet);
        wumple->toilet = toilet;
        t.Frames(1);
        EXPECT_EQ(skin->mainTexture, toilet < 30 ? dirty->dirtyTexture : dirty->cleanTexture);
    }
}

TEST_F(EffectsTest, BlinkPulsesRedForOneSecondThenHolds) {
    EXPECT_EQ(skin->emissionColor, Color::Black());
    blink->StartBlink();
    float brightest = 0, darkest = 1;
    // Eight frames of 0.125 s make up the one second of the pulse. The colour is read before each
    // step, so the first sample is the one right after StartBlink. The start values 0 and 1 give
    // way to whatever is sampled.
    for (int f = 0; f < 8; ++f) {
        brightest = std::max(brightest, skin->emissionColor.r);
        darkest = std::min(darkest, skin->emissionColor.r);
        EXPECT_EQ(skin->emissionColor.g, 0.0f);
        t.Frames(1);
    }
    EXPECT_GT(brightest - darkest, 0.3f);
    // After the pulse the emission stays at its last value, which need not be the black it started
    // from.
    const Color last = skin->emissionColor;
    t.Frames(4);
    EXPECT_EQ(skin->emissionColor, last);
}

}  // namespace
