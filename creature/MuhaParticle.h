// Flies round a dirty creature, buzzing, until it is cleaner.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ParticleEffect;
class AudioSource;
}

namespace wumple {

class ZB_Wumple;

class MuhaParticle : public platform::Component {
    WUMPLE_COMPONENT(MuhaParticle)
public:
    static constexpr float kDirty = 30;

    platform::ParticleEffect* MuhiParticle = nullptr;
    ZB_Wumple* zb_wumple = nullptr;
    platform::AudioSource* audioSource = nullptr;
    bool a = false;  // the buzzing started

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
