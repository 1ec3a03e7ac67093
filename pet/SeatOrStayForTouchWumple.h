// Whether the pet sits at the kitchen table: true while the kitchen is shown.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class SeatOrStayForTouchWumple : public platform::Component {
    WUMPLE_COMPONENT(SeatOrStayForTouchWumple)
public:
    bool isSeat = false;
    platform::GameObject* kitchen = nullptr;  // the kitchen room object

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
