/*
 * Adds the frame time, scaled by SpeedEat, to a running count that is neither capped nor reset
 * here.
 */
#include "rooms/TimerForEat.h"

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

void TimerForEat::Update() { Timer_ForEat += static_cast<float>(services().time->deltaTime) * SpeedEat; }

void TimerForEat::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("Timer_ForEat", Timer_ForEat);
    r.Field("SpeedEat", SpeedEat);
}

}  // namespace wumple
