/*
 * Copies the bedroom's IsSleep into the animator on each update, or clears both when the room is
 * hidden.
 */
#include "pet/Sleep.h"

#include "pet/Bedroom.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Sleep::Update() {
    if (!bedroom) return;
    platform::Animator* anim = animator ? animator : gameObject()->GetComponent<platform::Animator>();
    if (bedroom->RoomShown()) {
        if (anim) anim->SetBool("Sleep", bedroom->IsSleep);
    } else {
        if (anim) anim->SetBool("Sleep", false);
        // The bedroom's own flag is cleared too, so showing the room again does not resume the
        // sleep.
        bedroom->IsSleep = false;
    }
}

void Sleep::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("bedroom", bedroom);
    r.Field("animator", animator);
}

}  // namespace wumple
