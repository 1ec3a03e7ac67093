// Door leaves that swing and/or slide together (the oven door, a room door): the phases move
// towards their targets at Speed, and a new target takes effect from wherever the leaves are.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "rooms/DoorSetup.h"

namespace wumple {

class DoorsTransform : public platform::Component {
    WUMPLE_COMPONENT(DoorsTransform)
public:
    std::vector<DoorSetup> Doors;
    bool IsOpen = false;  // swing state requested last
    bool IsMove = false;  // slide state requested last
    float CurrPhase = 0, TargetPhase = 0;
    float CurrPhaseMove = 0, TargetPhaseMove = 0;
    float Speed = 3;  // phase units per second

    void AngleChangePhase();
    void CloseDoors();
    void MoveChangePhase();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
