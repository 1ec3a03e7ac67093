// Turns an object smoothly towards its left-facing or right-facing angles.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class RotatePlayer : public platform::Component {
    WUMPLE_COMPONENT(RotatePlayer)
public:
    float RotationSpeed = 5;
    platform::Vec3 LeftAngles{0, -90, 0};   // local Euler degrees when facing left
    platform::Vec3 RightAngles{0, 90, 0};
    platform::Vec3 TargetAngles{0, 90, 0};

    void RotateLeft() { TargetAngles = LeftAngles; }
    void RotateRight() { TargetAngles = RightAngles; }

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
