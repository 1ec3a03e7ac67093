/*
 * Polls the door each frame and uses isPlay to remember that the sound and clip were already
 * started for this opening.
 */
#include "rooms/Carousel.h"

#include "pet/GameSound.h"
#include "platform/anim/Animator.h"
#include "rooms/DoorsTransform.h"

namespace wumple {

void Carousel::Update() {
    platform::AudioSource* sound = GameSound ? GameSound->CarouselSourse : nullptr;
    if (doorsTransform && doorsTransform->IsOpen) {
        // Without this return, Play would be called again on each frame the door stays open.
        if (isPlay) return;
        if (sound) sound->Play();
        if (clipPlayer) clipPlayer->Play("Spin");
        isPlay = true;
    } else {
        // This branch runs on each closed frame, hence the isPlaying checks.
        if (sound && sound->isPlaying()) sound->Stop();
        if (clipPlayer && clipPlayer->isPlaying()) clipPlayer->Stop();
        isPlay = false;
    }
}

void Carousel::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("doorsTransform", doorsTransform);
    r.Field("GameSound", GameSound);
    r.Field("clipPlayer", clipPlayer);
    r.Field("isPlay", isPlay);
}

}  // namespace wumple
