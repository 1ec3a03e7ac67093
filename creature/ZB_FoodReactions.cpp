/*
 * Plays a meal reaction as a timed pose and then closes the meal. Puk, Otrizhka and Be each start
 * ReactionCorut, which holds an animator flag for about the clip's length and then calls MealEnd.
 * PukEffect and BeEffectStart are separate entry points for sound and particles, called by
 * ZB_Food_Anim_event.
 */
#include "creature/ZB_FoodReactions.h"

#include <algorithm>

#include "creature/Levels.h"
#include "creature/ZB_Animation_Toilet.h"
#include "creature/ZB_Development.h"
#include "creature/ZB_Sounds.h"
#include "creature/ZB_Tutorial.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"

namespace wumple {

void ZB_FoodReactions::Puk() { StartSequence(ReactionCorut("Puk", pukAnim)); }

void ZB_FoodReactions::Otrizhka() {
    if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->otrizhka);
    StartSequence(ReactionCorut("Otrizhka", otrizhkaAnim));
}

void ZB_FoodReactions::Be() { StartSequence(ReactionCorut("Be", BeAnim)); }

// Only marks the tutorial's feeding step; unlike the other reactions it starts no sequence and
// does not call MealEnd itself.
void ZB_FoodReactions::Mmm() {
    if (zb_tutorial && !zb_tutorial->isFinish) zb_tutorial->isDropFood = true;
}

platform::Sequence ZB_FoodReactions::ReactionCorut(const char* pose, float length) {
    // The animator is picked once, before the wait, so the flag is cleared on the same animator
    // that had it set even if the current one changes meanwhile.
    platform::Animator* animator = levels ? levels->cur_animator : nullptr;
    if (animator) animator->SetBool(pose, true);
    // Releases the pose 0.1 s before the clip ends: a length of 1 waits 0.9 s, and one under 0.1
    // waits 0.
    co_await platform::Wait(std::max(0.0f, length - 0.1f));
    if (animator) animator->SetBool(pose, false);
    MealEnd();
}

void ZB_FoodReactions::MealEnd() {
    Mmm();
    // ZB_Icon_Instantiate does not call StartYesEat while eat is set, so clearing it lets the
    // creature respond to food again.
    if (levels && levels->cur_zb_animation_toilet) levels->cur_zb_animation_toilet->eat = false;
    if (zb_development) {
        zb_development->DevelopmentAdd(zb_development->addDevEat, 0.5f);
        zb_development->RingAge();
    }
}

void ZB_FoodReactions::PukEffect() {
    if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->puk);
    if (pukParticle) pukParticle->Play();
}

void ZB_FoodReactions::BeEffectStart() {
    if (zb_sounds) zb_sounds->PlayOneShot(zb_sounds->be);
    if (beParticle) beParticle->Play();
}

void ZB_FoodReactions::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("levels", levels);
    r.Field("pukAnim", pukAnim);
    r.Field("otrizhkaAnim", otrizhkaAnim);
    r.Field("BeAnim", BeAnim);
    r.Field("pukParticle", pukParticle);
    r.Field("beParticle", beParticle);
    r.Field("zb_sounds", zb_sounds);
    r.Field("zb_tutorial", zb_tutorial);
    r.Field("zb_development", zb_development);
    r.Op("Puk", this, &ZB_FoodReactions::Puk);
    r.Op("Otrizhka", this, &ZB_FoodReactions::Otrizhka);
    r.Op("Be", this, &ZB_FoodReactions::Be);
    r.Op("Mmm", this, &ZB_FoodReactions::Mmm);
    r.Op("PukEffect", this, &ZB_FoodReactions::PukEffect);
    r.Op("BeEffectStart", this, &ZB_FoodReactions::BeEffectStart);
}

}  // namespace wumple
