/*
 * Runs one cure from request to payment. Hospital turns away a healthy creature or a second
 * request, then HospitalCorut checks the balance, waits for the clip, books the result and starts
 * the fee as a sequence of its own. isHospital is the lock shared by these steps: Hospital raises
 * it, and either Refuse or the end of HospitalCorut lowers it. Separately, Update shows the
 * syringe by following the animator's "Hospital" bool.
 */
#include "creature/Shpric.h"

#include <algorithm>
#include <cstdlib>

#include "creature/Attack.h"
#include "creature/CountUp.h"
#include "creature/Levels.h"
#include "creature/NeedCountUp.h"
#include "creature/Room_sounds.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_ScoreCoinsMain.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_Tutorial.h"
#include "creature/ZB_Wumple.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace wumple {

void Shpric::Hospital() {
    ZB_Animation_Toilet* creature = levels ? levels->cur_zb_animation_toilet : nullptr;
    // sick grows with health: 95 and up means there is nothing to cure, and the creature plays its
    // refusal instead.
    if (zb_wumple && zb_wumple->sick >= kHealthy) {
        if (creature) creature->NoWant();
        return;
    }
    if (isHospital) return;
    StopAllSequences();
    // Raised before the sequence starts, because a refusal inside it lowers the flag again; raised
    // afterwards it could stay up and block later cures.
    isHospital = true;
    StartSequence(HospitalCorut());
    if (creature) creature->Hospital();
}

platform::Sequence Shpric::HospitalCorut() {
    if (!CureStart()) {
        Refuse();
        co_return;
    }
    // With the default clip of 2 s the cure is booked at 1.9 s, and the till rings and the fee
    // starts at 3.4 s.
    co_await platform::Wait(std::max(0.0f, shpricAnimation - 0.1f));
    CureDone();
    co_await platform::Wait(kFeeDelay);
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->kassa);
    StartSequence(FeeCorut(std::abs(coinCount)));
    isHospital = false;
}

bool Shpric::CureStart() {
    // Every check comes before the first change, so a refused cure leaves no trace. The fee's sign
    // is ignored: a coinCount of 30 or -30 needs at least 31 coins.
    if (!sc_scoreCoinMain || !zb_wumple || std::abs(coinCount) >= sc_scoreCoinMain->scoreMainInt) return false;
    const bool tutorial = zb_tutorial && !zb_tutorial->isFinish && zb_tutorial->isClickHospital;
    // Normally adds 20 and stops at 100, so 50 becomes 70 and 90 becomes 100. In the tutorial's
    // hospital step one shot fills the bar completely.
    const float target = tutorial ? 100.0f : std::clamp(zb_wumple->sick + kCure, 0.0f, 100.0f);
    StartNeedCountUp(*this, zb_wumple->sick, sickFillImage, target, kCountUpSpeed);
    if (animator) animator->SetBool("Hospital", true);
    return true;
}

void Shpric::CureDone() {
    if (animator) animator->SetBool("Hospital", false);
    if (zb_development) {
        zb_development->DevelopmentAdd(zb_development->addDevSick, 0.5f);
        zb_development->RingAge();
    }
    // Tells the tutorial that its hospital step is done; outside that step the flag is left alone.
    if (zb_tutorial && !zb_tutorial->isFinish && zb_tutorial->isClickHospital) zb_tutorial->isHospital = true;
}

void Shpric::Refuse() {
    if (room_sounds) room_sounds->PlayOneShot(room_sounds->cancel);
    // Needs a tutorial object that is finished, and leaves an attack already under way as it is.
    if (attack && !attack->isAttack && zb_tutorial && zb_tutorial->isFinish) attack->isAttack = true;
    isHospital = false;
}

// The fee as a count-down of its own over a second, never below 0.
platform::Sequence Shpric::FeeCorut(int fee) {
    CountUp count(-fee, 1.0f);
    while (!FeeStep(count)) co_await platform::NextFrame();
}

bool Shpric::FeeStep(CountUp& count) {
    const int step = count.Step(static_cast<float>(services().time->deltaTime));
    // The step is negative and applied to the live balance. If coins were spent meanwhile and 3
    // are left when a step of -5 arrives, the balance stops at 0.
    if (sc_scoreCoinMain) sc_scoreCoinMain->scoreMainInt = std::max(0, sc_scoreCoinMain->scoreMainInt + step);
    return count.done();
}

void Shpric::Update() {
    if (!syringe || !animator) return;
    const bool on = animator->GetBool("Hospital");
    if (syringe->activeSelf() != on) syringe->SetActive(on);
    // The plunger slides from 0.16 down to 0.04 as the clip plays, standing at 0.10 halfway; the
    // clamp holds it at the end if the time runs past 1.
    if (on && plunger)
        plunger->transform().localPosition = {0, 0.16f - 0.12f * std::clamp(animator->normalizedTime(), 0.0f, 1.0f), 0};
}

void Shpric::SoundShpric() {
    if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->shpric);
}

void Shpric::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("shpricAnimation", shpricAnimation);
    r.Field("zb_sounds", zb_sounds);
    r.Field("zb_wumple", zb_wumple);
    r.Field("isHospital", isHospital);
    r.Field("coinCount", coinCount);
    r.Field("sc_scoreCoinMain", sc_scoreCoinMain);
    r.Field("room_sounds", room_sounds);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("sickFillImage", sickFillImage);
    r.Field("zb_development", zb_development);
    r.Field("attack", attack);
    r.Field("levels", levels);
    r.Field("expCount", expCount);
    r.Field("zb_getExperience", zb_getExperience);
    r.Field("zb_scoreCoinsMain", zb_scoreCoinsMain);
    r.Field("syringe", syringe);
    r.Field("plunger", plunger);
    r.Op("Hospital", this, &Shpric::Hospital);
    r.Op("SoundShpric", this, &Shpric::SoundShpric);
}

}  // namespace wumple
