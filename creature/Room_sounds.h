// The creature room's sound bank: its door, the attack's siren and wall, the till, sparks, a
// refusal, and the rewards' coin and development sounds.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple::content {
class SoundBank;
}

namespace wumple {

class Room_sounds : public platform::Component {
    WUMPLE_COMPONENT(Room_sounds)
public:
    using Clip = platform::AudioClipPtr;

    platform::AudioSource* audioSource = nullptr;
    Clip door, siren, kassa, pickBrain, wallFall, wallBam, molnia, cancel, addCoin, addDevelopment;

    void PlayOneShot(const Clip& clip);
    void LoadClips(content::SoundBank& bank);

    void Reflect(platform::Reflector& r) override;

    struct ClipField {
        const char* name;
        Clip Room_sounds::*clip;
        const char* bankName;
    };
    static const std::vector<ClipField>& ClipFields();
};

}  // namespace wumple
