/*
 * Plays the jumping game's short effects through one helper, which stays silent when the source or
 * the clip is not set.
 */
#include "minigames/cp/CP_GameSound.h"

#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

void CP_GameSound::PlayOneShot(const platform::AudioClipPtr& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void CP_GameSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "eatAudio", eatAudio);
    ReflectAsset(r, "eatMuha", eatMuha);
    ReflectAsset(r, "coin_Dzin", coin_Dzin);
    // Registered by name, so renaming one of these strings breaks whatever calls it by that name.
    r.Op("EatAudio", this, &CP_GameSound::EatAudio);
    r.Op("EatMuha", this, &CP_GameSound::EatMuha);
    r.Op("CoinDzin", this, &CP_GameSound::CoinDzin);
}

}  // namespace wumple
