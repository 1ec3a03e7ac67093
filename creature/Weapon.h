// The player's gun: while the wall is down in an attack, a tap fires a bullet of the creature's
// level from the muzzle towards what the tap points at (the world's origin when it points at
// nothing), with the level's shot sound.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Attack;
class AttackSound;
class Levels;
class WallFall;

class Weapon : public platform::Component {
    WUMPLE_COMPONENT(Weapon)
public:
    platform::GameObject* curBulletLev = nullptr;
    platform::GameObject* bulletTemplateLev1 = nullptr;
    platform::GameObject* bulletTemplateLev2 = nullptr;
    platform::GameObject* bulletTemplateLev3 = nullptr;
    platform::GameObject* spawnBullet = nullptr;
    float shootForce = 20;
    Attack* attack = nullptr;
    AttackSound* attackSound = nullptr;
    Levels* levels = nullptr;
    WallFall* wallFall = nullptr;

    // Fires once towards the screen point (canvas pixels).
    void Shoot(platform::Vec2 screen);

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
