/*
 * Keeps isSleep in step with the "Sleep" bool of the current level's animator. The button changes
 * both through Sleep, while other code may clear just the bool, and Update then follows it.
 */
#include "creature/ZB_Sleep.h"

#include "creature/Levels.h"
#include "creature/ZB_Sounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void ZB_Sleep::Sleep() {
    if (isSleep) {
        WakeUp();
    } else {
        SleepStart();
    }
    // SleepStart and WakeUp leave isSleep alone, so this is the one flip per press, made after the
    // branch has read the old value.
    isSleep = !isSleep;
}

void ZB_Sleep::SleepStart() {
    if (levels && levels->cur_animator) levels->cur_animator->SetBool("Sleep", true);
    if (zb_sounds && zb_sounds->audioSourceSleep) zb_sounds->audioSourceSleep->Play();
}

// Called directly, it leaves isSleep true until Update sees the cleared bool; called from Sleep,
// the flag flips in the same call.
void ZB_Sleep::WakeUp() {
    if (levels && levels->cur_animator) levels->cur_animator->SetBool("Sleep", false);
    StopSnore();
}

void ZB_Sleep::StopSnore() {
    if (zb_sounds && zb_sounds->audioSourceSleep) zb_sounds->audioSourceSleep->Stop();
}

void ZB_Sleep::Update() {
    // A tap, an attack or a new level clears "Sleep": the sleep ends, and so does the snore.
    if (isSleep && levels && levels->cur_animator && !levels->cur_animator->GetBool("Sleep")) {
        isSleep = false;
        StopSnore();
    }
}

void ZB_Sleep::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("levels", levels);
    r.Field("isSleep", isSleep);
    r.Field("zb_sounds", zb_sounds);
    r.Op("Sleep", this, &ZB_Sleep::Sleep);
    r.Op("SleepStart", this, &ZB_Sleep::SleepStart);
    r.Op("WakeUp", this, &ZB_Sleep::WakeUp);
}

}  // namespace wumple
