// The room's back wall that falls away when an attack breaks in, with a groan, dust and a bang,
// starts the attack music as it lands, and rises again when the attack is over.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ParticleEffect;
}

namespace wumple {

class Room_sounds;
class AttackSound;
class Parasite_Animation;
class Levels;

class WallFall : public platform::Component {
    WUMPLE_COMPONENT(WallFall)
public:
    static constexpr float kFallDegrees = 90;
    static constexpr float kRiseSeconds = 1.5f;

    platform::Animator* wallAnimator = nullptr;
    float fallAnim = 1.2f;  // the fall's clip length, seconds
    platform::ParticleEffect* wallEffect = nullptr;
    Room_sounds* room_sounds = nullptr;
    bool isFall = false;
    ::wumple::AttackSound* attackSound = nullptr;
    Parasite_Animation* parasite_animation = nullptr;
    Levels* levels = nullptr;
    platform::GameObject* wall = nullptr;  // the pivot along the wall's foot

    void WallDown();
    void WallUp();
    // The fall clip's events.
    void Paricle();
    void WallBam();
    void WallFallSound();
    void AttackSound();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence DownCorut();
    platform::SequenceId down_ = 0;
    float fallT_ = 0;  // 0 standing .. 1 flat
};

}  // namespace wumple
