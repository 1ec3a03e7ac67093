/*
 * Raises happiness while isTouchHappy is set from outside. Scaling by frame time keeps the pace
 * even: at 5 per second, a 0.02 second frame adds 0.1.
 */
#include "creature/ZB_TouchHappy.h"

#include "creature/ZB_Wumple.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"

namespace wumple {

void ZB_TouchHappy::Update() {
    // The needs clamp it.
    if (isTouchHappy && zb_wumple) zb_wumple->happiness += speedHappy * static_cast<float>(services().time->deltaTime);
}

void ZB_TouchHappy::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("zb_wumple", zb_wumple);
    r.Field("isTouchHappy", isTouchHappy);
    r.Field("speedHappy", speedHappy);
}

}  // namespace wumple
