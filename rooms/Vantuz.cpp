/*
 * Plays the clip named by animationClip on the linked player, and does nothing while no player is
 * set.
 */
#include "rooms/Vantuz.h"

#include "platform/anim/Animator.h"

namespace wumple {

void Vantuz::VantuzAnim() {
    if (animation) animation->Play(animationClip);
}

void Vantuz::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animation", animation);
    r.Field("animationClip", animationClip);
    r.Op("VantuzAnim", this, &Vantuz::VantuzAnim);
}

}  // namespace wumple
