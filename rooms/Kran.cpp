/*
 * Runs the water as a timed sequence: the animation bool goes on, the sequence waits, and the bool
 * goes off.
 */
#include "rooms/Kran.h"

#include "platform/anim/Animator.h"

namespace wumple {

platform::Sequence Kran::Water() {
    if (animator) animator->SetBool("Water", true);
    co_await platform::Wait(waterClip);
    // Tested again, since the field can change during the wait.
    if (animator) animator->SetBool("Water", false);
}

void Kran::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("waterClip", waterClip);
    r.Op("Water", 0, [this](const platform::OpArgs&, std::string&) {
        StartSequence(Water());
        return std::string();
    });
}

}  // namespace wumple
