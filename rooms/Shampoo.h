// A shampoo bottle or the cream jar on the bathroom shelf: a short wobble and a sound when tapped.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace wumple::platform {
class AudioSource;
class ClipPlayer;
}  // namespace wumple::platform

namespace wumple {

class Shampoo : public platform::Component {
    WUMPLE_COMPONENT(Shampoo)
public:
    platform::ClipPlayer* animator = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr clip;

    void PickShampoo(float playTime);
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence StopAfter(float seconds);
};

}  // namespace wumple
