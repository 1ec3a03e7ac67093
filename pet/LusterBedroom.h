// The bedroom's chandelier: a tap sets it chiming and swinging, the next tap stops it.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}

namespace wumple {

class LusterBedroom : public platform::Component {
    WUMPLE_COMPONENT(LusterBedroom)
public:
    bool play = false;  // the chandelier chimes
    platform::AudioSource* audioSource = nullptr;  // looping, with the chandelier's clip
    platform::ClipPlayer* animation = nullptr;
    std::string animationClip = "LusterBedroom";

    void AnimationPlayStop();
    // Silences it (the pet fell asleep); the next tap starts it again.
    void StopLuster();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
