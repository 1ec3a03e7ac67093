/*
 * Fills in the bomb's own steps of the HP_HoleMove cycle: how it is placed in a hole and how it
 * rises.
 */
#include "minigames/hp/HP_BombChangeMove.h"

#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HP_BombChangeMove::Settle(platform::GameObject& hole) {
    platform::GameObject* bomb = bombTransform ? bombTransform : gameObject();
    bomb->SetParent(&hole);
    // Set after the parent, since it is measured from it: zero is the hole's origin.
    bomb->transform().localPosition = {};
}

void HP_BombChangeMove::PopUp() {
    if (animator) animator->Play(kPopUpState);
}

void HP_BombChangeMove::Reflect(platform::Reflector& r) {
    HP_HoleMove::Reflect(r);
    r.Field("bomb_up_anim", bomb_up_anim);
    r.Field("paticlePuziri", paticlePuziri);
    r.Field("bombTransform", bombTransform);
}

}  // namespace wumple
