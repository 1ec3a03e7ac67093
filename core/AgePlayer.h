// The pet's age stage and stage timer: 0 gift box, 1 egg, 2..12 growing, 13 the last stage.
// Decides when the pet grows and runs the growth sequences.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "core/SavesOnLeave.h"

namespace wumple::platform {
class AudioSource;
class Dropdown;
}

namespace wumple {

class Wumple;
class TimeGame;
class AgeFloat;
class Gift;
class Stage01;
class EnableMenuAge;
class TutorialWumple;
class TutorialPrefs;
class GameSound;
class ParametrsMain;
class MoveBath;
class AgeReward;
class GardrobeHats;
class ResetGame;
class ResetEndGame;
class AdOffer;

class AgePlayer : public SavesOnLeave {
    WUMPLE_COMPONENT(AgePlayer)
public:
    int age = 0;
    float ageFloat = 0;
    bool readyForNextStage = false;
    float timeFor_0_Stage = 3;
    std::vector<platform::GameObject*> PlayerStages;  // one model per stage; last stage = size - 1
    platform::GameObject* EffectGroth = nullptr;
    float AnimationClipGrowth = 2.0f;  // length of the growth clip, seconds
    float HungerNorm = 0;
    std::vector<platform::Component*> DisableScripts;
    bool inBath = false;

    Wumple* wumple = nullptr;
    TimeGame* timeGame = nullptr;
    AgeFloat* ageFloatComponent = nullptr;
    Gift* gift = nullptr;
    Stage01* Stage01_0 = nullptr;
    Stage01* Stage01_1 = nullptr;
    EnableMenuAge* enableMenuAge = nullptr;
    TutorialWumple* tutorialWumple = nullptr;
    TutorialPrefs* tutorialPrefs = nullptr;
    GameSound* gameSound = nullptr;
    platform::GameObject* tutorialObject = nullptr;
    ParametrsMain* parametrsMain = nullptr;
    // The new stage's reward panel, and the stage wardrobe whose drop-down a new stage sets to
    // "no hat". Either may be null: a scene with the reward wardrobe offers its gift elsewhere.
    AgeReward* ageReward = nullptr;
    GardrobeHats* gardrobeHats = nullptr;
    platform::Dropdown* hatDropdown = nullptr;
    // With the reward wardrobe: the gift offer a new stage 2..7 opens in place of the panel.
    AdOffer* adOffer = nullptr;
    // The end story's new-game request (the instance that survives scene changes) and the reset.
    ResetGame* resetGame = nullptr;
    ResetEndGame* resetEndGame = nullptr;

    // Whether the gift box has been opened (the gift's finishGift). Left empty, there is no
    // gift to wait for and the box opens as soon as its time is up.
    std::function<bool()> giftOpen;
    // The growth effect's sound: the stage-magic clip on the pet's voice source. Either may be
    // null; the effect then plays silently.
    platform::AudioSource* emotionAudio = nullptr;
    platform::AudioClipPtr stageMagicClip;

    int LastStage() const { return static_cast<int>(PlayerStages.size()) - 1; }
    // The care stages: 2 up to the stage before the last.
    bool IsCareStage() const { return age >= 2 && age < LastStage(); }

    void SavePrefsAgePlayer();
    // The stage timer as saved; below 0 or not finite (a damaged save) it reads 0, so the timer
    // never stalls for years.
    float SavedAgeFloat() const;
    void EffectGrowPlay();
    void PlusAgeFloat();
    void ResetAge();
    void ShowOnlyModel(int stage);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool GiftOpen() const { return giftOpen ? giftOpen() : true; }
    void RefreshInBath();
    void Grow();
    void GrowStep(int next);
    platform::Sequence GrowthEffect();
    platform::Sequence NewStageSequence(int stage);
    platform::Sequence EndStageSequence();
    void SendStageEvent(int stage);
    void TakeHatOff();

    std::vector<MoveBath*> stageBaths_;  // the bath flag of each stage model, if it has one

protected:
    void SaveForLeave() override { SavePrefsAgePlayer(); }
    // The stage is read in Awake; like the clock, it is written only once the scene has started.
    void LoadKeys() override {}
};

}  // namespace wumple
