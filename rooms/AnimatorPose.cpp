/*
 * Moves a single phase between 0 and 1 according to the animator's current state, and Apply turns
 * it into leaf rotations and positions. Reversing midway continues from the current phase, so the
 * leaves do not jump.
 */
#include "rooms/AnimatorPose.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void AnimatorPose::Start() {
    if (!animator) animator = gameObject()->GetComponent<platform::Animator>();
    Apply();
}

void AnimatorPose::LateUpdate() {
    if (!animator) return;
    const bool open = animator->currentState() == openState;
    // The floor avoids dividing by zero for an empty clip. A 0.5 s clip at 0.1 s a frame moves
    // phase by 0.2.
    const float length = std::max(animator->ClipLength(openState), 0.05f);
    const float step = static_cast<float>(services().time->deltaTime) / length;
    phase = open ? std::min(1.0f, phase + step) : std::max(0.0f, phase - step);
    for (platform::GameObject* o : showWhileOpen)
        if (o) o->SetActive(open);
    Apply();
}

void AnimatorPose::Apply() {
    // Eased, so a leaf slows into its stop instead of banging.
    const float t = phase * phase * (3 - 2 * phase);
    for (const DoorSetup& d : leaves) {
        if (!d.Door) continue;
        d.Door->transform().localRotation = platform::Quat::AngleAxis(platform::Lerp(d.StartAngle, d.EndAngle, t), d.Axis);
        // Equal ends mean the leaf only swings, so its own position is left untouched.
        if (d.StartMove != d.EndMove) d.Door->transform().localPosition = platform::Lerp(d.StartMove, d.EndMove, t);
    }
}

void AnimatorPose::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("openState", openState);
    r.Field("showWhileOpen", showWhileOpen);
    r.Field("phase", phase);
}

}  // namespace wumple
