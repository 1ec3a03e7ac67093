// Stroking the creature: while the pointer is held on it, happiness grows steadily.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_Wumple;

class ZB_TouchHappy : public platform::Component {
    WUMPLE_COMPONENT(ZB_TouchHappy)
public:
    ZB_Wumple* zb_wumple = nullptr;
    bool isTouchHappy = false;
    float speedHappy = 5;  // happiness per second

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
