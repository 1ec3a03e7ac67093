/*
 * Moves a need to its target in a sequence run by the owner, with one Step per frame and the first
 * before any wait. The need is held by reference and the bar by pointer, so both must outlive the
 * sequence.
 */
#include "creature/NeedCountUp.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace wumple {

namespace {

[[gnu::noinline]] bool Step(const platform::Services& sv, float& need, platform::Image* bar, float start, float target,
                            float speed, float& t) {
    // A speed of zero or less jumps to the target in the first step.
    t = speed > 0 ? std::min(1.0f, t + static_cast<float>(sv.time->deltaTime) * speed) : 1.0f;
    // From 40 to 100 at speed 2, a quarter second gives t = 0.5 and a need of 70. Each value is
    // worked out from start, so changes made to the need meanwhile are overwritten.
    need = t >= 1 ? target : start + (target - start) * t;
    if (bar) bar->SetFillAmount(need / 100);
    return t >= 1;
}

platform::Sequence CountUp(const platform::Services& sv, float& need, platform::Image* bar, float target, float speed) {
    const float start = need;
    float t = 0;
    while (!Step(sv, need, bar, start, target, speed, t)) co_await platform::NextFrame();
}

}  // namespace

void StartNeedCountUp(platform::Component& owner, float& need, platform::Image* bar, float target, float speed) {
    owner.StartSequence(CountUp(owner.services(), need, bar, target, speed));
}

}  // namespace wumple
