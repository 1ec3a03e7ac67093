/*
 * Turns the needs held in Wumple into animator flags, tints, textures, tears and sounds on the
 * active stage model. Until the last stage, Update first finds that model and then runs the looks
 * in a fixed order, because Sickness reads the isCry that Crying has just set and may tint over
 * its white. The short reactions are coroutines started from outside; they set an animator flag,
 * wait and clear it. Eating also holds isEat, which the per-frame looks read to hold back tears,
 * the crying sound and the cough.
 */
#include "pet/MainEmocions.h"

#include "rooms/Bathroom.h"
#include "rooms/GiftFoodsBase.h"

#include "core/AgePlayer.h"
#include "core/ParametrsMain.h"
#include "core/Wumple.h"
#include "pet/Bedroom.h"
#include "pet/GameSound.h"
#include "pet/PointTearsL.h"
#include "pet/PointTearsR.h"
#include "pet/ReflectHelpers.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

using platform::Animator;
using platform::Color;
using platform::Sequence;

namespace {
void Set(Animator* anim, std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}
}  // namespace

bool MainEmocions::Asleep() const { return bedroom && bedroom->IsSleep; }
bool MainEmocions::Otrizhka() const { return CurrentAnimator && CurrentAnimator->GetBool("Otrizhka"); }
void MainEmocions::SetBool(std::string_view name, bool value) { Set(CurrentAnimator, name, value); }

// The colour stays on the material until another call replaces it, so each look has to be undone
// by a later tint.
void MainEmocions::Tint(Color c) {
    if (CurrentStageMaterial) CurrentStageMaterial->color = c;
}

// Hiding stops an effect before its object is deactivated. Showing only activates the object;
// Crying starts the emission.
void MainEmocions::ShowTears(bool shown) {
    for (platform::ParticleEffect* fx : {TearsLeft, TearsRight}) {
        if (!fx) continue;
        if (!shown) fx->Stop();
        fx->gameObject()->SetActive(shown);
    }
}

// Both conditions matter: a dish left on the table stops counting as soon as the kitchen is
// hidden.
bool MainEmocions::FoodOnTable() const {
    return currentFood && currentFood->childCount() > 0 && kitchenRoom && kitchenRoom->activeInHierarchy();
}

void MainEmocions::Start() {
    // Copied once, so later changes in parametrsMain don't reach this component.
    if (parametrsMain) addHappyLongTouch = parametrsMain->addHappyLongTouch;
}

void MainEmocions::Update() {
    // The helpers below use both pointers without checking them again.
    if (!agePlayer || !wumple) return;
    if (agePlayer->age != agePlayer->LastStage()) {
        FindModel();
        Crying();
        Dirt();
        CryingSound();
        Sickness();
        timerTapWumple += static_cast<float>(services().time->deltaTime);
    } else {
        LastStage();
    }
}

// Refreshes the model, material, animator and tear points that the other looks use. The loop
// doesn't stop at the first active stage, so with several active the highest index wins; with
// none, the previous values stay. A stage beyond the end of StageMaterials gets a null material,
// which makes Tint and Dirt do nothing.
void MainEmocions::FindModel() {
    const auto& stages = agePlayer->PlayerStages;
    for (std::size_t n = 0; n < stages.size(); ++n) {
        platform::GameObject* model = stages[n];
        if (!model || !model->activeSelf()) continue;
        CurrentAgeStageInt = static_cast<int>(n);
        CurrentAgeStage = model;
        CurrentStageMaterial = n < StageMaterials.size() ? StageMaterials[n] : nullptr;
        CurrentAnimator = model->GetComponentInChildren<Animator>(true);
        if (n > 1) {
            if (auto* r = model->GetComponentInChildren<PointTearsR>(true)) pointTearsR = r->gameObject()->transform().position();
            if (auto* l = model->GetComponentInChildren<PointTearsL>(true)) pointTearsL = l->gameObject()->transform().position();
        } else {
            // The box and the egg have no face: the tears would start here.
            pointTearsL = pointTearsR = gameObject()->transform().position();
        }
    }
}

// Below 20 the pet cries unless it sleeps or eats, and above 20 its normal look returns. Example:
// hunger 15 and awake gives tears, the Cry flag and the red tint; hunger 15 and asleep clears the
// tears and the flag, but the last line still tints it red.
void MainEmocions::Crying() {
    const float hunger = wumple->hunger;
    const bool asleep = Asleep();
    if (hunger < kHungerCry && !asleep && !isEat) {
        SetBool("Cry", true);
        isCry = true;
        ShowTears(true);
        Tint(kCryTint);
        // Moved on every crying frame, since FindModel reads the points afresh and they follow the
        // model.
        if (TearsLeft) TearsLeft->gameObject()->transform().SetPosition(pointTearsL);
        if (TearsRight) TearsRight->gameObject()->transform().SetPosition(pointTearsR);
        // Playing again would restart the effect every frame; keep the running one.
        for (platform::ParticleEffect* fx : {TearsLeft, TearsRight})
            if (fx && !fx->isEmitting()) fx->Play();
    } else {
        if (CurrentAnimator && CurrentAnimator->GetBool("Cry")) SetBool("Cry", false);
        isCry = false;
        ShowTears(false);
    }
    // Exactly 20 falls between these two tests: no crying, and the tint is left as it was.
    if (hunger > kHungerCry && !asleep && agePlayer->age > 1) {
        SetBool("Cry", false);
        isCry = false;
        // White is written on each frame in which no other look owns the colour. Without these
        // exceptions it would wipe out the sick tint, which Sickness applies only once while
        // isSick holds.
        if (!(giftFoods && giftFoods->Isbe) && !isSick && !Otrizhka()) Tint(Color::White());
        ShowTears(false);
    }
    if (hunger < kHungerCry) Tint(kCryTint);
}

// Below 40 the stage's dirty texture is used, from exactly 40 the clean one. While the Otrizhka
// flag is set the clean texture is not put back, so whatever the material shows remains. A stage
// without an entry in the list keeps its texture.
void MainEmocions::Dirt() {
    if (agePlayer->age <= 1 || !CurrentStageMaterial) return;
    const auto n = static_cast<std::size_t>(CurrentAgeStageInt);
    if (wumple->toilet < kToiletDirty) {
        if (n < DirtyTextures.size()) CurrentStageMaterial->mainTexture = DirtyTextures[n];
    } else if (CurrentAnimator && !Otrizhka()) {
        if (n < CleanTextures.size()) CurrentStageMaterial->mainTexture = CleanTextures[n];
    }
}

namespace {
// The source's own clip takes precedence; CryAudioClip only fills an empty one. The sound loops
// until StopCry.
void StartCry(GameSound* sound) {
    if (!sound || !sound->CryAudioSource) return;
    platform::AudioSource* src = sound->CryAudioSource;
    if (!src->clip) src->clip = sound->CryAudioClip;
    src->loop = true;
    src->Play();
}
void StopCry(GameSound* sound) {
    if (sound && sound->CryAudioSource) sound->CryAudioSource->Stop();
}
}  // namespace

// audioCryBool is a latch that lets the loop start once per spell of hunger instead of on every
// frame. At hunger 15 the first test starts the sound and clears the latch; at 21 the second stops
// it and sets the latch again. At exactly 20 neither applies and the sound goes on as it was.
void MainEmocions::CryingSound() {
    const float hunger = wumple->hunger;
    const bool asleep = Asleep();
    const int age = agePlayer->age;
    if (hunger < kHungerCry && audioCryBool && !asleep) {
        StartCry(GameSound);
        audioCryBool = false;
    }
    if (hunger > kHungerCry && !audioCryBool) {
        StopCry(GameSound);
        audioCryBool = true;
    }
    if (asleep) {
        StopCry(GameSound);
        // Rearmed during sleep, so a pet that wakes with hunger still below 20 starts crying
        // again.
        audioCryBool = true;
    }
    // Placed after the start test: at age 1 with hunger 10 a loop begun above is stopped within
    // the same call, and the cleared latch keeps it from starting on the next frame.
    if (age == 0 || age == 1 || age == agePlayer->LastStage()) {
        StopCry(GameSound);
        audioCryBool = false;
    }
    // Comes last so that a meal also silences a cry started earlier in this call.
    if (isEat) StopCry(GameSound);
}

// With sick at 20 and hunger at 50, an awake pet that isn't eating gets isSick, and the latch a
// lets the tint and the cough loop start once. A meal, hunger below 20 or recovery above 30 clears
// both flags, so the look can start anew later. At exactly 30 nothing changes.
void MainEmocions::Sickness() {
    const float sick = wumple->sick;
    const float hunger = wumple->hunger;
    if (sick < kSickLook && !Asleep() && !isCry && !isEat) {
        isSick = true;
        if (!a) {
            a = true;
            Tint(SickColor());
            StartSequence(SickSoundSequence());
        }
    }
    if (sick < kSickLook && isEat) {
        isSick = false;
        a = false;
    }
    if (sick < kSickLook && hunger < kHungerCry) {
        Tint(kCryTint);
        isSick = false;
        a = false;
    }
    // During a meal isSick is false, so Crying paints the pet white earlier in the frame; this
    // puts the sick colour back.
    if (sick < kSickLook && hunger > kHungerCry && isEat) Tint(SickColor());
    if (sick > kSickLook) {
        isSick = false;
        a = false;
    }
}

void MainEmocions::LastStage() {
    // The last-stage pet is driven through the controller of stage model 8.
    const auto& stages = agePlayer->PlayerStages;
    // With fewer than nine stages, or an empty entry, the previous animator is kept.
    if (stages.size() > 8 && stages[8]) CurrentAnimator = stages[8]->GetComponentInChildren<Animator>(true);
    ShowTears(false);
    // The looks stop here, so nothing else would ever end the cough or the crying of a pet that
    // grew up sick or hungry.
    isSick = false;
    a = false;
    isCry = false;
    StopCry(GameSound);
    audioCryBool = false;
}

// Coughs every two seconds. isSick is looked at only between waits, so the loop ends up to two
// seconds after the flag is cleared.
Sequence MainEmocions::SickSoundSequence() {
    while (isSick) {
        if (GameSound && GameSound->audioSourceEmotion) {
            platform::AudioSource* voice = GameSound->audioSourceEmotion;
            voice->clip = GameSound->sickAudio;
            voice->loop = false;
            voice->Play();
        }
        co_await platform::Wait(2.0f);
    }
}

void MainEmocions::PigNo() {
    if (!agePlayer || agePlayer->age == 0 || agePlayer->age == 1 || isNo) return;
    StartSequence(PigNoSequence());
}

Sequence MainEmocions::PigNoSequence() {
    isNo = true;
    // Held across the wait, because FindModel may change CurrentAnimator meanwhile and the flag
    // must be cleared on the animator where it was set.
    Animator* anim = CurrentAnimator;
    Set(anim, "No", true);
    if (GameSound && GameSound->audioSourceEmotion) {
        // The cough plays on this same source, so it is cut off before the refusal sounds.
        GameSound->audioSourceEmotion->Stop();
        GameSound->audioSourceEmotion->PlayOneShot(GameSound->pigNo);
    }
    co_await platform::Wait(0.5f);
    Set(anim, "No", false);
    isNo = false;
}

void MainEmocions::Eat() { StartSequence(EatSequence()); }

// The animation and sound run for three seconds, but isEat lasts until the food is gone or the
// kitchen is hidden. Called with no food on the table, it just clears the eating state.
Sequence MainEmocions::EatSequence() {
    platform::AudioSource* eat = GameSound ? GameSound->EatAudioSource : nullptr;
    if (FoodOnTable()) {
        isEat = true;
        Animator* anim = CurrentAnimator;
        Set(anim, "Eat", true);
        if (eat) {
            if (!eat->clip) eat->clip = GameSound->EatAudio;
            eat->Play();
        }
        co_await platform::Wait(3.0f);
        Set(anim, "Eat", false);
        if (eat) eat->Stop();
    }
    // A dish still on the table keeps the pet eating, but only until the first frame in which
    // the table is empty or the kitchen is no longer shown.
    while (FoodOnTable()) co_await platform::NextFrame();
    isEat = false;
    // Uses the animator current at this moment, which may differ from the one held above if the
    // stage changed.
    SetBool("Eat", false);
    if (eat) eat->Stop();
}

void MainEmocions::AddHappy() {
    // More than one second must have passed since the last reaction: a tap at 0.8 is ignored, and
    // so is one at exactly 1.0.
    if (Asleep() || isCry || (bathroom && bathroom->IsToilet) || timerTapWumple <= 1.0f) return;
    SetTriggerAnimCorutine("Happy", true, 0.5f);
    timerTapWumple = 0;
    if (GameSound) GameSound->AudioHappy();
}

void MainEmocions::Oh() { StartSequence(OhSequence()); }

Sequence MainEmocions::OhSequence() {
    platform::AudioSource* voice = GameSound ? GameSound->audioSourceEmotion : nullptr;
    if (voice) voice->PlayOneShot(GameSound->Oh);
    Animator* anim = CurrentAnimator;
    Set(anim, "BadTouch", true);
    if (voice) voice->PlayOneShot(GameSound->badTouchAge3);
    co_await platform::Wait(1.0f);
    Set(anim, "BadTouch", false);
}

void MainEmocions::SetTriggerAnimCorutine(std::string TriggerName, bool boolValue, float timeOff) {
    StartSequence(SetTriggerAnimSequence(std::move(TriggerName), boolValue, timeOff));
}

// The name is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's string could dangle. The flag ends as false whatever boolValue was.
Sequence MainEmocions::SetTriggerAnimSequence(std::string TriggerName, bool boolValue, float timeOff) {
    Animator* anim = CurrentAnimator;
    Set(anim, TriggerName, boolValue);
    co_await platform::Wait(timeOff);
    Set(anim, TriggerName, false);
}

void MainEmocions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("CurrentAgeStage", CurrentAgeStage);
    r.Field("CurrentAgeStageInt", CurrentAgeStageInt);
    r.Field("CurrentAnimator", CurrentAnimator);
    ReflectAsset(r, "CurrentStageMaterial", CurrentStageMaterial);
    ReflectAssets(r, "StageMaterials", StageMaterials);
    ReflectAssets(r, "DirtyTextures", DirtyTextures);
    ReflectAssets(r, "CleanTextures", CleanTextures);
    r.Field("TearsLeft", TearsLeft);
    r.Field("TearsRight", TearsRight);
    r.Field("pointTearsL", pointTearsL);
    r.Field("pointTearsR", pointTearsR);
    r.Field("isCry", isCry);
    r.Field("isEat", isEat);
    r.Field("isNo", isNo);
    r.Field("isSick", isSick);
    r.Field("audioCryBool", audioCryBool);
    r.Field("timerTapWumple", timerTapWumple);
    r.Field("sickColor_r", sickColor_r);
    r.Field("sickColor_g", sickColor_g);
    r.Field("sickColor_b", sickColor_b);
    r.Field("sickColor_a", sickColor_a);
    r.Field("addHappyLongTouch", addHappyLongTouch);
    r.Field("a", a);
    r.Field("agePlayer", agePlayer);
    r.Field("wumple", wumple);
    r.Field("bedroom", bedroom);
    r.Field("bathroom", bathroom);
    r.Field("giftFoods", giftFoods);
    r.Field("parametrsMain", parametrsMain);
    r.Field("GameSound", GameSound);
    r.Field("kitchenRoom", kitchenRoom);
    r.Field("currentFood", currentFood);
    r.Op("PigNo", this, &MainEmocions::PigNo);
    r.Op("Eat", this, &MainEmocions::Eat);
    r.Op("AddHappy", this, &MainEmocions::AddHappy);
    r.Op("Oh", this, &MainEmocions::Oh);
    r.Op("SetTriggerAnimCorutine", this, &MainEmocions::SetTriggerAnimCorutine);
}

}  // namespace wumple
