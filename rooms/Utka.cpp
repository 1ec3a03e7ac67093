/*
 * Each tap squeaks and pays a coin until i passes coinCount; isTimer then marks a rest in which
 * taps pay nothing and are followed by the cancel sound. Update runs the rest through TickRest and
 * sets i back to 0 when that returns true.
 */
#include "rooms/Utka.h"

#include "core/RestTimer.h"
#include "pet/ReflectHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "store/CoinPool.h"

namespace wumple {

void Utka::PickUtka() {
    if (clipPlayer) clipPlayer->Play("Squeak");
    if (audioSource) audioSource->PlayOneShot(audioClip);
    // The test is inclusive: with coinCount 2, a round starting at i 0 pays at 0, 1 and 2.
    if (i <= coinCount && !isTimer) {
        ++i;
        if (coin3D) coin3D->CoinUp();
    }
    // The tap that pays the last coin passes this test too, so it already brings the cancel sound.
    if (i > coinCount) {
        isTimer = true;
        StartSequence(CancelSequence());
    }
}

platform::Sequence Utka::CancelSequence() {
    co_await platform::Wait(kCancelDelay);
    if (audioSource) audioSource->PlayOneShot(cancel);
}

void Utka::Update() {
    if (TickRest(isTimer, timer, waitTime, static_cast<float>(services().time->deltaTime))) i = 0;
}

void Utka::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Field("clipPlayer", clipPlayer);
    ReflectAsset(r, "audioClip", audioClip);
    ReflectAsset(r, "cancel", cancel);
    r.Field("coin3D", coin3D);
    r.Field("i", i);
    r.Field("coinCount", coinCount);
    r.Field("timer", timer);
    r.Field("waitTime", waitTime);
    r.Field("isTimer", isTimer);
    r.Op("PickUtka", this, &Utka::PickUtka);
}

}  // namespace wumple
