// A duck waddling straight on, the way it faces.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class HP_Duck_move : public platform::Component {
    WUMPLE_COMPONENT(HP_Duck_move)
public:
    float speed_move = 1;  // units per second

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
