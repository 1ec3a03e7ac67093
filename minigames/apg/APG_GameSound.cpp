/*
 * Plays the game's one-shot effects through a single source, the coin ring among them.
 */
#include "minigames/apg/APG_GameSound.h"

#include "platform/audio/AudioSource.h"

namespace wumple {

void APG_GameSound::PlayOneShot(const platform::AudioClipPtr& clip) {
    // Without a source or a clip the call is silent.
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void APG_GameSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    r.Op("CoinDzin", this, &APG_GameSound::CoinDzin);
}

}  // namespace wumple
