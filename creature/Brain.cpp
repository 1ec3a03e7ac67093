/*
 * Plays one squelch per tap and squashes the body while it lasts. Pick starts a sequence that
 * holds isPick for the length of the animation, and Update draws the wobble from that flag; taps
 * during it are ignored.
 */
#include "creature/Brain.h"

#include <algorithm>
#include <cmath>

#include "creature/Room_sounds.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Brain::Pick() {
    if (!isPick) StartSequence(PickCorut());
}

platform::Sequence Brain::PickCorut() {
    isPick = true;
    if (room_Sounds) room_Sounds->PlayOneShot(room_Sounds->pickBrain);
    if (animator) animator->SetBool("Pick", true);
    // Ends 0.1 s before pickAnim, so after 0.7 s of 0.8; the max keeps a shorter pickAnim from
    // giving a negative wait.
    co_await platform::Wait(std::max(0.0f, pickAnim - 0.1f));
    if (animator) animator->SetBool("Pick", false);
    isPick = false;
}

void Brain::Update() {
    if (!body) return;
    t_ = isPick ? t_ + static_cast<float>(services().time->deltaTime) : 0;
    // The swing fades as t_ nears pickAnim: at 0.4 s of 0.8 its limit is 0.06, half of 0.12. When
    // not picked the scale is written as 1 on every frame.
    const float squash = isPick ? 0.12f * std::sin(t_ * 24) * (1 - t_ / pickAnim) : 0;
    body->transform().localScale = {1 + squash, 1 - squash, 1 + squash};
}

void Brain::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("isPick", isPick);
    r.Field("animator", animator);
    r.Field("pickAnim", pickAnim);
    r.Field("room_Sounds", room_Sounds);
    r.Field("body", body);
    r.Op("Pick", this, &Brain::Pick);
}

}  // namespace wumple
