#include "creature/ZB_Animation_Toilet.h"

#include <algorithm>

#include "creature/Attack.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_Sleep.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_TouchHappy.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "pet/TouchHelpers.h"
#include "platform/runtime/Services.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace wumple {

using platform::Sequence;
using platform::Wait;

namespace {

// A reaction waits for its clip to all but end.
float ClipWait(float length) { return std::max(0.0f, length - 0.1f); }

}  // namespace

bool ZB_Animation_Toilet::Happy() const { return zb_wumple && zb_wumple->happiness >= 95; }
bool ZB_Animation_Toilet::IsAwake() const { return !(zb_sleep && zb_sleep->isSleep); }

void ZB_Animation_Toilet::SetBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void ZB_Animation_Toilet::PlayClip(const platform::AudioClipPtr& clip) {
    if (zb_sounds) zb_sounds->PlayOneShot(clip);
}

void ZB_Animation_Toilet::AddDevelopment(int amount) {
    if (!zb_development) return;
    zb_development->DevelopmentAdd(amount, 0.5f);
    zb_development->RingAge();
}

void ZB_Animation_Toilet::HappyStepDone() {
    if (zb_tutorial && !zb_tutorial->isFinish) zb_tutorial->isHappy = true;
}

// ---- refusing

void ZB_Animation_Toilet::NoWant() {
    if (!noWant) StartSequence(NoWantCorut());
}

Sequence ZB_Animation_Toilet::NoWantCorut() {
    noWant = true;
    if (zb_sounds) PlayClip(zb_sounds->noWant);
    SetBool("NoWant", true);
    co_await Wait(ClipWait(noWantAnim));
    SetBool("NoWant", false);
    noWant = false;
}

// ---- the three happy actions

void ZB_Animation_Toilet::GreenButton() {
    if (Happy()) return NoWant();
    if (!isGreenButton) StartSequence(GreenButtonCorut());
}

Sequence ZB_Animation_Toilet::GreenButtonCorut() {
    isGreenButton = true;
    SetBool("GreenButton", true);
    if (zb_sounds) PlayClip(zb_sounds->wow);
    SliderAddHappyCorut(AddHappyGreenButInt, 0.5f);
    co_await Wait(ClipWait(greenButtonAnim));
    SetBool("GreenButton", false);
    AddDevelopment(zb_development ? zb_development->addDevHappy / 2 : 0);
    HappyStepDone();
    co_await Wait(2.0f);
    isGreenButton = false;
}

void ZB_Animation_Toilet::ZorboSong() {
    if (Happy()) return NoWant();
    if (!isSong) StartSequence(SongCorut());
}

Sequence ZB_Animation_Toilet::SongCorut() {
    isSong = true;
    SliderAddHappyCorut(AddHappySongInt, 0.1f);
    // On the source's main voice, so that a tap can cut it short.
    if (zb_sounds) touch::PlayVoice(zb_sounds->audioSource, zb_sounds->song);
    SetBool("Song", true);
    co_await Wait(ClipWait(zorboSongAnim));
    SetBool("Song", false);
    AddDevelopment(zb_development ? zb_development->addDevHappy : 0);
    isSong = false;
    HappyStepDone();
}

void ZB_Animation_Toilet::WashOut() {
    if (Happy()) return NoWant();
    CancelSong();
    if (!isWashOut) StartSequence(WashOutCorut());
}

Sequence ZB_Animation_Toilet::WashOutCorut() {
    isWashOut = true;
    if (zb_sounds) PlayClip(zb_sounds->washOut);
    SetBool("WashOut", true);
    co_await Wait(ClipWait(washOutAnim));
    if (zb_sounds) PlayClip(zb_sounds->puk);
    SetBool("WashOut", false);
    HappyStepDone();
    // The first flush of the tutorial fills happiness right up.
    const bool tutorial = zb_tutorial && !zb_tutorial->isFinish;
    SliderAddHappyCorut(tutorial ? 100 : AddHappyWashOutInt, 0.5f);
    co_await Wait(2.0f);
    AddDevelopment(zb_development ? zb_development->addDevHappy / 2 : 0);
    isWashOut = false;
}

void ZB_Animation_Toilet::CancelSong() {
    if (animator) animator->ResetAllParameters();
    isSong = false;
    SetBool("Song", false);
    if (zb_sounds) touch::StopVoice(zb_sounds->audioSource);
}

void ZB_Animation_Toilet::SliderAddHappyCorut(int countHappy, float speed) {
    StartSequence(HappyCountUp(countHappy, speed));
}

Sequence ZB_Animation_Toilet::HappyCountUp(int countHappy, float speed) {
    if (!zb_wumple) co_return;
    const float start = zb_wumple->happiness;
    const float target = std::clamp(start + static_cast<float>(countHappy), 0.0f, 100.0f);
    float t = 0;
    while (true) {
        t = speed > 0 ? std::min(1.0f, t + static_cast<float>(services().time->deltaTime) * speed) : 1.0f;
        zb_wumple->happiness = start + (target - start) * t;
        if (happyFillImage) happyFillImage->SetFillAmount(zb_wumple->happiness / 100);
        if (t >= 1) break;
        co_await platform::NextFrame();
    }
}

// ---- taps

void ZB_Animation_Toilet::Pick() {
    if (attack && attack->isAttack) return;
    CancelSong();
    // Taps alternate; one whose reaction is still running pays nothing but still counts.
    const bool second = pick;
    pick = !pick;
    if (second ? isPick2 : isPick1) return;
    StartSequence(PickCorut(second));
}

Sequence ZB_Animation_Toilet::PickCorut(bool second) {
    (second ? isPick2 : isPick1) = true;
    if (zb_sounds) PlayClip(second ? zb_sounds->pick2 : zb_sounds->pick1);
    const char* pose = second ? "Pick2" : "Pick1";
    SetBool(pose, true);
    co_await Wait(ClipWait(second ? pick2Anim : pick1Anim));
    SetBool(pose, false);
    if (zb_getExperience) zb_getExperience->RewardExperience(1, 1);
    if (zb_getcoins) zb_getcoins->RewardPileOfCoin(1, 1);
    (second ? isPick2 : isPick1) = false;
}

// ---- eating and protesting

void ZB_Animation_Toilet::Eat() {
    if (IsAwake() && !eat) StartSequence(EatCorut());
}

Sequence ZB_Animation_Toilet::EatCorut() {
    eat = true;  // the food reaction clears it
    if (eatParticle) eatParticle->Play();
    if (zb_sounds) PlayClip(zb_sounds->eat);
    SetBool("Eat", true);
    co_await Wait(2.0f);
    SetBool("Eat", false);
}

void ZB_Animation_Toilet::OhNo() {
    if (IsAwake()) StartSequence(OhNoCorut());
}

Sequence ZB_Animation_Toilet::OhNoCorut() {
    if (zb_sounds) PlayClip(zb_sounds->no);
    SetBool("No", true);
    co_await Wait(ClipWait(noAnim));
    SetBool("No", false);
}

void ZB_Animation_Toilet::StartYesEat() {
    if (!IsAwake()) return;
    SetBool("Yes", true);
    if (zb_sounds && zb_sounds->audioSourceYes) zb_sounds->audioSourceYes->Play();
}

void ZB_Animation_Toilet::StopYesEat() {
    SetBool("Yes", false);
    if (zb_sounds && zb_sounds->audioSourceYes) zb_sounds->audioSourceYes->Stop();
}

// ---- the shower and the hospital

void ZB_Animation_Toilet::DushStart() {
    wash = true;
    SetBool("Wash", true);
    if (!a && zb_sounds) PlayClip(zb_sounds->mmm);
    a = true;
}

void ZB_Animation_Toilet::DushStop() {
    wash = false;
    SetBool("Wash", false);
    a = false;
}

void ZB_Animation_Toilet::Hospital() {
    if (!isHospital) StartSequence(HospitalCorut());
}

Sequence ZB_Animation_Toilet::HospitalCorut() {
    SetBool("Hospital", true);
    co_await Wait(ClipWait(shricAnimation));
    SetBool("Hospital", false);
}

// ---- stroking

void ZB_Animation_Toilet::HappyTouchStart() {
    if (zb_sounds) {
        if (zb_sounds->audioSourceChpok) zb_sounds->audioSourceChpok->Play();
        if (zb_sounds->audioSourceHappyTouch) zb_sounds->audioSourceHappyTouch->Play();
    }
    if (happyTouchParticle) happyTouchParticle->Play();
    SetBool("Happy", true);
    if (zb_touchHappy) zb_touchHappy->isTouchHappy = true;
}

void ZB_Animation_Toilet::HappyTouchStop() {
    if (zb_sounds) {
        if (zb_sounds->audioSourceChpok) zb_sounds->audioSourceChpok->Stop();
        if (zb_sounds->audioSourceHappyTouch) zb_sounds->audioSourceHappyTouch->Stop();
    }
    if (happyTouchParticle) happyTouchParticle->Stop();
    SetBool("Happy", false);
    if (zb_touchHappy) zb_touchHappy->isTouchHappy = false;
}

// ---- the attack

void ZB_Animation_Toilet::Attack() {
    if (animator) animator->ResetAllParameters();
    SetBool("Attack", true);
}

void ZB_Animation_Toilet::AttackEnd() { StartSequence(AttackEndCorut()); }

Sequence ZB_Animation_Toilet::AttackEndCorut() {
    SetBool("Attack", false);
    SetBool("EndAttack", true);
    co_await Wait(2.0f);
    SetBool("EndAttack", false);
}

void ZB_Animation_Toilet::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("eat", eat);
    r.Field("wash", wash);
    r.Field("isSong", isSong);
    r.Field("isPick1", isPick1);
    r.Field("isPick2", isPick2);
    r.Field("pick", pick);
    r.Field("isWashOut", isWashOut);
    r.Field("isGreenButton", isGreenButton);
    r.Field("noWant", noWant);
    r.Field("isHospital", isHospital);
    r.Field("a", a);
    r.Field("animator", animator);
    r.Field("zb_sounds", zb_sounds);
    r.Field("pick1Anim", pick1Anim);
    r.Field("pick2Anim", pick2Anim);
    r.Field("washOutAnim", washOutAnim);
    r.Field("zorboSongAnim", zorboSongAnim);
    r.Field("noAnim", noAnim);
    r.Field("shricAnimation", shricAnimation);
    r.Field("greenButtonAnim", greenButtonAnim);
    r.Field("noWantAnim", noWantAnim);
    r.Field("eatAnim", eatAnim);
    r.Field("AddHappyWashOutInt", AddHappyWashOutInt);
    r.Field("AddHappyGreenButInt", AddHappyGreenButInt);
    r.Field("AddHappySongInt", AddHappySongInt);
    r.Field("eatParticle", eatParticle);
    r.Field("happyTouchParticle", happyTouchParticle);
    r.Field("happyFillImage", happyFillImage);
    r.Field("coinPoint", coinPoint);
    r.Field("zb_wumple", zb_wumple);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("zb_development", zb_development);
    r.Field("attack", attack);
    r.Field("zb_getExperience", zb_getExperience);
    r.Field("zb_getcoins", zb_getcoins);
    r.Field("zb_sleep", zb_sleep);
    r.Field("zb_touchHappy", zb_touchHappy);
    r.Op("NoWant", this, &ZB_Animation_Toilet::NoWant);
    r.Op("GreenButton", this, &ZB_Animation_Toilet::GreenButton);
    r.Op("ZorboSong", this, &ZB_Animation_Toilet::ZorboSong);
    r.Op("WashOut", this, &ZB_Animation_Toilet::WashOut);
    r.Op("CancelSong", this, &ZB_Animation_Toilet::CancelSong);
    r.Op("Pick", this, &ZB_Animation_Toilet::Pick);
    r.Op("Eat", this, &ZB_Animation_Toilet::Eat);
    r.Op("OhNo", this, &ZB_Animation_Toilet::OhNo);
    r.Op("StartYesEat", this, &ZB_Animation_Toilet::StartYesEat);
    r.Op("StopYesEat", this, &ZB_Animation_Toilet::StopYesEat);
    r.Op("DushStart", this, &ZB_Animation_Toilet::DushStart);
    r.Op("DushStop", this, &ZB_Animation_Toilet::DushStop);
    r.Op("Hospital", this, &ZB_Animation_Toilet::Hospital);
    r.Op("HappyTouchStart", this, &ZB_Animation_Toilet::HappyTouchStart);
    r.Op("HappyTouchStop", this, &ZB_Animation_Toilet::HappyTouchStop);
    r.Op("Attack", this, &ZB_Animation_Toilet::Attack);
    r.Op("AttackEnd", this, &ZB_Animation_Toilet::AttackEnd);
    r.Op("SliderAddHappyCorut", this, &ZB_Animation_Toilet::SliderAddHappyCorut);
}

}  // namespace wumple
