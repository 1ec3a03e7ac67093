// The eating cooldown shared by the kitchen's meals: seconds since the last menu or oven meal.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class TimerForEat : public platform::Component {
    WUMPLE_COMPONENT(TimerForEat)
public:
    // Starts at 3, so a menu meal (which needs more than 3) is possible after the first frame.
    float Timer_ForEat = 3;
    float SpeedEat = 1;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
