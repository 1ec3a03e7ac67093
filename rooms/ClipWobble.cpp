/*
 * Derives a rocking, hopping or full-turn pose from a progress value and applies it on top of the
 * rest pose saved in Start. Progress comes from the animator's states when an animator is set,
 * otherwise from the clip player.
 */
#include "rooms/ClipWobble.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ClipWobble::Start() {
    if (!player && !animator) player = gameObject()->GetComponent<platform::ClipPlayer>();
    restPosition_ = gameObject()->transform().localPosition;
    restRotation_ = gameObject()->transform().localRotation;
}

// Advances rockTime_ and lastState_ as it reads them, so it must run just once per frame.
float ClipWobble::Progress() {
    if (animator) {
        const std::string& now = animator->currentState();
        const bool entered = now != lastState_ && std::find(states.begin(), states.end(), now) != states.end();
        lastState_ = now;
        if (rockTime_ >= 0) rockTime_ += float(services().time->deltaTime);
        // Expiry is handled before entry, so a state entered on the frame one rock ends can start
        // the next.
        if (rockTime_ >= seconds) rockTime_ = -1;
        if (entered && rockTime_ < 0) rockTime_ = 0;
        return rockTime_ < 0 ? -1.0f : (seconds > 0 ? platform::Clamp01(rockTime_ / seconds) : 1.0f);
    }
    if (!player || !player->isPlaying()) return -1;
    const float length = player->ClipLength(player->playing());
    return length > 0 ? platform::Clamp01(player->clipTime() / length) : 1.0f;
}

void ClipWobble::LateUpdate() {
    platform::Transform& tr = gameObject()->transform();
    const float u = Progress();
    if (u < 0) {
        // Written on each idle frame, so another placer of the part needs ownsPosition off.
        if (ownsPosition) tr.localPosition = restPosition_;
        tr.localRotation = restRotation_;
        return;
    }
    if (turn) {
        tr.localRotation = restRotation_ * platform::Quat::AngleAxis(360 * u, axis);
        return;
    }
    const float fade = 1 - u;
    // With 3 swings and 12 degrees, u = 1/12 gives wave 1 and fade 11/12, an 11 degree tilt. The
    // fade reaches 0 at u = 1, so the part settles without a jump.
    const float wave = std::sin(u * swings * 2 * platform::kPi);
    tr.localRotation = restRotation_ * platform::Quat::AngleAxis(degrees * fade * wave, axis);
    if (ownsPosition) tr.localPosition = restPosition_ + platform::Vec3{0, hop * fade * std::fabs(wave), 0};
}

void ClipWobble::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("player", player);
    r.Field("axis", axis);
    r.Field("degrees", degrees);
    r.Field("hop", hop);
    r.Field("swings", swings);
    r.Field("turn", turn);
    r.Field("ownsPosition", ownsPosition);
    r.Field("animator", animator);
    r.Field("states", states);
    r.Field("seconds", seconds);
}

}  // namespace wumple
