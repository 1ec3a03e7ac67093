// The big kitchen cupboard: a press on its body closes both its doors (animation bool
// "DoorOpen" off on each door); the doors open by their own taps.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Collider;
}

namespace wumple {

class KitchenMainCupboard : public platform::Component {
    WUMPLE_COMPONENT(KitchenMainCupboard)
public:
    platform::Collider* Door1Collider = nullptr;
    platform::Collider* Door2Collider = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
