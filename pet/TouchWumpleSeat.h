// The pet at the kitchen table: on entering the kitchen its reactions are reset and it sits.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class ChangeRoom;
class SeatOrStayForTouchWumple;

class TouchWumpleSeat : public platform::Component {
    WUMPLE_COMPONENT(TouchWumpleSeat)
public:
    platform::Animator* animator = nullptr;
    ChangeRoom* changeRoom = nullptr;
    SeatOrStayForTouchWumple* seatOrStayForTouchWumple = nullptr;
    std::vector<std::string> parameterNames;  // every parameter of the controller, taken at start
    bool wasSeated = false;

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
