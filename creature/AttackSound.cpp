/*
 * Starts and stops the attack's music on one audio source and picks the gun's clip by creature
 * level; playing the picked clip is left to the caller.
 */
#include "creature/AttackSound.h"

#include "platform/scene/GameObject.h"

#include "pet/ReflectHelpers.h"
#include "platform/audio/AudioSource.h"

namespace wumple {

// The reference is to a member, so it lasts only as long as this component. Level 0 or 7 falls
// through to shootLev1.
const platform::AudioClipPtr& AttackSound::Shot(int level) const {
    return level == 3 ? shootLev3 : level == 2 ? shootLev2 : shootLev1;
}

void AttackSound::AttackSong() {
    // Only a silent source is started, so repeated calls leave a song already playing as it is.
    if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void AttackSound::StopSong() {
    if (audioSource) audioSource->Stop();
}

void AttackSound::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("audioSource", audioSource);
    ReflectAsset(r, "shootLev1", shootLev1);
    ReflectAsset(r, "shootLev2", shootLev2);
    ReflectAsset(r, "shootLev3", shootLev3);
    ReflectAsset(r, "attackSong", attackSong);
    r.Field("repeatTime", repeatTime);
    r.Op("AttackSong", this, &AttackSound::AttackSong);
    r.Op("StopSong", this, &AttackSound::StopSong);
}

}  // namespace wumple
