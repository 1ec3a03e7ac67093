/*
 * Answers a tap with the sound, the sparks, a timed animation and the loss of a heart, all set off
 * by one call.
 */
#include "minigames/hp/HP_BombPick.h"

#include "minigames/hp/HP_GameSound.h"
#include "minigames/hp/HP_Hearts.h"
#include "pet/TouchHelpers.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"

namespace wumple {

void HP_BombPick::PickBomb() {
    if (hp_GameSound) hp_GameSound->BombPick();
    if (explosionParticles) explosionParticles->Play();
    // Runs beside the rest, so the heart is not held back by it. The time given is 0.15 s short of
    // the clip: 0.85 s at the default of 1.
    StartSequence(touch::BoolFor(animator, "Explosion", explosionAnimClip - 0.15f));
    if (hp_Hearts) hp_Hearts->DamageHealt();
}

void HP_BombPick::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("explosionParticles", explosionParticles);
    r.Field("explosionAnimClip", explosionAnimClip);
    r.Field("animator", animator);
    r.Field("hp_GameSound", hp_GameSound);
    r.Field("hp_Hearts", hp_Hearts);
    r.Op("PickBomb", this, &HP_BombPick::PickBomb);
}

}  // namespace wumple
