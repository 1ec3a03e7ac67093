// Shows a room part's animator state: while the animator plays `openState` the leaves swing
// towards their end angles (and back when it leaves it), over the state's clip length, and the
// extra parts (the tap's water) show.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rooms/DoorSetup.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class AnimatorPose : public platform::Component {
    WUMPLE_COMPONENT(AnimatorPose)
public:
    platform::Animator* animator = nullptr;  // null: the one on this object
    std::string openState;
    std::vector<DoorSetup> leaves;
    std::vector<platform::GameObject*> showWhileOpen;
    float phase = 0;  // 0 closed .. 1 open

    void Start() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    void Apply();
};

}  // namespace wumple
