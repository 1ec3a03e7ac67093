/*
 * Counts a tap and runs the bound callback, unless the area is inactive or disabled.
 */
#include "rooms/TapArea.h"
#include "platform/math/Math.h"

namespace wumple {

void TapArea::Tap() {
    if (!IsActiveAndEnabled()) return;
    // Counted before onTap, so the callback already sees this tap.
    taps = platform::IncrementSaturated(taps);
    if (onTap) onTap();
}

void TapArea::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("taps", taps);
    r.Op("Tap", this, &TapArea::Tap);
}

}  // namespace wumple
