/*
 * Cycles through the tunes by tap, with one silent step after the last. i is the next tune, and
 * running past the end stops the source, hides the notes and resets it.
 */
#include "rooms/Radio.h"

#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Radio::Start() {
    i = 0;
    if (ParticleNotes) ParticleNotes->SetActive(false);
}

void Radio::OnEnable() {
    // i is left alone, so a radio shown again carries on with its next tune.
    if (ParticleNotes) ParticleNotes->SetActive(false);
}

void Radio::ChangeMusic() {
    // With two tunes, taps give tune 0, tune 1, silence, tune 0. An empty list compares 0 with -1
    // and stays silent.
    if (i <= static_cast<int>(AudioClips.size()) - 1) {
        if (audioSource) {
            audioSource->Stop();
            audioSource->clip = AudioClips[static_cast<std::size_t>(i)];
            audioSource->loop = false;
            audioSource->Play();
        }
        ++i;
        if (ParticleNotes) ParticleNotes->SetActive(true);
    } else {
        if (ParticleNotes) ParticleNotes->SetActive(false);
        if (audioSource) audioSource->Stop();
        i = 0;
    }
}

void Radio::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAssets(r, "AudioClips", AudioClips);
    r.Field("i", i);
    r.Field("ParticleNotes", ParticleNotes);
    r.Op("ChangeMusic", this, &Radio::ChangeMusic);
}

}  // namespace wumple
