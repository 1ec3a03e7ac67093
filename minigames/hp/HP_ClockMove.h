// A clock floating back and forth across the field on a wavy path, from the side it appeared
// on; a tap stops it.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class HP_ClockMove : public platform::Component {
    WUMPLE_COMPONENT(HP_ClockMove)
public:
    platform::GameObject* A = nullptr;  // the path's ends
    platform::GameObject* B = nullptr;
    float startDelay = 1;  // seconds before it sets off
    float speed = 0.2f;    // of the path per second
    float time_ = 0;       // 0 .. 1 along the path
    float freq = 30;
    float waveScale = 1;
    bool a = false;  // on its way back
    bool isClicked = false;

    // The point t along a -> b, waved across the line in the x-y plane.
    static platform::Vec3 Wave(platform::Vec3 a, platform::Vec3 b, float t, float freq, float waveScale);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
