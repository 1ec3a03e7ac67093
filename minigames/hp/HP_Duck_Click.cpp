/*
 * Plays the duck's sound, feathers and timed animation as one sequence. The flag a is held from
 * its first step to its last, and taps in between are dropped whole, without sound or feathers.
 */
#include "minigames/hp/HP_Duck_Click.h"

#include "pet/TouchHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"

namespace wumple {

void HP_Duck_Click::ClickDuck() {
    if (a) return;
    StartSequence(Flap());
}

platform::Sequence HP_Duck_Click::Flap() {
    a = true;
    if (audioSource && click_Duck) audioSource->PlayOneShot(click_Duck);
    if (feather_particle) feather_particle->Play();
    // Waits for the animation to end, so a is cleared only then.
    co_await touch::BoolFor(animator, "Duck_Click", duckPickAnim);
    a = false;
}

void HP_Duck_Click::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("duckPickAnim", duckPickAnim);
    r.Field("animator", animator);
    r.Field("audioSource", audioSource);
    r.Field("feather_particle", feather_particle);
    r.Field("a", a);
    r.Op("ClickDuck", this, &HP_Duck_Click::ClickDuck);
}

}  // namespace wumple
