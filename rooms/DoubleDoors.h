// The kitchen's double doors: a press on either leaf opens both or closes both, through the
// animation bool "DoubleDoorsOpen".
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class Collider;
}  // namespace wumple::platform

namespace wumple {

class DoubleDoors : public platform::Component {
    WUMPLE_COMPONENT(DoubleDoors)
public:
    platform::Animator* animator = nullptr;
    std::vector<platform::Collider*> DoorsColliders;  // the leaves, gathered at start
    bool DoorsIsopen = false;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
