#include "rooms/ClipWobble.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void ClipWobble::Start() {
    if (!player) player = gameObject()->GetComponent<platform::ClipPlayer>();
    restPosition_ = gameObject()->transform().localPosition;
    restRotation_ = gameObject()->transform().localRotation;
}

void ClipWobble::LateUpdate() {
    platform::Transform& tr = gameObject()->transform();
    if (!player || !player->isPlaying()) {
        tr.localPosition = restPosition_;
        tr.localRotation = restRotation_;
        return;
    }
    const float length = player->ClipLength(player->playing());
    const float u = length > 0 ? platform::Clamp01(player->clipTime() / length) : 1.0f;
    const float fade = 1 - u;
    const float wave = std::sin(u * swings * 2 * platform::kPi);
    tr.localRotation = restRotation_ * platform::Quat::AngleAxis(degrees * fade * wave, axis);
    tr.localPosition = restPosition_ + platform::Vec3{0, hop * fade * std::fabs(wave), 0};
}

void ClipWobble::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("player", player);
    r.Field("axis", axis);
    r.Field("degrees", degrees);
    r.Field("hop", hop);
    r.Field("swings", swings);
}

}  // namespace wumple
