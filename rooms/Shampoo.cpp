/*
 * A pick starts the animation and the sound together, and a sequence stops the audio source after
 * playTime seconds, whatever the length of the clip itself.
 */
#include "rooms/Shampoo.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void Shampoo::PickShampoo(float playTime) {
    if (animator) animator->Play("Pick");
    if (audioSource && clip) audioSource->PlayOneShot(clip);
    StartSequence(StopAfter(playTime));
}

platform::Sequence Shampoo::StopAfter(float seconds) {
    co_await platform::Wait(seconds);
    if (audioSource) audioSource->Stop();
}

void Shampoo::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("audioSource", audioSource);
    r.Op("PickShampoo", this, &Shampoo::PickShampoo);
}

}  // namespace wumple
