// Keeps the level-up fireworks (objectB, in the room) under the level icon (objectA, on the
// screen) while they are shown, whatever the window's shape.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class NextLevelSalute : public platform::Component {
    WUMPLE_COMPONENT(NextLevelSalute)
public:
    platform::GameObject* objectA = nullptr;
    platform::GameObject* objectB = nullptr;
    float distance = 2.0f;  // how far in front of the camera the fireworks burst

    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
