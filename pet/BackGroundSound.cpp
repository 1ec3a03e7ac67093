/*
 * Plays the music, steps it on with each ChangeMusic call, and disables the audio source while the
 * pet sleeps. isPlaySound ties these together: ChangeMusic sets it, and Update reads it to show
 * the notes and to decide whether waking should start the music again.
 */
#include "pet/BackGroundSound.h"

#include <string>

#include "content/sound/SoundBank.h"
#include "pet/Bedroom.h"
#include "pet/ReflectHelpers.h"
#include "platform/scene/GameObject.h"

namespace wumple {

bool BackGroundSound::IsAsleep() const { return bedroom && bedroom->IsSleep; }

void BackGroundSound::Start() {
    isPlaySound = true;
    // LoadClips puts the clip at index 0 on the source, so the first tap moves on to index 1.
    i = 1;
    if (notesObj) notesObj->SetActive(false);
}

void BackGroundSound::Update() {
    if (notesObj) notesObj->SetActive(bathroomRoom && bathroomRoom->activeInHierarchy() && isPlaySound);
    if (!audioSource) return;
    const bool awake = !IsAsleep();
    // Acts only when the pet falls asleep or wakes, so a track that ends while it is awake isn't
    // started again here.
    if (audioSource->enabled() != awake) {
        audioSource->SetEnabled(awake);
        // Waking up brings the music back even on a source that does not play when enabled.
        if (awake && isPlaySound && !audioSource->isPlaying()) audioSource->Play();
    }
}

void BackGroundSound::LoadClips(content::SoundBank& bank) {
    AudioClips.clear();
    // Stops at the first missing number: with Music1, Music2 and Music4 in the bank, only two
    // clips are loaded.
    for (int n = 1; bank.Has("Music" + std::to_string(n)); ++n) AudioClips.push_back(bank.Get("Music" + std::to_string(n)));
    if (audioSource && !AudioClips.empty()) {
        audioSource->clip = AudioClips.front();
        audioSource->loop = true;
    }
}

void BackGroundSound::ChangeMusic() {
    const int count = static_cast<int>(AudioClips.size());
    // With three clips and i = 1, taps play index 1, then 2, then go silent and set i to 0, so the
    // next tap plays index 0. With no clips, each tap ends in the silent branch.
    if (i >= 0 && i < count) {
        if (audioSource) {
            audioSource->Stop();
            audioSource->clip = AudioClips[static_cast<std::size_t>(i)];
            audioSource->loop = false;  // a radio track plays once
            audioSource->Play();
        }
        ++i;
        isPlaySound = true;
        if (notesParticle) notesParticle->Play();
    } else {
        if (notesParticle) notesParticle->Stop();
        if (audioSource) audioSource->Stop();
        i = 0;
        isPlaySound = false;
    }
}

void BackGroundSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAssets(r, "AudioClips", AudioClips);
    r.Field("i", i);
    r.Field("isPlaySound", isPlaySound);
    r.Field("notesParticle", notesParticle);
    r.Field("notesObj", notesObj);
    r.Field("bathroomRoom", bathroomRoom);
    r.Field("bedroom", bedroom);
    r.Op("ChangeMusic", this, &BackGroundSound::ChangeMusic);
}

}  // namespace wumple
