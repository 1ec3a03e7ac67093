/*
 * Gives HP_HoleMove's cycle the pig's own steps: where it sits on arrival and how it pops up.
 */
#include "minigames/hp/HP_PlayerChangeMove.h"

#include "minigames/hp/HP_GameSound.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace wumple {

void HP_PlayerChangeMove::Settle(platform::GameObject& hole) {
    platform::GameObject* pig = playerTransform ? playerTransform : gameObject();
    const platform::Vec3 at = hole.transform().position();
    // Read before the parent changes, so the pig keeps its height: from y 0.4 to a hole at (2, 1,
    // 5) it lands at (2, 0.4, 5).
    const float height = pig->transform().position().y;
    // Being a child marks the new hole as taken and frees the old one.
    pig->SetParent(&hole, true);
    pig->transform().SetPosition({at.x, height, at.z});
}

void HP_PlayerChangeMove::PopUp() {
    if (animator) animator->Play(kPopUpState);
    if (hp_GameSound) hp_GameSound->PlayerHru();
}

void HP_PlayerChangeMove::Reflect(platform::Reflector& r) {
    HP_HoleMove::Reflect(r);
    r.Field("hp_idle_anim", hp_idle_anim);
    r.Field("paticlePlayer", paticlePlayer);
    r.Field("playerTransform", playerTransform);
}

}  // namespace wumple
