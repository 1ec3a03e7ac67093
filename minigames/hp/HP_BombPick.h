// A bomb's tap: a bang, a burst of sparks, the bomb swells, and a heart is lost. Every tap
// counts: a bomb tapped three times costs three hearts.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
}  // namespace wumple::platform

namespace wumple {

class HP_GameSound;
class HP_Hearts;

class HP_BombPick : public platform::Component {
    WUMPLE_COMPONENT(HP_BombPick)
public:
    platform::ParticleEffect* explosionParticles = nullptr;
    float explosionAnimClip = 1;  // seconds
    platform::Animator* animator = nullptr;
    HP_GameSound* hp_GameSound = nullptr;
    HP_Hearts* hp_Hearts = nullptr;

    void PickBomb();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const platform::PointerEvent&) override { PickBomb(); }
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
