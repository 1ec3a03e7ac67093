/*
 * Flips the outline in an endless coroutine begun by Start, on first.
 */
#include "pet/CloudFlash.h"

namespace wumple {

void CloudFlash::Start() { StartSequence(FlashSequence()); }

platform::Sequence CloudFlash::FlashSequence() {
    bool on = true;
    for (;;) {
        if (outline) outline->SetEnabled(on);
        on = !on;
        // The wait reads speedFlash again each round, so a change takes effect at the next one.
        co_await platform::Wait(speedFlash);
    }
}

void CloudFlash::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("outline", outline);
    r.Field("speedFlash", speedFlash);
}

}  // namespace wumple
