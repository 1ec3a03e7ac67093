/*
 * Moves and spins its object from a remembered rest pose, computing each frame from the time since
 * it was enabled. Enabling restarts the clock, and disabling restores the pose.
 */
#include "store/CoinFlight.h"

#include <algorithm>

#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void CoinFlight::OnEnable() {
    platform::Transform& t = gameObject()->transform();
    // Captured on the first enable only, so later flights start from the same pose.
    if (!hasRest_) {
        restPosition_ = t.localPosition;
        restRotation_ = t.localRotation;
        hasRest_ = true;
    }
    t_ = 0;
    Rest();
}

void CoinFlight::Update() {
    t_ += static_cast<float>(services().time->deltaTime);
    const float k = seconds > 0 ? std::min(t_ / seconds, 1.0f) : 1.0f;
    // Ease-out: halfway, k = 0.5 gives 0.75, which is 0.45 of the default 0.6 height.
    const float eased = 1 - (1 - k) * (1 - k);
    platform::Transform& t = gameObject()->transform();
    t.localPosition = restPosition_ + platform::Vec3{0, height * eased, 0};
    t.localRotation = platform::Quat::AngleAxis(360 * turnsPerSecond * t_, {0, 1, 0}) * restRotation_;
}

void CoinFlight::OnDisable() { Rest(); }

void CoinFlight::Rest() {
    if (!hasRest_) return;
    platform::Transform& t = gameObject()->transform();
    t.localPosition = restPosition_;
    t.localRotation = restRotation_;
}

void CoinFlight::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("seconds", seconds);
    r.Field("height", height);
    r.Field("turnsPerSecond", turnsPerSecond);
}

}  // namespace wumple
