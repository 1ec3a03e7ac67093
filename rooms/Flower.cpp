/*
 * Drives two animator bools: the greeting is a timed pulse that clears itself, while sleep holds
 * until UnSleepFlower is called. Without an animator the calls change nothing.
 */
#include "rooms/Flower.h"

#include "platform/anim/Animator.h"

namespace wumple {

void Flower::HiAnimFlower() { StartSequence(HiSequence()); }

platform::Sequence Flower::HiSequence() {
    if (animator) animator->SetBool("HiFlower", true);
    // The bool is lowered after 2 s so that a later greeting can raise it again.
    co_await platform::Wait(kHiSeconds);
    if (animator) animator->SetBool("HiFlower", false);
}

void Flower::SleepFlower() {
    if (animator) animator->SetBool("SleepFlower", true);
}

void Flower::UnSleepFlower() {
    if (animator) animator->SetBool("SleepFlower", false);
}

void Flower::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Op("HiAnimFlower", this, &Flower::HiAnimFlower);
    r.Op("SleepFlower", this, &Flower::SleepFlower);
    r.Op("UnSleepFlower", this, &Flower::UnSleepFlower);
}

}  // namespace wumple
