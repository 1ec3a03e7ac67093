/*
 * Eases the object's local rotation towards TargetAngles on each update; turning left or right
 * only swaps that target.
 */
#include "pet/RotatePlayer.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void RotatePlayer::Update() {
    platform::Transform& t = gameObject()->transform();
    // The clamp keeps a long frame from overshooting: at speed 5, a 0.02 s frame covers 0.1 of the
    // remaining turn, and 0.2 s or more lands on the target.
    const float k = std::clamp(static_cast<float>(services().time->deltaTime) * RotationSpeed, 0.0f, 1.0f);
    t.localRotation = platform::Quat::Slerp(t.localRotation, platform::Quat::Euler(TargetAngles), k);
}

void RotatePlayer::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("RotationSpeed", RotationSpeed);
    r.Field("LeftAngles", LeftAngles);
    r.Field("RightAngles", RightAngles);
    r.Field("TargetAngles", TargetAngles);
    r.Op("RotateLeft", this, &RotatePlayer::RotateLeft);
    r.Op("RotateRight", this, &RotatePlayer::RotateRight);
}

}  // namespace wumple
