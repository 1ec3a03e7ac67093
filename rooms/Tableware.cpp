/*
 * Uses the clip player set by the scene or, failing that, the one found on its own object, and
 * picks the clip to play on each tap.
 */
#include "rooms/Tableware.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void Tableware::Awake() {
    if (!animation) animation = gameObject()->GetComponent<platform::ClipPlayer>();
}

void Tableware::PlayAnimation() {
    if (!animation) return;
    // playAutomatically is a clip name, not a flag; with no name and no clips, nothing plays.
    if (!animation->playAutomatically.empty())
        animation->Play(animation->playAutomatically);
    else if (!animation->clips.empty())
        animation->Play(animation->clips.front().name);
}

void Tableware::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("animation", animation);
    r.Op("PlayAnimation", this, &Tableware::PlayAnimation);
}

}  // namespace wumple
