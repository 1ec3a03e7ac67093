// The visible fly turns its head to where it is flying.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class CP_Muha_LookAt : public platform::Component {
    WUMPLE_COMPONENT(CP_Muha_LookAt)
public:
    platform::GameObject* B = nullptr;  // the flight's end marker

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
