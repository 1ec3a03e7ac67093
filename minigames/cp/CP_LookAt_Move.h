// The pet running round the centre: it steps sideways and turns to face the centre every frame,
// which carries it along a circle. The game lies in the x-y plane, so "up" is the world's -Z.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CP_LookAt_Move : public platform::Component {
    WUMPLE_COMPONENT(CP_LookAt_Move)
public:
    platform::GameObject* LookAtTransform = nullptr;  // the centre
    float speedMove = 2.0f;                           // units per second, sideways

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
