// A small pet scene: the needs, an age with 14 stage models (each with its own animator and tear
// markers), the bedroom, the sound bank, a kitchen with its dish holder and MainEmocions.
#pragma once

#include <string>
#include <vector>

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "game/GameFixture.h"
#include "pet/Bedroom.h"
#include "pet/GameSound.h"
#include "pet/MainEmocions.h"
#include "rooms/Bathroom.h"
#include "pet/PointTearsL.h"
#include "pet/PointTearsR.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"

namespace wumple::testing {

// Derived tests start with stage 5 showing and one frame already run. The raw pointers point at
// objects that live in the scene, while anims, skins, dirty and clean are filled in step with the
// stage loop, so index n in each of them belongs to stage n.
struct MoodFixture : GameFixture {
    static constexpr int kStages = 14;
    Wumple* wumple = nullptr;
    AgePlayer* age = nullptr;
    Bedroom* bedroom = nullptr;
    MainEmocions* emo = nullptr;
    GameSound* sound = nullptr;
    Bathroom* toilet = nullptr;  // only its toilet flag, set by hand, matters here
    platform::GameObject* kitchen = nullptr;
    platform::GameObject* dishHolder = nullptr;
    std::vector<platform::Animator*> anims;
    std::vector<platform::MaterialPtr> skins;
    std::vector<platform::TexturePtr> dirty, clean;

    void SetUp() override {
        t.Build([&](platform::Scene& s) {
            platform::GameObject* pet = s.CreateObject("Pet");
            pet->transform().localPosition = {0, 0.5f, 0};
            // Needs and age are set by hand in these tests, so their own per-frame rules stay off.
            wumple = pet->AddComponent<Wumple>();
            wumple->SetEnabled(false);
            age = pet->AddComponent<AgePlayer>();
            age->SetEnabled(false);
            bedroom = s.CreateObject("Bedroom")->AddComponent<Bedroom>();
            toilet = s.CreateObject("Bathroom")->AddComponent<Bathroom>();
            toilet->SetEnabled(false);  // its timers would reset the flag the tests set

            emo = pet->AddComponent<MainEmocions>();
            for (int n = 0; n < kStages; ++n) {
                platform::GameObject* model = s.CreateObject("Stage" + std::to_string(n), pet);
                auto* anim = s.CreateObject("Body", model)->AddComponent<platform::Animator>();
                // The bools have to be registered, because an Animator ignores SetBool on an
                // unknown name and answers false for it. Without "Cry" here, checks for true would
                // fail and checks for false would pass for the wrong reason. No states are added,
                // so these tests look at the bools alone.
                for (const char* p : {"Cry", "Eat", "No", "Happy", "BadTouch", "Otrizhka", "Sleep"}) anim->AddParameter(p);
                anims.push_back(anim);
                // Stages 0 and 1 get no tear markers, which is what the egg test relies on. The
                // offset grows with n so that each stage has its own marker places: stage 5 has
                // them at x -0.5 and 0.5, and markers taken from a wrong stage would show up as a
                // wrong position.
                if (n > 1) {
                    auto* l = s.CreateObject("EyeL", model);
                    l->transform().localPosition = {-0.1f * float(n), 1, 0};
                    l->AddComponent<PointTearsL>();
                    auto* r = s.CreateObject("EyeR", model);
                    r->transform().localPosition = {0.1f * float(n), 1, 0};
                    r->AddComponent<PointTearsR>();
                }
                // The list index must equal the stage number, since SetStage compares the two.
                age->PlayerStages.push_back(model);
                // One material per stage, so a tint or texture written to a stage that is not
                // showing does not reach the skin under test.
                skins.push_back(std::make_shared<platform::Material>());
                skins.back()->name = "Skin" + std::to_string(n);
                // The textures are told apart by pointer, not by content, so a single pixel is
                // enough.
                dirty.push_back(std::make_shared<platform::Texture>("Dirty" + std::to_string(n), 1, 1));
                clean.push_back(std::make_shared<platform::Texture>("Clean" + std::to_string(n), 1, 1));
            }
            emo->StageMaterials = skins;
            emo->DirtyTextures = dirty;
            emo->CleanTextures = clean;
            emo->TearsLeft = s.CreateObject("TearsL")->AddComponent<platform::ParticleEffect>();
            emo->TearsRight = s.CreateObject("TearsR")->AddComponent<platform::ParticleEffect>();

            sound = s.CreateObject("Sounds")->AddComponent<GameSound>();
            // Reads sound to find the parent object, so it can be called only after sound has been
            // set.
            auto source = [&](const char* name) {
                return s.CreateObject(name, sound->gameObject())->AddComponent<platform::AudioSource>();
            };
            sound->AudioSource = source("General");
            sound->audioSourceEmotion = source("Voice");
            sound->EatAudioSource = source("Eat");
            sound->CryAudioSource = source("Cry");
            // The clip names are what the tests see in the sound log, such as "play cry" or "shot
            // no", so renaming a clip means changing the expectations too.
            sound->CryAudioClip = Clip("cry");
            sound->sickAudio = Clip("cough");
            sound->pigNo = Clip("no");
            sound->OneClickPick = Clip("happy");
            // Ten seconds outlasts the three seconds of an eating case, so the clip cannot run out
            // in the middle of one.
            sound->EatAudio = Clip("eat", 10.0f);
            sound->Oh = Clip("oh");
            sound->badTouchAge3 = Clip("bad3");

            kitchen = s.CreateObject("Kitchen");
            // The holder hangs under the kitchen, so hiding the kitchen also hides any dish placed
            // on it.
            dishHolder = s.CreateObject("CurrentFood", kitchen);

            emo->agePlayer = age;
            emo->wumple = wumple;
            emo->bedroom = bedroom;
            emo->bathroom = toilet;
            emo->GameSound = sound;
            emo->kitchenRoom = kitchen;
            emo->currentFood = dishHolder;
        });
        SetStage(5);
        t.Frames(1);
    }

    // Shows the model whose index is n and hides the others; AgePlayer is disabled, so the tests
    // have to keep age and models in step through this method. It runs no frame itself, so callers
    // step one before they look at the result. A number outside 0 to 13 would leave no model
    // showing.
    void SetStage(int n) {
        age->age = n;
        for (int i = 0; i < kStages; ++i) age->PlayerStages[std::size_t(i)]->SetActive(i == n);
    }
    // Gives the world position. The path must name an existing object, since the result is used at
    // once.
    platform::Vec3 Position(const std::string& path) { return t.scene().Find(path)->transform().position(); }
};

}  // namespace wumple::testing
