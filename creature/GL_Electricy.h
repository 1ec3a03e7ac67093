// The glitching creature's sparks: at level 2 they crackle while it stands up to an attack.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
}

namespace wumple {

class Levels;

class GL_Electricy : public platform::Component {
    WUMPLE_COMPONENT(GL_Electricy)
public:
    platform::ParticleEffect* electricyParticle = nullptr;
    platform::Animator* animator = nullptr;
    Levels* levels = nullptr;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
