// The ball in the middle: Go sends it along an arc from A to B (a hop when they are one place).
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class CP_Sin : public platform::Component {
    WUMPLE_COMPONENT(CP_Sin)
public:
    platform::GameObject* A = nullptr;
    platform::GameObject* B = nullptr;
    platform::GameObject* ball = nullptr;
    platform::Vec3 offset{0, 1, 0};
    float offsetScale = 0.5f;
    float speed = 2;  // of t per second
    bool loop = false;

    void Go();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    float t_ = 0;
};

}  // namespace wumple
