// A radio: each tap plays its next tune, and the tap after the last one brings silence.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class Radio : public platform::Component {
    WUMPLE_COMPONENT(Radio)
public:
    platform::AudioSource* audioSource = nullptr;
    std::vector<platform::AudioClipPtr> AudioClips;
    int i = 0;  // the next tune
    platform::GameObject* ParticleNotes = nullptr;  // shown while a tune plays

    void ChangeMusic();

    void Start() override;
    void OnEnable() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
