// The kitchen rail with hanging utensils: its own audio source and the clinks it can play.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
}

namespace wumple {

class Railing : public platform::Component {
    WUMPLE_COMPONENT(Railing)
public:
    platform::AudioSource* audioSource = nullptr;
    std::vector<platform::AudioClipPtr> audioClips;

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
