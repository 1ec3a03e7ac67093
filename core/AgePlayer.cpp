/*
 * Keeps the stage and its timer, and grows the pet when time, food and the other conditions of the
 * stage allow it. Update refreshes the bath flag, the timer and the ready flag before Grow reads
 * them. A step changes age and timer at once, while the sequence it starts swaps the model, saves
 * the stage and sends the event half a growth clip later. Code that runs in between therefore sees
 * the new age with the old model.
 */
#include "core/AgePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AgeFloat.h"
#include "core/AgeReward.h"
#include "core/DevKeys.h"
#include "core/ElapsedSeconds.h"
#include "core/EnableMenuAge.h"
#include "core/KeepFirstInstance.h"
#include "core/ParametrsMain.h"
#include "core/ResetEndGame.h"
#include "core/ResetGame.h"
#include "core/Stage01.h"
#include "core/TimeGame.h"
#include "core/Wumple.h"
#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideServices.h"
#include "platform/ui/Dropdown.h"
#include "rewards/GardrobeHats.h"
#include "rewards/HatDropdown.h"
#include "services/AdOffer.h"
#include "rooms/MoveBath.h"
#include "tutorial/TutorialPrefs.h"
#include "tutorial/TutorialWumple.h"

namespace wumple {

using platform::Sequence;
using platform::Wait;

// timeGame's exitTime is added to the saved timer, so it must be set by then. With no models
// LastStage is -1, and the inner max keeps the upper bound at 0, since std::clamp needs its bounds
// in order.
void AgePlayer::Awake() {
    auto& prefs = *services().prefs;
    ageFloat = SavedAgeFloat() + (timeGame ? timeGame->exitTime : 0);
    // A stage the models do not cover (an edited save) falls back into range.
    age = std::clamp(prefs.GetInt("_age"), 0, std::max(0, LastStage()));
}

void AgePlayer::Start() {
    EnsureLoaded();
    // The scene's own copy gives way to one that came through the change of scene.
    if (ResetGame* kept = KeptInstance<ResetGame>(scene())) resetGame = kept;
    if (tutorialPrefs) tutorialPrefs->LoadPrefs();
    if (parametrsMain) HungerNorm = parametrsMain->HungerNorm;
    if (EffectGroth) EffectGroth->SetActive(false);
    ShowOnlyModel(age);
    if (tutorialObject) {
        if (age > 2) tutorialObject->SetActive(false);
        if (age == 0 || age == 1) tutorialObject->SetActive(true);
    }
    // One entry per model, null where there is no bath flag, so that RefreshInBath can index the
    // list by age.
    stageBaths_.clear();
    for (platform::GameObject* model : PlayerStages) stageBaths_.push_back(model ? model->GetComponent<MoveBath>() : nullptr);
}

// In the gift box, egg and last stages inBath keeps its previous value.
void AgePlayer::RefreshInBath() {
    // From the first care stage on, so a pet that grows while being washed keeps its bath.
    if (age < 2 || age >= LastStage() || age >= static_cast<int>(stageBaths_.size())) return;
    MoveBath* bath = stageBaths_[static_cast<std::size_t>(age)];
    inBath = bath && bath->inBath;
}

void AgePlayer::Update() {
    // Clearing IsEnd makes each request reset the game once.
    if (resetGame && resetGame->IsEnd) {
        if (resetEndGame) resetEndGame->ResetGame();
        resetGame->IsEnd = false;
    }
    RefreshInBath();
    if (tutorialObject && tutorialWumple && tutorialWumple->FINISH_tutoial) tutorialObject->SetActive(false);

    const bool pinned = age == 0 || age == 1 || age == LastStage();
    for (platform::Component* c : DisableScripts)
        if (c) c->SetEnabled(!pinned);

    const auto dt = static_cast<float>(services().time->deltaTime);
    const float timeNextAge = ageFloatComponent ? ageFloatComponent->timeNextAge : 0;
    if (age == 0) {
        // In stage 0 the timer is a fraction, not seconds: 1.5 of 3 seconds give 0.5, and 1 means
        // ready. It is overwritten each frame, so a loaded value has no effect here, and without
        // timeGame the box never becomes ready.
        ageFloat = (timeGame ? timeGame->generalTime : 0) / timeFor_0_Stage;
        readyForNextStage = ageFloat >= 1;
    } else if (age == 1) {
        ageFloat += dt;
        // The egg waits timeFor_0_Stage seconds too, not the length held by AgeFloat.
        readyForNextStage = ageFloat >= timeFor_0_Stage;
    } else {
        ageFloat += dt;
        readyForNextStage = ageFloat >= timeNextAge;
    }
    Grow();
    ResetAge();
}

// The checks fall through, so an opened box can hatch in the same frame if the egg's PickCount is
// already 0. Otherwise the egg waits its own time, because the timer restarted at 0 and the next
// Update works out ready afresh.
void AgePlayer::Grow() {
    if (age == 0) {
        if (!readyForNextStage || !GiftOpen()) return;
        ageFloat = 0;
        StartSequence(NewStageSequence(1));
        age = 1;
        // Ready is still set: the egg is judged in this same frame.
    }
    if (age == 1) {
        if (!readyForNextStage || !Stage01_1 || Stage01_1->PickCount != 0) return;
        if (tutorialWumple) tutorialWumple->isNeedToKitchen = true;
        readyForNextStage = false;
        ageFloat = 0;
        EffectGrowPlay();
        StartSequence(NewStageSequence(2));
        age = 2;
        wumple->hunger = 30;
        wumple->toilet = 100;
    }
    const int last = LastStage();
    const float timeNextAge = ageFloatComponent ? ageFloatComponent->timeNextAge : 0;
    // Strictly above: at exactly HungerNorm the pet does not grow.
    const bool fed = wumple->hunger > HungerNorm;
    if (age == 2) {
        // The hatched pet waits for the tutorial, and for strictly more than its time.
        const bool finished = tutorialWumple && tutorialWumple->FINISH_tutoial;
        if (ageFloat > timeNextAge && fed && finished && !inBath) GrowStep(3);
    } else if (age >= 3 && age < last) {
        if (readyForNextStage && fed && !inBath) GrowStep(age + 1);
    }
}

// Time beyond the stage's length is dropped, not carried over: 700 seconds in a 600-second stage
// still start the next one at 0.
void AgePlayer::GrowStep(int next) {
    // Clearing ready keeps it to one step per frame.
    readyForNextStage = false;
    ageFloat = 0;
    EffectGrowPlay();
    StartSequence(next == LastStage() ? EndStageSequence() : NewStageSequence(next));
    age = next;
}

void AgePlayer::ShowOnlyModel(int stage) {
    for (std::size_t i = 0; i < PlayerStages.size(); ++i)
        if (PlayerStages[i]) PlayerStages[i]->SetActive(static_cast<int>(i) == stage);
}

void AgePlayer::SendStageEvent(int stage) {
    if (auto* analytics = services().analytics) {
        analytics->Event("Stage_" + std::to_string(stage));
        analytics->Flush();
    }
}

Sequence AgePlayer::GrowthEffect() {
    if (emotionAudio && stageMagicClip) emotionAudio->PlayOneShot(stageMagicClip);
    if (EffectGroth) EffectGroth->SetActive(true);
    // The model swaps halfway through this wait: with a 2-second clip it changes after 1 second
    // and the effect goes off after 2.
    co_await Wait(AnimationClipGrowth);
    if (EffectGroth) EffectGroth->SetActive(false);
}

// If the egg hatches in the frame the box opens, the sequence for stage 1 wakes with age already 2
// and only sends its event.
Sequence AgePlayer::NewStageSequence(int stage) {
    co_await Wait(AnimationClipGrowth / 2);
    // A pet that grew on while this step's effect played has moved past it: only the event is
    // still owed, the newer step shows its own model.
    if (age <= stage) {
        ShowOnlyModel(stage);
        services().prefs->SetInt("_age", stage);
        if (stage != 1 && stage != 2) {
            if (ageReward) ageReward->OpenAgeReward();
            if (gardrobeHats && gardrobeHats->currentPointHat) TakeHatOff();
        }
        if (adOffer && stage >= HatDropdown::kFirstGiftStage && stage <= HatDropdown::kLastGiftStage) adOffer->AgeAds();
        age = stage;
        if (enableMenuAge) enableMenuAge->UpdateMenu();
    }
    SendStageEvent(stage);
}

// No age check is needed, as Grow does not go past the last stage.
Sequence AgePlayer::EndStageSequence() {
    co_await Wait(AnimationClipGrowth / 2);
    const int last = LastStage();
    ShowOnlyModel(last);
    services().prefs->SetInt("_age", last);
    SendStageEvent(last);
    TakeHatOff();
}

void AgePlayer::TakeHatOff() {
    if (hatDropdown) hatDropdown->SetValue(GardrobeHats::kNoHat);
}

// The timer and the time stamp are written together, so both belong to the same moment.
void AgePlayer::SavePrefsAgePlayer() {
    auto& s = services();
    s.prefs->SetInt("_age", age);
    s.prefs->SetFloat("ageFloat", ageFloat);
    StampNow(*s.prefs, "LastTimeFloat", *s.clock, s.log);
}

float AgePlayer::SavedAgeFloat() const {
    const float saved = services().prefs->GetFloat("ageFloat");
    // Infinity would pass the test for above 0, so isfinite is needed as well.
    return std::isfinite(saved) && saved > 0 ? saved : 0;
}

void AgePlayer::EffectGrowPlay() { StartSequence(GrowthEffect()); }

// Adds a full stage length, so the next Update finds a growing stage ready: 100 seconds of 600
// become 700. Food and bath still count, and in stage 0 Update overwrites the sum.
void AgePlayer::PlusAgeFloat() {
    if (ageFloatComponent) ageFloat += ageFloatComponent->timeNextAge;
}

// Does nothing unless DevResetPressed agrees, even when called through its Op.
void AgePlayer::ResetAge() {
    if (!DevResetPressed(*this)) return;
    age = 0;
    ShowOnlyModel(0);
    if (Stage01_0) Stage01_0->PickCount = 5;
    if (Stage01_1) Stage01_1->PickCount = 5;
    ageFloat = 0;
    // Clears the whole store, not just the keys written here.
    services().prefs->DeleteAll();
}

// giftOpen has no entry here and has to be set from code.
void AgePlayer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("age", age);
    r.Field("ageFloat", ageFloat);
    r.Field("readyForNextStage", readyForNextStage);
    r.Field("timeFor_0_Stage", timeFor_0_Stage);
    r.Field("PlayerStages", PlayerStages);
    r.Field("EffectGroth", EffectGroth);
    r.Field("AnimationClipGrowth", AnimationClipGrowth);
    r.Field("HungerNorm", HungerNorm);
    r.Field("DisableScripts", DisableScripts);
    r.Field("inBath", inBath);
    r.Field("wumple", wumple);
    r.Field("timeGame", timeGame);
    r.Field("ageFloatComponent", ageFloatComponent);
    r.Field("Stage01_0", Stage01_0);
    r.Field("Stage01_1", Stage01_1);
    r.Field("enableMenuAge", enableMenuAge);
    r.Field("tutorialWumple", tutorialWumple);
    r.Field("tutorialPrefs", tutorialPrefs);
    r.Field("tutorialObject", tutorialObject);
    r.Field("parametrsMain", parametrsMain);
    r.Field("ageReward", ageReward);
    r.Field("gardrobeHats", gardrobeHats);
    r.Field("hatDropdown", hatDropdown);
    r.Field("adOffer", adOffer);
    r.Field("resetGame", resetGame);
    r.Field("resetEndGame", resetEndGame);
    r.Field("emotionAudio", emotionAudio);
    ReflectAsset(r, "stageMagicClip", stageMagicClip);
    r.Op("SavePrefsAgePlayer", this, &AgePlayer::SavePrefsAgePlayer);
    r.Op("EffectGrowPlay", this, &AgePlayer::EffectGrowPlay);
    r.Op("PlusAgeFloat", this, &AgePlayer::PlusAgeFloat);
    r.Op("ResetAge", this, &AgePlayer::ResetAge);
}

}  // namespace wumple
