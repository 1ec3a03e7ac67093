// A shot: flies until it hits an attacker (who flinches), leaves the field behind them, or its
// life is over. Each frame it sweeps the path it flew, so no speed carries it through one.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Bullet : public platform::Component {
    WUMPLE_COMPONENT(Bullet)
public:
    static constexpr const char* kEnemyTag = "Enemy";

    float bulletLife = 3;
    float minZ = -9;  // world depth past the attackers' field

    // From where it is made: its first flight may come before its first frame.
    void OnEnable() override;
    // A kinematic shot keeps the velocity its impulse gave it.
    void Update() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Gone();
    platform::Vec3 last_{};
    float age_ = 0;
    bool gone_ = false;
};

}  // namespace wumple
