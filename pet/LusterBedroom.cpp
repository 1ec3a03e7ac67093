/*
 * Switches a sound and an animation on and off together, with play as the state shared by the
 * toggle and StopLuster.
 */
#include "pet/LusterBedroom.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void LusterBedroom::AnimationPlayStop() {
    play = !play;
    if (!play) {
        StopLuster();
        return;
    }
    if (audioSource) audioSource->Play();
    if (animation) animation->Play(animationClip);
}

void LusterBedroom::StopLuster() {
    // Needed for calls that don't come from the toggle: with play false, the next
    // AnimationPlayStop flips it to true and starts.
    play = false;
    if (audioSource) audioSource->Stop();
    if (animation) animation->Stop();
}

void LusterBedroom::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("play", play);
    r.Field("audioSource", audioSource);
    r.Field("animation", animation);
    r.Field("animationClip", animationClip);
    r.Op("AnimationPlayStop", this, &LusterBedroom::AnimationPlayStop);
    r.Op("StopLuster", this, &LusterBedroom::StopLuster);
}

}  // namespace wumple
