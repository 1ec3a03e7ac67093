// Walks an object back and forth along x between two targets, pausing at each end; each end
// fires its turn event (wired to a RotatePlayer, so the walker turns round).
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace wumple {

class MovePlayer : public platform::Component {
    WUMPLE_COMPONENT(MovePlayer)
public:
    float Speed = 0.3f;    // world units per second
    float StopTime = 1;    // seconds of rest at each end
    platform::GameObject* leftTarget = nullptr;
    platform::GameObject* rightTarget = nullptr;
    bool isRight = true;   // walking towards the right target
    bool isStop = false;
    std::function<void()> onTurnRight;  // at the right end
    std::function<void()> onTurnLeft;   // at the left end

    void ContinueWalk();
    platform::Sequence RestSequence();

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Arrive(std::function<void()>& turn);
};

}  // namespace wumple
