/*
 * A two-state clock for the parasite. Update runs one timer at a time, flips isPlace and isOut
 * together when it passes its limit, and holds the animator's "WalkOut" bool up for the whole
 * outing. Parasite_Animation reads isPlace to decide whether to copy the creature and answer taps.
 */
#include "creature/SP_WalkOut.h"

#include "creature/Parasite_Animation.h"
#include "platform/runtime/Services.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Time.h"

namespace wumple {

void SP_WalkOut::WalkSound() {
    if (parasite_animation && parasite_animation->audiosource)
        parasite_animation->audiosource->PlayOneShot(parasite_animation->walk);
}

void SP_WalkOut::Update() {
    const auto dt = static_cast<float>(services().time->deltaTime);
    platform::Animator* animator = parasite_animation ? parasite_animation->animator : nullptr;
    if (isPlace) {
        timerPlace += dt;
        if (timerPlace > needPlaceTime) {
            // Both flags change in the same step, so the parasite stops counting as at home as
            // soon as the walk out begins. With the defaults one round takes a little over 20 + 8
            // seconds.
            isPlace = false;
            isOut = true;
            timerPlace = 0;
            if (animator) animator->SetBool("WalkOut", true);
        }
    } else if (isOut) {
        timerOut += dt;
        if (timerOut > needOutTime) {
            // The flags and timers move on even without an animator.
            if (animator) animator->SetBool("WalkOut", false);
            timerOut = 0;
            isOut = false;
            isPlace = true;
        }
    }
}

void SP_WalkOut::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("parasite_animation", parasite_animation);
    r.Field("timerPlace", timerPlace);
    r.Field("timerOut", timerOut);
    r.Field("needPlaceTime", needPlaceTime);
    r.Field("needOutTime", needOutTime);
    r.Field("isPlace", isPlace);
    r.Field("isOut", isOut);
    r.Op("WalkSound", this, &SP_WalkOut::WalkSound);
}

}  // namespace wumple
