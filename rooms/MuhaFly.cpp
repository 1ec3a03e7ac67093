/*
 * Passes the moments of the fly's animation on to the buzz and the plant. Each showing restarts
 * the animation, whose events start and stop the sound, set off the plant's bite and report the
 * fly gone.
 */
#include "rooms/MuhaFly.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "rooms/PlantMuha.h"

namespace wumple {

void MuhaFly::OnEnable() {
    if (animator) animator->Play("MuhaFly", 0);
}

void MuhaFly::ZzzStartEvent() {
    if (audioSource) audioSource->Play();
    // From here until FlyGone, MuhaPick ignores taps.
    if (plantMuha) plantMuha->isFly = true;
}

void MuhaFly::ZzzEndEvent() {
    if (audioSource) audioSource->Stop();
}

void MuhaFly::PlantAttackEvent() {
    if (plantMuha) plantMuha->PlantAttack();
}

void MuhaFly::DisableMuhaObj() {
    // Clears isFly and hides the fly's object; without it the plant would stay deaf to taps.
    if (plantMuha) plantMuha->FlyGone();
}

void MuhaFly::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("plantMuha", plantMuha);
    r.Field("animator", animator);
    r.Op("ZzzStartEvent", this, &MuhaFly::ZzzStartEvent);
    r.Op("ZzzEndEvent", this, &MuhaFly::ZzzEndEvent);
    r.Op("PlantAttackEvent", this, &MuhaFly::PlantAttackEvent);
    r.Op("DisableMuhaObj", this, &MuhaFly::DisableMuhaObj);
}

}  // namespace wumple
