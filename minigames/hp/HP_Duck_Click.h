// A duck's tap: it flaps and quacks and loses a few feathers. No points: it is only for fun.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class AudioSource;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class HP_Duck_Click : public platform::Component {
    WUMPLE_COMPONENT(HP_Duck_Click)
public:
    float duckPickAnim = 1;  // seconds
    platform::Animator* animator = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioClipPtr click_Duck;
    platform::ParticleEffect* feather_particle = nullptr;
    bool a = false;  // busy

    void ClickDuck();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override { ClickDuck(); }
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Flap();
};

}  // namespace wumple
