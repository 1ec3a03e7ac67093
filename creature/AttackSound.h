// The attack's music and the gun's shot at each creature level.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class AttackSound : public platform::Component {
    WUMPLE_COMPONENT(AttackSound)
public:
    platform::AudioSource* audioSource = nullptr;  // the music, looping
    platform::AudioClipPtr shootLev1, shootLev2, shootLev3;
    platform::AudioClipPtr attackSong;
    float repeatTime = 0;

    // The shot of creature level 1..3 (level 1's for anything else).
    const platform::AudioClipPtr& Shot(int level) const;
    void AttackSong();
    void StopSong();
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
