// An attacker walking back and forth between two ends along its local X (or Z), pausing at
// each end, where it turns round.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class CM_Move : public platform::Component {
    WUMPLE_COMPONENT(CM_Move)
public:
    bool LR = true;  // along local X; else Z
    std::function<void()> EventOnLeftTarget, EventOnRightTarget;
    platform::GameObject* LeftTarget = nullptr;
    platform::GameObject* RightTarget = nullptr;
    float Speed = 3;
    float RotationSpeed = 5;
    float StopTime = 1;
    int CurrentDirection = 1;  // 1 towards the right end, 0 towards the left
    bool _isStopped = false;

    void ContinueWalk();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence Rest();
    float& Along(platform::Vec3& v) const { return LR ? v.x : v.z; }
};

}  // namespace wumple
